#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKQRCodePayaTransferStepOneBankServiceDelegate.h"
#include "mobile_qr_transfers/BKQRCodeTransferReplies.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "tq6": the inquiry of a transfer from an account to an IBAN of another bank, started from a QR transfer
// request (see BKQRCodeTransferReplies.h for its reply). No screen sends it yet.
class BKQRCodePayaTransferStepOneBankService final
    : public BKCommand<BKQRCodePayaTransferStepOneBankService,
                       BKQRCodePayaTransferStepOneBankServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKQRCodePayaTransferStepOneBankService", "tq6");

    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& SHEBACode() const { return shebaCode_; }
    void setSHEBACode(std::string value) { shebaCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none; then "-" is sent.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& MobileNo() const { return mobileNo_; }
    void setMobileNo(std::string value) { mobileNo_ = std::move(value); }
    // The bytes of a hexadecimal text, two characters each, read from the start; an odd last character is
    // ignored. Nothing (not even an empty result) when a pair is not hexadecimal.
    static std::optional<std::vector<std::uint8_t>> hexToBytes(std::string_view text);

    std::vector<std::string> requestFields() const;
    BKDecoded<BKQRCodeIbanInquiry> decode(const BKReply& reply) const;
    std::string shownText(const BKQRCodeIbanInquiry& value) const { return value.text; }
    void report(BKQRCodePayaTransferStepOneBankServiceDelegate& delegate,
                const BKDecoded<BKQRCodeIbanInquiry>& decoded);

private:
    friend BKCommand;
    BKQRCodePayaTransferStepOneBankService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKQRCodePayaTransferStepOneBankService::accountCode_;
    std::string shebaCode_;
    BKAmount amount_;
    std::string paymentID_;
    std::string mobileNo_;
};
