#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_bank {

namespace {

// Charges and top-ups are paid in rials only.
constexpr std::string_view kChargeCurrency = "00";
// How many charge codes "sci" lists, newest first.
constexpr std::size_t kLastChargesListed = 3;
// The amounts each operator sells, with the category character a record names the amount by. The
// indices are the client's: 0 MCI, 1 Talia (sells none here), 2 Irancell, 3 Rightel.
struct ChargePrice {
    char operatorCode;
    std::int64_t amount;
    char category;
};
constexpr std::array<ChargePrice, 14> kChargePrices = {{
    {'0', 20000, '1'},
    {'0', 50000, '2'},
    {'0', 100000, '3'},
    {'0', 200000, '4'},
    {'0', 500000, '5'},
    {'0', 1000000, '6'},
    {'2', 20000, '1'},
    {'2', 50000, '2'},
    {'2', 100000, '3'},
    {'2', 200000, '4'},
    {'3', 50000, '2'},
    {'3', 100000, '3'},
    {'3', 200000, '4'},
    {'3', 500000, '5'},
}};

BankReply chargeRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

bool isAllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A positive amount of 1 to 15 digits.
std::optional<std::int64_t> chargeAmountOf(std::string_view text) {
    if (!isAllDigits(text) || text.size() > 15 || text.front() == '0') {
        return std::nullopt;
    }
    return std::stoll(std::string(text));
}

// The price the operator sells at this amount, or null.
const ChargePrice* chargePriceOf(std::string_view operatorCode, std::string_view amount) {
    const auto value = chargeAmountOf(amount);
    const auto it = std::find_if(kChargePrices.begin(), kChargePrices.end(), [&](const ChargePrice& price) {
        return value && operatorCode.size() == 1 && operatorCode[0] == price.operatorCode &&
               price.amount == *value;
    });
    return it == kChargePrices.end() ? nullptr : &*it;
}

// The customer's own card, not blocked, with its second PIN; and the rial account behind it.
std::variant<Card*, BankReply> chargePayingCard(const CommandContext& context, std::string_view replyCommand,
                                                std::string_view number, std::string_view secondPin) {
    Card* card = context.data.findCard(number);
    if (card == nullptr || card->ownerMobile != context.customer->mobile || card->secondPin != secondPin) {
        return chargeRefusal(replyCommand, "reset.wrongcard");
    }
    if (card->blocked) {
        return chargeRefusal(replyCommand, "card.blocked");
    }
    return card;
}

// Takes the amount from a rial account whose available balance covers it, through `card` when a card
// pays; the refusal otherwise.
std::optional<BankReply> chargeDebit(const CommandContext& context, std::string_view replyCommand,
                                     Account* account, std::int64_t amount, const Card* card) {
    if (account == nullptr || account->currencyCode() != kChargeCurrency) {
        return chargeRefusal(replyCommand, "charge.account.notrial");
    }
    if (!context.data.debitOrder(*account, amount, kChargeMovementCode,
                                 card == nullptr ? "" : card->number)) {
        return chargeRefusal(replyCommand, "charge.balance.insufficient");
    }
    return std::nullopt;
}

// A charge record: the operator, the category, the day's month and day and the time packed, then the
// serial and the code as marked packed numbers ("p" before the serial's odd count, "u" before the
// code's even one).
std::string chargeRecordOf(const BoughtCharge& charge) {
    return charge.operatorCode + charge.category + packDigitPairs(charge.day.substr(4, 4)).value_or("") +
           packDigitPairs(charge.time).value_or("") + markedNumber(charge.serial) + markedNumber(charge.code);
}

// Sells a code of the checked price to the customer at the bank's clock and keeps it; the charge's
// serial is the trace of the order just paid.
const BoughtCharge& sellCharge(const CommandContext& context, const ChargePrice& price) {
    const auto sold = static_cast<std::uint64_t>(context.data.boughtCharges.size()) + 1;
    BoughtCharge charge{context.customer->mobile, std::string(1, price.operatorCode),
                        std::string(1, price.category), context.data.businessDate, context.data.businessTime,
                        // Eleven digits behind a zero, which the client drops for an account's purchase.
                        "0" + std::to_string(2000000000 + sold),
                        std::to_string(4716000000000000ULL + sold * 104729)};
    context.data.traceLastOrder(charge.serial);
    context.data.boughtCharges.push_back(std::move(charge));
    return context.data.boughtCharges.back();
}

// The records of these charges, in the order given; the notice
// "charge.none" when there are none.
template <class Charges> BankReply chargeListReply(std::string_view replyCommand, const Charges& charges) {
    std::vector<std::string> records;
    for (const BoughtCharge* charge : charges) {
        records.push_back(chargeRecordOf(*charge));
    }
    if (records.empty()) {
        return {200, replyText(replyCommand, kActionDone, "charge.none")};
    }
    return {200, replyText(replyCommand, kActionDone, "charge", {}, records)};
}

} // namespace

BankReply handleCardSimCharge(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto checked = chargePayingCard(context, "scc", context.fields[0], context.fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(checked);
    const ChargePrice* price = chargePriceOf(context.fields[1], context.fields[2]);
    if (price == nullptr) {
        return chargeRefusal("scc", "charge.price.unknown");
    }
    if (auto refusal =
            chargeDebit(context, "scc", context.data.findAccount(card.accountNumber), price->amount, &card)) {
        return *refusal;
    }
    const std::string cardField = maskedCardField(card.number);
    return {200, replyText("scc", kActionDone, "charge", {},
                           {chargeRecordOf(sellCharge(context, *price)), markedNumber(cardField)})};
}

BankReply handleAccountSimCharge(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto checked = accountByCode(context, "sca", context.fields[0], context.fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const ChargePrice* price = chargePriceOf(context.fields[1], context.fields[2]);
    if (price == nullptr) {
        return chargeRefusal("sca", "charge.price.unknown");
    }
    if (auto refusal = chargeDebit(context, "sca", std::get<Account*>(checked), price->amount, nullptr)) {
        return *refusal;
    }
    return {200, replyText("sca", kActionDone, "charge", {}, {chargeRecordOf(sellCharge(context, *price))})};
}

BankReply handleLastCharges(const CommandContext& context) {
    if (!context.fields.empty()) {
        return {200, std::string(kRequestIncorrect)};
    }
    std::vector<const BoughtCharge*> newestFirst;
    const auto& charges = context.data.boughtCharges;
    for (auto it = charges.rbegin(); it != charges.rend() && newestFirst.size() < kLastChargesListed; ++it) {
        if (it->buyerMobile == context.customer->mobile) {
            newestFirst.push_back(&*it);
        }
    }
    return chargeListReply("sci", newestFirst);
}

BankReply handleChargesOfTheDay(const CommandContext& context) {
    if (context.fields.size() != 1 || context.fields[0].size() != 8 || !isAllDigits(context.fields[0])) {
        return {200, std::string(kRequestIncorrect)};
    }
    std::vector<const BoughtCharge*> ofTheDay;
    for (const BoughtCharge& charge : context.data.boughtCharges) {
        if (charge.buyerMobile == context.customer->mobile && charge.day == context.fields[0]) {
            ofTheDay.push_back(&charge);
        }
    }
    return chargeListReply("scd", ofTheDay);
}

BankReply handleCardTopup(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 && fields.size() != 5) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (fields.size() == 5 && (fields[4].size() != 1 || fields[4][0] < '0' || fields[4][0] > '3')) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto checked = chargePayingCard(context, "tcc", fields[0], fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const std::string& mobile = fields[3];
    if (mobile.size() != 11 || mobile.substr(0, 2) != "09" || !isAllDigits(mobile)) {
        return chargeRefusal("tcc", "tcc.mobile.bad");
    }
    const auto amount = chargeAmountOf(fields[1]);
    if (!amount) {
        return chargeRefusal("tcc", "tn.amount.bad");
    }
    const Card& card = *std::get<Card*>(checked);
    if (auto refusal =
            chargeDebit(context, "tcc", context.data.findAccount(card.accountNumber), *amount, &card)) {
        return *refusal;
    }
    return {200, replyText("tcc", kActionDone, "tcc.done", {}, {mobile, std::to_string(*amount)})};
}

} // namespace test_bank
