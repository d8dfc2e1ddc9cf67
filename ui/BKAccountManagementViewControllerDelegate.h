#pragma once

#include <memory>

class Account;
class BKAccountListScreen;

// Told which account the customer chose in the account picker. The form that opens the picker is its
// delegate and is held weakly: a form that has gone is not told, and then the picker stays open.
class BKAccountManagementViewControllerDelegate {
public:
    virtual ~BKAccountManagementViewControllerDelegate() = default;

    // The customer tapped `account` in `picker`; the picker pops itself right after this returns.
    virtual void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& /*picker*/,
                                                                   std::shared_ptr<::Account> /*account*/) {}
};
