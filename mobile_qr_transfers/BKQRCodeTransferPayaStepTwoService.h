#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// "tq5": the execution of a transfer from an account to an IBAN of another bank, started from a QR transfer
// request (see BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodeTransferPayaStepTwoService final
    : public BKCommand<BKQRCodeTransferPayaStepTwoService, BKQRCodeTransferPayaStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferPayaStepTwoService", "tq5")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToIBAN)
                                       .refusedWith(kBKTransferByIbanRefusals);

    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& SHEBACode() const { return shebaCode_; }
    void setSHEBACode(std::string value) { shebaCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    // Empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // Sent in the password's place when `AccountPassword` is empty.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // Not sent: handed back with the receipt.
    const std::string& OwnerName() const { return ownerName_; }
    void setOwnerName(std::string value) { ownerName_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeTransferReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKQRCodeTransferReceipt& value) const { return value.text; }
    void report(BKQRCodeTransferPayaStepTwoServiceDelegate& delegate,
                const BKDecoded<BKQRCodeTransferReceipt>& decoded);

    BKOrderParties orderParties() const { return {accountCode_, shebaCode_, amount_.digits()}; }

private:
    friend BKCommand;
    BKQRCodeTransferPayaStepTwoService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKQRCodeTransferPayaStepTwoService::accountCode_;
    std::string shebaCode_;
    BKAmount amount_;
    std::string paymentID_;
    std::string accountPassword_;
    std::string tokenPassword_;
    std::string ownerName_;
    std::string mobileNo_;
};
