/*
 * Decodes a "cts" data reply into a statement. The balance comes off the front of the fields, and
 * the sign and the card head come off the back. Each field left between them goes through
 * addRecord, which adds its date, description and amount to the receipt lists and to the shown
 * text. One record that does not fit fails the whole reply.
 */
#include "cards/BKCardBillsService.h"

#include "core/BKLocalization.h"
#include "core/BKMaskedNumber.h"
#include "core/BKReplyFields.h"
#include "core/BKSignedAmount.h"
#include "platform/foundation/Format.h"

namespace {

constexpr std::string_view kNoBalance = "-";
constexpr std::size_t kLongCode = 5;
constexpr std::size_t kShortCode = 3;
constexpr std::size_t kDateDigits = 4;

bool isSign(std::string_view text) {
    return text == "+" || text == "-";
}

std::size_t codeLengthOf(std::string_view record) {
    // For example, "t.123…" has the code "t.123", while "ab1…" has the code "ab1".
    return record.starts_with("c.") || record.starts_with("t.") ? kLongCode : kShortCode;
}

// The sign and the amount joined in the language's reading order.
std::string signedText(const std::string& sign, const std::string& amount) {
    const auto arguments = BKSignAndAmountArguments(sign, amount);
    return arguments[0] + arguments[1];
}

// Adds one record to the statement; false when it does not fit the record layout.
bool addRecord(std::string_view record, BKStatement& statement) {
    const std::size_t codeLength = codeLengthOf(record);
    // Keeping at least one character after the code makes rest non-empty, so taking its last
    // character below stays in range.
    if (record.size() <= codeLength) {
        return false;
    }
    const std::string code(record.substr(0, codeLength));
    const std::string_view rest = record.substr(codeLength);
    const std::string_view last = rest.substr(rest.size() - 1);
    // The last character is left out of the digits whether or not it is a sign; a record without a
    // sign gets an empty sign and is worded as a debit.
    const std::string sign = isSign(last) ? std::string(last) : std::string();
    const std::string digits = unpackMarkedDigitPairs(rest.substr(0, rest.size() - 1));
    // The first four digits are the date, as two pairs: digits "0315125000" give the date "03/15 "
    // and leave "125000" for the amount.
    if (digits.size() < kDateDigits) {
        return false;
    }
    const std::string date = platform::formatTemplate("%@/%@ ", {digits.substr(0, 2), digits.substr(2, 2)});
    const std::string description = BKLocalizedStringOr(code, sign == "+" ? "t.447" : "t.446");
    const std::string amount = platform::formatTemplate(
        "%@ %@\n", {signedText(sign, groupThousands(digits.substr(kDateDigits))), BKLocalizedString("rial")});
    statement.times.push_back(date);
    statement.descriptions.push_back(description);
    statement.amounts.push_back(amount);
    statement.text += "\n" + date + platform::formatTemplate("%@ \n", {description}) + amount;
    return true;
}

} // namespace

BKDecoded<BKStatement> BKCardBillsService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    std::vector<std::string> fields = reply.parts.dataFields;
    if (fields.size() < 2) {
        return BKReplyError::badFormat();
    }
    const std::string balance =
        fields.front() == kNoBalance ? std::string() : groupThousands(unpackMarkedDigitPairs(fields.front()));
    fields.erase(fields.begin());
    std::string sign;
    // The sign is taken first because, when there is one, it comes after the card head.
    if (isSign(fields.back())) {
        sign = fields.back();
        fields.pop_back();
    }
    // A reply of just a balance and a sign leaves no card head.
    if (fields.empty()) {
        return BKReplyError::badFormat();
    }
    const std::string maskedCard =
        maskNumberForDisplay(unpackMarkedDigitPairs(fields.back()), BKNumberMask::CardHeadSent);
    fields.pop_back();

    BKStatement statement;
    statement.header = balance.empty()
                           ? platform::formatTemplate(BKLocalizedString("cts.success.credit"), {maskedCard})
                           : platform::formatTemplate(BKLocalizedString("cts.success.balance"),
                                                      {maskedCard, signedText(sign, balance)});
    statement.text = statement.header + "\n";
    // A reply with no records gives a statement that holds only its header.
    for (const auto& record : fields) {
        if (!addRecord(record, statement)) {
            return BKReplyError::badFormat();
        }
    }
    return statement;
}
