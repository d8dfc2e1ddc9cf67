#pragma once

#include "banking/BKAccountPasswordFormViewController.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionServiceDelegate.h"

#include <memory>
#include <string>
#include <string_view>

class BKTransferToMobilePermissionService;

// The permission to receive transfers to the customer's mobile number (storyboard identifier
// "transferToMobilePermissionViewController"): the account-and-password form that sends "tmp" with the
// password and then the chosen account's code, and shows every answer, an empty one too, in an alert.
// The screen keeps the account and the password, so the customer can send again; it owns the command of
// its last send.
class BKTransferToMobilePermissionViewController : public BKAccountPasswordFormViewController,
                                                   public BKTransferToMobilePermissionServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "transferToMobilePermissionViewController";

    BKTransferToMobilePermissionViewController() = default;
    std::string className() const override { return "BKTransferToMobilePermissionViewController"; }

    // The command of the last send; null before the first.
    const std::shared_ptr<BKTransferToMobilePermissionService>& transferToMobilePermissionService() const {
        return transferToMobilePermissionService_;
    }

    void transferToMobilePermissionServiceSuccessWithString(BKTransferToMobilePermissionService& service,
                                                            const std::string& text) override;

protected:
    void sendAccountRequest(const std::string& accountCode, const std::string& password) override;

private:
    std::shared_ptr<BKTransferToMobilePermissionService> transferToMobilePermissionService_;
};
