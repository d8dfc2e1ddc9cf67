#pragma once

#include "accounts/BKTotalAccountsBalanceServiceDelegate.h"
#include "banking/BKAccountPasswordFormViewController.h"

#include <memory>
#include <string>

class BKTotalAccountsBalanceService;

// The total-balance form (storyboard identifier "totalAccountsBalanceViewController"): the
// account-and-password form, its password row made from the "passwordCell" prototype, that sends "ctb"
// with one account's code and password and shows the worded total of the customer's accounts, or
// whatever text the command answers, in an alert. The screen owns the command of its last send.
class BKTotalAccountsBalanceViewController : public BKAccountPasswordFormViewController,
                                             public BKTotalAccountsBalanceServiceDelegate {
public:
    BKTotalAccountsBalanceViewController() = default;
    std::string className() const override { return "BKTotalAccountsBalanceViewController"; }

    // The command of the last send; null before the first.
    const std::shared_ptr<BKTotalAccountsBalanceService>& totalAccountsBalanceService() const {
        return totalAccountsBalanceService_;
    }

    void totalAccountsBalanceServiceSuccessWithString(BKTotalAccountsBalanceService& service,
                                                      const std::string& text) override;

protected:
    std::string passwordCellIdentifier() const override { return "passwordCell"; }
    void sendAccountRequest(const std::string& accountCode, const std::string& password) override;

private:
    std::shared_ptr<BKTotalAccountsBalanceService> totalAccountsBalanceService_;
};
