#pragma once

#include "accounts/BKGetCustomerIDServiceDelegate.h"
#include "banking/BKAccountPasswordFormViewController.h"

#include <memory>
#include <string>

class BKGetCustomerIDService;

// The customer-number form (storyboard identifier "getCustomerIDViewController"): the
// account-and-password form that sends "aci" with the chosen account's code and its password and shows
// the customer number of the account's holder, or whatever text the command answers, in an alert. The
// screen owns the command of its last send.
class BKGetCustomerIDViewController : public BKAccountPasswordFormViewController,
                                      public BKGetCustomerIDServiceDelegate {
public:
    BKGetCustomerIDViewController() = default;
    std::string className() const override { return "BKGetCustomerIDViewController"; }

    // The command of the last send; null before the first.
    const std::shared_ptr<BKGetCustomerIDService>& getCustomerIDService() const {
        return getCustomerIDService_;
    }

    void getCustomerIDServiceSuccessWithString(BKGetCustomerIDService& service,
                                               const std::string& text) override;

protected:
    void sendAccountRequest(const std::string& accountCode, const std::string& password) override;

private:
    std::shared_ptr<BKGetCustomerIDService> getCustomerIDService_;
};
