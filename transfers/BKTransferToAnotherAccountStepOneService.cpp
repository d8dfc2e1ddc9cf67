/*
 * Decodes the inquiry reply into a BKTransferToAnotherAccountInquiry and reports it, or the error,
 * to the delegate. decode first reads the shared account-inquiry layout, then the confirmation
 * fields, and builds the readable text. report then picks which delegate call to make.
 */
#include "transfers/BKTransferToAnotherAccountStepOneService.h"

#include "banking/BKAccountInquiryReply.h"
#include "banking/BKInquiryConfirmation.h"
#include "core/BKAccountNumber.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

BKDecoded<BKTransferToAnotherAccountInquiry>
BKTransferToAnotherAccountStepOneService::decode(const BKReply& reply) const {
    const auto decoded = BKDecodeAccountInquiryReply(reply);
    if (!decoded) {
        return decoded.error();
    }
    // If the amount digits do not form a BKAmount, the reply is treated as a bad format, like a
    // short reply.
    const auto amount = BKAmount::fromDigits(decoded->amountDigits);
    if (!amount) {
        return BKReplyError::badFormat();
    }
    BKTransferToAnotherAccountInquiry inquiry;
    inquiry.accountCode = decoded->accountCode;
    inquiry.accountCodeNo = decoded->accountCodeNo;
    inquiry.accountNo = decoded->accountNo;
    inquiry.amount = *amount;
    inquiry.destinationAccountOwner = decoded->destinationAccountOwner;
    const auto& fields = reply.parts.dataFields;
    // Confirmation fields are read from the raw data fields, not from the decoded inquiry. A
    // failed read is a bad format, which drops the inquiry even though its account part decoded.
    const auto confirmation = BKReadInquiryConfirmation(fields);
    if (!confirmation) {
        return BKReplyError::badFormat();
    }
    inquiry.tokenOrPin = confirmation->tokenOrPin;
    inquiry.allowDuplicate = confirmation->duplicate.allowDuplicate;
    inquiry.trace = confirmation->duplicate.trace;
    inquiry.tokenArray = confirmation->tokenArray;
    // The currency comes from the booked destination number, so the text is worded in the
    // destination's currency.
    const std::string amountText = amountWording().getAmountConsideringCurrencyEnteghalVajhwithAndAnd(
        BKAccountNumber::fromText(inquiry.accountNo).currency(), inquiry.amount.digits(), "");
    inquiry.text = platform::formatTemplate(BKLocalizedString(reply.parts.messageKey),
                                            {amountText, inquiry.destinationAccountOwner});
    return inquiry;
}

void BKTransferToAnotherAccountStepOneService::report(
    BKTransferToAnotherAccountStepOneServiceDelegate& delegate,
    const BKDecoded<BKTransferToAnotherAccountInquiry>& decoded) {
    // A failed decode reaches the delegate through the same text callback as a plain server
    // message. The success callback gets neither tokenArray nor text.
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
