#pragma once

#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <string>
#include <vector>

// "cq1": the inquiry of a transfer from an account to a card, started from a QR transfer request (see
// BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodeTransferFromAccountToCardStepOneService final
    : public BKCommand<BKQRCodeTransferFromAccountToCardStepOneService,
                       BKQRCodeTransferFromAccountToCardStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodeTransferFromAccountToCardStepOneService", "cq1");

    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    // The destination card's number.
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    // Sent as it is given.
    const std::string& Amount() const { return amount_; }
    void setAmount(std::string value) { amount_ = std::move(value); }
    // Kept for the caller; never sent.
    const std::string& Language() const { return language_; }
    void setLanguage(std::string value) { language_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeAccountInquiry> decode(const BKReply& reply) const;
    std::string shownText(const BKQRCodeAccountInquiry& value) const { return value.text; }
    void report(BKQRCodeTransferFromAccountToCardStepOneServiceDelegate& delegate,
                const BKDecoded<BKQRCodeAccountInquiry>& decoded);

private:
    friend BKCommand;
    BKQRCodeTransferFromAccountToCardStepOneService() = default;

    std::string accountNumber_;
    std::string destinationAccountNumber_;
    std::string amount_;
    std::string language_;
    std::string settlementID_;
    std::string mobileNo_;
};
