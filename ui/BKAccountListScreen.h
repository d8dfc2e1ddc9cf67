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
    // Values of the kind of accounts listed.
    static constexpr std::int32_t kAllAccounts = 0;
    // Current accounts: their code begins with "j".
    static constexpr std::int32_t kCurrentAccounts = 1;

    virtual ~BKAccountListScreen() = default;
    virtual void setAccountManagementType(std::int32_t type) = 0;
    // Which accounts the list offers, by their kind (kAllAccounts: every one).
    virtual void setAccountType(std::int32_t type) = 0;
    // The form that hears the picked account; held weakly.
    virtual void setDelegate(std::weak_ptr<BKAccountManagementViewControllerDelegate> delegate) = 0;
};
