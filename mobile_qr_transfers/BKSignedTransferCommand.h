#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two steps of a transfer that the customer signs on the device rather than with a password: the
// digital-signature transfer ("ps1", "ps2") and the multi-signatory transfer ("pl1", "pl2") share them.
// Each command class names its facts and the messages of its own delegate protocol; the fields and the
// decoding live here once. Both orders move money from her account to another account of the bank as a
// transfer to another account does, and say so in their facts: the same money through any of them asks
// first after one whose outcome was lost.

// The keys with which the bank refuses a signed order ("ps2", "pl2"): the checks of a transfer to
// another account, and a source that cannot sign. The order carries no password.
inline constexpr std::string_view kBKSignedTransferOrderRefusals[] = {
    "acc.unknown",     "tn.source.notallowed", "tn.dest.badnumber",
    "tn.dest.unknown", "tn.dest.same",         "tn.currency.mismatch",
    "tn.amount.bad",   "ps.signature.none",    "tn.balance.insufficient",
};

// What the server answers to the inquiry.
struct BKSignedTransferInquiry {
    // The source account's type letter and its code digit.
    std::string accountCode;
    std::string accountCodeNo;
    // The 13-digit destination.
    std::string accountNo;
    // What the order will send back.
    BKAmount amount;
    std::string destinationAccountOwner;
    // The server's flag for how the order is confirmed, as it came.
    std::string tokenOrPin;
    // The reply's message key worded over the grouped amount and the owner.
    std::string text;

    bool operator==(const BKSignedTransferInquiry&) const = default;
};

// A booked transfer as the receipt shows it.
struct BKSignedTransferReceipt {
    // 13 digits each.
    std::string source;
    std::string destination;
    // "Y/M/D".
    std::string date;
    std::string trace;
    // Grouped by thousands.
    std::string amount;
    // "tn2.a.bal": the body offered for an SMS, with or without a balance in the reply.
    std::string smsContent;
    // "tn20b" with the source's new balance and its sign when the reply carries them, else the SMS text.
    std::string text;

    bool operator==(const BKSignedTransferReceipt&) const = default;
};

// A data reply of three fields or more: field 0 the source's type letter, then a marked packed number
// of 14 digits or more (the code digit, the 13-digit destination, the amount); field 1 the owner; field
// 2 the confirmation flag. Anything shorter is "ERR_BAD_FORMAT".
BKDecoded<BKSignedTransferInquiry> BKDecodeSignedTransferInquiry(const BKReply& reply);

// A data reply: field 0 a marked packed number of 38 digits or more (the source and the destination, 13
// each, the date yyyymmdd, a four-digit trace, the amount); an optional field 1 the source's new
// balance, a sign character and a marked packed number. A shorter field 0, or an empty field 1, is
// "ERR_BAD_FORMAT"; further fields are ignored.
BKDecoded<BKSignedTransferReceipt> BKDecodeSignedTransferReceipt(const BKReply& reply);

// A server text with every "[0]" replaced by the bank's web address.
std::string BKWithBankWebsite(const std::string& text);

// The inquiry: the source's `accountcode`, the destination as the screen holds it, the amount's digits
// and the language "3". The class gives
//   kTextMessage:    &Delegate::...WithString
//   kInquiryMessage: &Delegate::...WithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAnd
//                    DestinationAccountOwnerAndTokenOrPin
// A server text is handed on as it came: its "[0]" stays.
template <class Command, class Delegate>
class BKSignedTransferInquiryCommand : public BKCommand<Command, Delegate> {
public:
    // The source account's `accountcode` (type letter and digits), not its 13-digit number.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // "3" from the screens.
    const std::string& Language() const { return language_; }
    void setLanguage(std::string value) { language_ = std::move(value); }
    // Kept for the screens; never sent.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountNumber_, destinationAccountNumber_, amount_.digits(), language_};
    }
    BKDecoded<BKSignedTransferInquiry> decode(const BKReply& reply) const {
        return BKDecodeSignedTransferInquiry(reply);
    }
    std::string shownText(const BKSignedTransferInquiry& inquiry) const { return inquiry.text; }
    void report(Delegate& delegate, const BKDecoded<BKSignedTransferInquiry>& decoded) {
        auto& command = static_cast<Command&>(*this);
        if (!decoded) {
            (delegate.*Command::kTextMessage)(command, decoded.error().text);
            return;
        }
        const auto& inquiry = *decoded;
        (delegate.*Command::kInquiryMessage)(command, inquiry.accountCode, inquiry.accountCodeNo,
                                             inquiry.accountNo, inquiry.amount,
                                             inquiry.destinationAccountOwner, inquiry.tokenOrPin);
    }

protected:
    BKSignedTransferInquiryCommand() = default;

private:
    friend BKCommand<Command, Delegate>;

    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKSignedTransferInquiryCommand::accountNumber_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string language_;
    std::string settlementID_;
};

// The execution: the source's `accountcode`, the destination and the amount's digits, and nothing else (the
// order is signed on the device: no password, token or settlement goes out). The class gives
//   kTextMessage:    &Delegate::...WithString
//   kReceiptMessage: &Delegate::...NShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNo
//                    AndSMSContent
// A server text told to a delegate has its "[0]" replaced by the bank's web address, and so has the
// command's parsed message; without a delegate (a replay) the text stays as the server's wording left it.
template <class Command, class Delegate>
class BKSignedTransferOrderCommand : public BKCommand<Command, Delegate> {
public:
    // Kept for the screens (which fill them with ""); never sent.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    const std::string& DepositID() const { return depositID_; }
    void setDepositID(std::string value) { depositID_ = std::move(value); }
    // The source account's `accountcode`.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // As the inquiry returned it.
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    // As the inquiry returned it.
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The owner's name from the inquiry: not sent, handed back with the receipt.
    const std::string& destAccountOwner() const { return destAccountOwner_; }
    void setDestAccountOwner(std::string value) { destAccountOwner_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountCode_, destinationAccountNumber_, amount_.digits()};
    }
    BKOrderParties orderParties() const {
        return {accountCode_, destinationAccountNumber_, amount_.digits()};
    }
    BKDecoded<BKSignedTransferReceipt> decode(const BKReply& reply) const {
        return BKDecodeSignedTransferReceipt(reply);
    }
    std::string shownText(const BKSignedTransferReceipt& receipt) const { return receipt.text; }
    void report(Delegate& delegate, const BKDecoded<BKSignedTransferReceipt>& decoded) {
        auto& command = static_cast<Command&>(*this);
        if (!decoded) {
            this->setParsedMessage(BKWithBankWebsite(this->parsedMessage()));
            (delegate.*Command::kTextMessage)(command, this->parsedMessage());
            return;
        }
        const auto& receipt = *decoded;
        (delegate.*Command::kReceiptMessage)(command, receipt.source, receipt.destination, destAccountOwner_,
                                             receipt.amount, receipt.date, receipt.trace, receipt.smsContent);
    }

protected:
    BKSignedTransferOrderCommand() = default;

private:
    friend BKCommand<Command, Delegate>;

    std::string accountPassword_;
    std::string tokenPassword_;
    std::string depositID_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKSignedTransferOrderCommand::accountCode_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string destAccountOwner_;
};
