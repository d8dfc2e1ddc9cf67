#pragma once

#include "banking/BKTokenSelectionViewControllerDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ViewController;
}

// The token picker as the confirmation screens see it, whichever folder they are in: before it is
// shown they give the kinds to offer and who hears the choice. It is made in code by class name
// (BKScreenCatalog, "BKTokenSelectionViewController").
class BKTokenPickerScreen {
public:
    static constexpr const char* kClassName = "BKTokenSelectionViewController";

    virtual ~BKTokenPickerScreen() = default;
    // The two-digit codes of the kinds to offer, in the server's order.
    virtual void setTokenArray(std::vector<std::string> codes) = 0;
    // The screen that hears the choice; held weakly.
    virtual void setDelegate(std::weak_ptr<BKTokenSelectionViewControllerDelegate> delegate) = 0;
};

// Makes a new token picker offering `codes`, tells it `delegate`, and pushes it on the navigation
// stack of `from`, animated. Nothing when no picker is registered or `from` has no navigation
// controller.
void BKPushTokenPicker(platform::ViewController& from, std::vector<std::string> codes,
                       std::weak_ptr<BKTokenSelectionViewControllerDelegate> delegate);
