#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeRequestFields.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// The inquiry of a transfer from an account started from a QR transfer request, whether it goes to
// another account of the bank ("tq1") or to a card ("cq1"): the two send the same fields, read the
// same reply and tell their delegates through messages of the same names. Each command class names
// its facts and its delegate protocol; the rest lives here once.
template <class Command, class Delegate>
class BKQRCodeAccountInquiryCommand : public BKCommand<Command, Delegate> {
public:
    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    // The destination account's or card's number.
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Kept for the caller; never sent.
    const std::string& Language() const { return language_; }
    void setLanguage(std::string value) { language_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountNumber_, destinationAccountNumber_, amount_.digits(), mobileNo_,
                orDash(settlementID_)};
    }
    BKDecoded<BKQRCodeAccountInquiry> decode(const BKReply& reply) const {
        return BKDecodeQRCodeAccountInquiry(reply);
    }
    std::string shownText(const BKQRCodeAccountInquiry& value) const { return value.text; }
    void report(Delegate& delegate, const BKDecoded<BKQRCodeAccountInquiry>& decoded) {
        auto& command = static_cast<Command&>(*this);
        if (!decoded) {
            delegate.QRCodeTransferToAnotherAccountStepOneServiceSeccessWithString(command,
                                                                                   decoded.error().text);
            return;
        }
        const auto& v = *decoded;
        delegate
            .QRCodeTransferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPin(
                command, v.accountCode, v.accountCodeNo, v.accountNo, v.amount, v.destinationAccountOwner,
                v.tokenOrPin);
    }

protected:
    BKQRCodeAccountInquiryCommand() = default;

private:
    friend BKCommand<Command, Delegate>;

    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKQRCodeAccountInquiryCommand::accountNumber_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string language_;
    std::string settlementID_;
    std::string mobileNo_;
};
