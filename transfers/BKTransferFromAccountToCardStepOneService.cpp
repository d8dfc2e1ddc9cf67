/*
 * Decodes a "ct1" account-to-card inquiry, builds its shown text and reports it. `decode` splits
 * field 0 into the type letter and a marked packed number, then cuts that number at fixed offsets
 * into the code digit, account, card and amount. It leaves the confirmation to
 * `BKReadInquiryConfirmation`. `shownText` looks the account up by its code, and `report` gives
 * the delegate either the error text or every part of the inquiry.
 */
#include "transfers/BKTransferFromAccountToCardStepOneService.h"

#include "core/BKAccountLookup.h"
#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"

namespace {

// Field 0 decodes to the code digit, the 13-digit account and the 16-digit card before the amount.
constexpr std::size_t kCardStart = 1 + BKAccountNumber::kLength;
// kCardStart is 1 + 13 = 14, and this is 14 + 16 = 30, so the amount is every digit from index 30
// on.
constexpr std::size_t kAmountStart = kCardStart + BKCardNumber::kLength;

} // namespace

BKDecoded<BKAccountToCardInquiry>
BKTransferFromAccountToCardStepOneService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    const auto& fields = reply.parts.dataFields;
    // With fewer than two fields nothing is split, the digits stay empty and the amount check
    // fails, so fields[1] is never read from a short reply.
    const auto lettered = fields.size() < 2 ? std::nullopt : splitFirstCharacter(fields[0]);
    const std::string digits = lettered ? unpackMarkedDigitPairs(lettered->second) : std::string();
    const auto amount =
        digits.size() < kAmountStart ? std::nullopt : BKAmount::fromDigits(digits.substr(kAmountStart));
    const auto confirmation = BKReadInquiryConfirmation(fields);
    // A confirmation that cannot be read is treated as a bad layout too.
    if (!amount || !confirmation) {
        return BKReplyError::badFormat();
    }
    return BKAccountToCardInquiry{lettered->first,
                                  digits.substr(0, 1),
                                  digits.substr(1, BKAccountNumber::kLength),
                                  digits.substr(kCardStart, BKCardNumber::kLength),
                                  *amount,
                                  fields[1],
                                  *confirmation,
                                  reply.parts.messageKey};
}

std::string
BKTransferFromAccountToCardStepOneService::shownText(const BKAccountToCardInquiry& inquiry) const {
    // The letter and code digit together form the code that is looked up. When no registered
    // account has it, the template gets an empty account number.
    const auto account = getAccountNumberFromAccCode(inquiry.accountCode + inquiry.accountCodeNo);
    return platform::formatTemplate(BKLocalizedString(inquiry.messageKey),
                                    {inquiry.amount.digits(),
                                     account ? account->accountnumber() : std::string(), inquiry.pan,
                                     inquiry.destinationAccountOwner});
}

void BKTransferFromAccountToCardStepOneService::report(
    BKTransferFromAccountToCardStepOneServiceDelegate& delegate,
    const BKDecoded<BKAccountToCardInquiry>& decoded) {
    if (!decoded) {
        delegate.transferFromAccountToCardStepOneServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const auto& inquiry = *decoded;
    delegate
        .transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
            *this, inquiry.accountCode, inquiry.accountCodeNo, inquiry.accountNo, inquiry.pan, inquiry.amount,
            inquiry.destinationAccountOwner, inquiry.confirmation.tokenOrPin,
            inquiry.confirmation.duplicate.allowDuplicate, inquiry.confirmation.duplicate.trace);
}
