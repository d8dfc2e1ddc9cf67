/*
 * Holds the inputs of the "cq2" execution of an account-to-card transfer and joins them to
 * BKCommand, with this class and its delegate as template arguments. A caller fills the fields
 * through the setters. requestFields makes the list to send, decode reads the reply into a
 * BKQRCodeTransferReceipt, and report forwards that receipt or its error text to the delegate. The
 * owner's name is never sent; report hands it back only in the success message.
 */
#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// "cq2": the execution of a transfer from an account to a card, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodeTransferFromAccountToCardStepTwoService final
    : public BKCommand<BKQRCodeTransferFromAccountToCardStepTwoService,
                       BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate> {
public:
    // This books a plain order, unlike the card-sourced booking of "cq4", and is refused with the
    // transfer-to-card refusal table.
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferFromAccountToCardStepTwoService", "cq2")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::ToCard)
                                       .refusedWith(kBKTransferToCardRefusals);

    // Empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // Sent in the password's place when `AccountPassword` is empty.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The account code is sent second and also names the order's source.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The source account's number.
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const std::string& DestinationCardNumber() const { return destinationCardNumber_; }
    void setDestinationCardNumber(std::string value) { destinationCardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    // The amount is kept as a BKAmount; only its digits are sent.
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& DepositID() const { return depositID_; }
    void setDepositID(std::string value) { depositID_ = std::move(value); }
    // Not sent: handed back with the receipt.
    const std::string& cardOwnerName() const { return cardOwnerName_; }
    void setCardOwnerName(std::string value) { cardOwnerName_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeTransferReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKQRCodeTransferReceipt& value) const { return value.text; }
    void report(BKQRCodeTransferFromAccountToCardStepTwoServiceDelegate& delegate,
                const BKDecoded<BKQRCodeTransferReceipt>& decoded);

    // The order's ends are the account code and the destination card, not the number held in
    // DestinationAccountNumber. The amount is given as bare digits.
    BKOrderParties orderParties() const { return {accountCode_, destinationCardNumber_, amount_.digits()}; }

private:
    friend BKCommand;
    // The constructor is private with BKCommand as a friend, so instances come only from
    // BKCommand.
    BKQRCodeTransferFromAccountToCardStepTwoService() = default;

    std::string accountPassword_;
    std::string tokenPassword_;
    std::string accountCode_;
    // This is a static pointer to the accountCode_ member, so it adds no storage to each object.
    static constexpr auto kAccountCodeField = &BKQRCodeTransferFromAccountToCardStepTwoService::accountCode_;
    std::string destinationAccountNumber_;
    std::string destinationCardNumber_;
    BKAmount amount_;
    std::string depositID_;
    std::string cardOwnerName_;
    std::string mobileNo_;
};
