#pragma once

#include "banking/BKDestinationAccountSelectViewControllerDelegate.h"

#include <memory>
#include <string>
#include <vector>

// The destination-account picker as its openers see it, whichever folder they are in: they make it
// from the language storyboard by kIdentifier, give it the accounts to offer and who hears the
// choice, and push it.
class BKDestinationAccountPickerScreen {
public:
    static constexpr const char* kIdentifier = "destAccSelectViewController";

    virtual ~BKDestinationAccountPickerScreen() = default;
    // 13-digit account numbers whose first two digits name their type, in the order to show.
    virtual void setAllAccounts(std::vector<std::string> accounts) = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<BKDestinationAccountSelectViewControllerDelegate> delegate) = 0;
};
