#include "transfers/BKTransferToAnotherAccountStepOneService.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the code digit and the 13-digit destination before the amount.
constexpr std::size_t kAmountStart = 14;
constexpr std::string_view kNoDuplicate = "0";
constexpr std::string_view kTokenMode = "1";

// The pieces of `text` between the ","s, empty pieces included.
std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Reads the confirmation fields (2 to 4) of a reply that has them; false when they break the layout.
bool readConfirmation(const std::vector<std::string>& fields, BKTransferToAnotherAccountInquiry& inquiry) {
    if (fields.size() < 4) {
        return false;
    }
    inquiry.tokenOrPin = fields[2];
    if (fields[3] != kNoDuplicate) {
        // A flag character, then the trace as a marked packed number.
        inquiry.allowDuplicate = true;
        const auto flagged = splitFirstCharacter(fields[3]);
        inquiry.trace = flagged ? unpackMarkedDigitPairs(flagged->second) : std::string();
    }
    if (inquiry.tokenOrPin == kTokenMode) {
        if (fields.size() < 5) {
            return false;
        }
        inquiry.tokenArray = splitAtCommas(fields[4]);
    }
    return true;
}

} // namespace

BKDecoded<BKTransferToAnotherAccountInquiry>
BKTransferToAnotherAccountStepOneService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    const auto lettered = fields.size() < 2 ? std::nullopt : splitFirstCharacter(fields[0]);
    if (!lettered) {
        return BKReplyError::badFormat();
    }
    const std::string digits = unpackMarkedDigitPairs(lettered->second);
    if (digits.size() < kAmountStart) {
        return BKReplyError::badFormat();
    }
    BKTransferToAnotherAccountInquiry inquiry;
    inquiry.accountCode = lettered->first;
    inquiry.accountCodeNo = digits.substr(0, 1);
    inquiry.accountNo = digits.substr(1, 13);
    inquiry.amount = digits.substr(kAmountStart);
    inquiry.destinationAccountOwner = fields[1];
    if (fields.size() > 2 && !readConfirmation(fields, inquiry)) {
        return BKReplyError::badFormat();
    }
    const std::string amountText = amountWording().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
        inquiry.accountNo.substr(10, 2), inquiry.amount, "");
    inquiry.text = platform::formatTemplate(BKLocalizedString(reply.parts.messageKey),
                                            {amountText, inquiry.destinationAccountOwner});
    return inquiry;
}

void BKTransferToAnotherAccountStepOneService::report(
    BKTransferToAnotherAccountStepOneServiceDelegate& delegate,
    const BKDecoded<BKTransferToAnotherAccountInquiry>& decoded) {
    if (!decoded) {
        delegate.transferToAnotherAccountStepOneServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    delegate
        .transferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
            *this, inquiry.accountCode, inquiry.accountCodeNo, inquiry.accountNo, inquiry.amount,
            inquiry.destinationAccountOwner, inquiry.tokenOrPin, inquiry.allowDuplicate, inquiry.trace);
}
