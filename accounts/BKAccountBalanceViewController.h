#pragma once

#include "accounts/BKAccountBalanceServiceDelegate.h"
#include "banking/BKAccountPasswordFormViewController.h"

#include <memory>
#include <string>

class BKAccountBalanceService;

// The balance form (storyboard identifier "balanceViewController"): the account-and-password form that
// sends "bal" with the chosen account's code and its password and shows the worded balance, or whatever
// text the command answers, in an alert. The screen owns the command of its last send.
class BKAccountBalanceViewController : public BKAccountPasswordFormViewController,
                                       public BKAccountBalanceServiceDelegate {
public:
    BKAccountBalanceViewController() = default;
    std::string className() const override { return "BKAccountBalanceViewController"; }

    // The command of the last send; null before the first.
    const std::shared_ptr<BKAccountBalanceService>& accountBalanceService() const {
        return accountBalanceService_;
    }

    void accountBalanceServiceSeccessWithString(BKAccountBalanceService& service,
                                                const std::string& text) override;

protected:
    void sendAccountRequest(const std::string& accountCode, const std::string& password) override;

private:
    std::shared_ptr<BKAccountBalanceService> accountBalanceService_;
};
