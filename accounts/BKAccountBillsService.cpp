#include "accounts/BKAccountBillsService.h"
#include "core/BKCardNumber.h"

#include "core/BKCurrencyWording.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKSignedAmount.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"

#include <optional>

namespace {

// The statement's account text holds its currency at characters 4 and 5.
constexpr std::size_t kAccountCurrencyAt = 4;
// A movement opens with its 3-character code; its packed part holds the month and day, then the amount.
constexpr std::size_t kMovementCodeLength = 3;
constexpr std::size_t kMovementDateDigits = 4;
// The table of the bank's own texts for movement codes, named after the bank's card prefix.
constexpr std::string_view kParticularMessagesTable = "ParticularMessages%@%@";

struct Movement {
    std::string date;
    std::string amount;
    std::string description;
};

bool isSign(std::string_view text) {
    return text == "+" || text == "-";
}

// The description of a movement code: the bank's own text for it, else the main table's, else the
// generic text of a credit or a debit.
std::string descriptionOf(const std::string& code, const std::string& sign) {
    const std::string key = "31t" + code;
    const std::string table = platform::formatTemplate(
        kParticularMessagesTable, {BKCardNumber::kOwnBankPrefix, BKCurrentStringTable()});
    std::string text = platform::Bundle::main().localizedString(key, table);
    if (text == key) {
        text = BKLocalizedStringOr(key, sign == "+" ? "t.403" : "t.446");
    }
    return text;
}

// One movement record: its code, then a marked packed number of the date digits and the amount, then
// the movement's sign when it has one. Nothing when the record is too short for that.
std::optional<Movement> readMovement(std::string_view record, const std::string& currency,
                                     BKCurrencyWording& wording) {
    if (platform::utf16Length(record) < kMovementCodeLength) {
        return std::nullopt;
    }
    const std::string code = platform::utf16Substring(record, 0, kMovementCodeLength);
    std::string rest = platform::utf16Substring(record, kMovementCodeLength, platform::utf16Length(record));
    std::string sign;
    if (!rest.empty() && (rest.back() == '+' || rest.back() == '-')) {
        sign = std::string(1, rest.back());
        rest.pop_back();
    }
    const std::string digits = unpackMarkedDigitPairs(rest);
    if (digits.size() < kMovementDateDigits) {
        return std::nullopt;
    }
    return Movement{
        platform::formatTemplate("%@/%@ ", {digits.substr(0, 2), digits.substr(2, 2)}),
        wording.getAmountConsideringCurrencywithAndAnd(currency, digits.substr(kMovementDateDigits), sign),
        descriptionOf(code, sign)};
}

} // namespace

BKDecoded<BKStatement> BKAccountBillsService::decode(const BKReply& reply) const {
    if (!reply.isDataReply()) {
        return BKReplyError::message(reply.message);
    }
    std::vector<std::string> fields = reply.parts.dataFields;
    std::string sign;
    if (!fields.empty() && isSign(fields.back())) {
        sign = fields.back();
        fields.pop_back();
    }
    if (fields.size() < 2) {
        return BKReplyError::badFormat();
    }
    const std::string balance = unpackMarkedDigitPairs(fields.front());
    const std::string account = unpackMarkedDigitPairs(fields.back());
    if (balance.empty() || account.size() < kAccountCurrencyAt + 2) {
        return BKReplyError::badFormat();
    }
    const std::string currency = account.substr(kAccountCurrencyAt, 2);
    BKCurrencyWording& wording = amountWording();

    std::vector<Movement> movements;
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
        auto movement = readMovement(fields[i], currency, wording);
        if (!movement) {
            return BKReplyError::badFormat();
        }
        movements.push_back(std::move(*movement));
    }

    BKStatement statement;
    if (currency == kRialCurrencyCode) {
        const auto parts = BKSignAndAmountArguments(sign, groupThousands(balance));
        statement.header = platform::formatTemplate(BKLocalizedString("trn.success.balance"),
                                                    {account, parts[0] + parts[1]});
    } else {
        statement.header = platform::formatTemplate(
            BKLocalizedString("trn.success.balance.not.rial"),
            {account, wording.getAmountConsideringCurrencywithAndAnd(currency, balance, sign)});
    }
    statement.text = statement.header + "\n";
    for (auto& movement : movements) {
        statement.text +=
            "\n" + movement.date + BKLocalizedString(movement.description) + " \n" + movement.amount;
        statement.times.push_back(std::move(movement.date));
        statement.amounts.push_back(std::move(movement.amount));
        statement.descriptions.push_back(std::move(movement.description));
    }
    return statement;
}
