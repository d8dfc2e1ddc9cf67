#pragma once

#include "ui/BKAccountManagementViewControllerDelegate.h"

#include <cstdint>
#include <memory>

// The list of the stored accounts as the screens that open it see it: before it is shown they say
// whether it is the account picker (and who hears the picked account) or account management.
class BKAccountListScreen {
public:
    // Values of the list's role.
    static constexpr std::int32_t kPickerType = 0;
    static constexpr std::int32_t kManagementType = 1;

    virtual ~BKAccountListScreen() = default;
    virtual void setAccountManagementType(std::int32_t type) = 0;
    // The form that hears the picked account; held weakly.
    virtual void setDelegate(std::weak_ptr<BKAccountManagementViewControllerDelegate> delegate) = 0;
};
