#pragma once

#include "testing/bank_server/BankReply.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

namespace test_bank {

// The keys with which the handlers refuse each money order, as the refusal's message key under the
// order's own reply command ("tn21acc.wrongpassword"): what each handler checks, in the order it checks.
// Orders that share a handler share a list.

// "tn0": the checks of a transfer to another account, the source's own password, the balance.
inline constexpr std::string_view kOwnTransferRefusals[] = {
    "acc.unknown",     "tn.source.notallowed", "tn.dest.badnumber",
    "tn.dest.unknown", "tn.dest.same",         "tn.currency.mismatch",
    "tn.amount.bad",   "acc.wrongpassword",    "tn.balance.insufficient",
};

// "tn2" and "tq2": the same checks, then the confirmation by password or token.
inline constexpr std::string_view kAccountTransferRefusals[] = {
    "acc.unknown",       "tn.source.notallowed", "tn.dest.badnumber",       "tn.dest.unknown",
    "tn.dest.same",      "tn.currency.mismatch", "tn.amount.bad",           "tn.token.type",
    "acc.wrongpassword", "tn.token.wrong",       "tn.balance.insufficient",
};

// "ct2" and "cq2".
inline constexpr std::string_view kAccountToCardRefusals[] = {
    "acc.unknown",     "tn.source.notallowed", "ct.card.badnumber",    "card.blocked",
    "ct.card.unknown", "ct.card.credit",       "tn.currency.mismatch", "tn.amount.bad",
    "tn.token.type",   "acc.wrongpassword",    "tn.token.wrong",       "tn.balance.insufficient",
};

// "ct4" and "cq4".
inline constexpr std::string_view kCardToCardRefusals[] = {
    "ct.source.unknown", "card.blocked",    "ct.card.badnumber",       "ct.card.unknown",
    "ct.card.credit",    "ct.card.same",    "tn.amount.bad",           "reset.wrongcard",
    "ct.cvv2.wrong",     "ct.expiry.wrong", "tn.balance.insufficient",
};

// "tn5" and "tq5".
inline constexpr std::string_view kIbanTransferRefusals[] = {
    "acc.unknown",          "tn.source.notallowed",    "tn6.dest.badnumber", "tn6.dest.unknown",
    "tn.currency.mismatch", "tn.amount.bad",           "tn.token.type",      "acc.wrongpassword",
    "tn.token.wrong",       "tn.balance.insufficient",
};

// "tm2".
inline constexpr std::string_view kMobileTransferRefusals[] = {
    "acc.unknown",   "tm.mobile.unknown", "tm.dest.unknown", "tn.currency.mismatch",    "tn.amount.bad",
    "tn.token.type", "acc.wrongpassword", "tn.token.wrong",  "tn.balance.insufficient",
};

// "ps2" and "pl2": the checks of a transfer to another account, the signature, the balance.
inline constexpr std::string_view kSignedTransferRefusals[] = {
    "acc.unknown",     "tn.source.notallowed", "tn.dest.badnumber",
    "tn.dest.unknown", "tn.dest.same",         "tn.currency.mismatch",
    "tn.amount.bad",   "ps.signature.none",    "tn.balance.insufficient",
};

// "pg2".
inline constexpr std::string_view kCardBillRefusals[] = {
    "reset.wrongcard", "card.blocked",         "bill.unknown",
    "bill.paid",       "bill.account.notrial", "bill.balance.insufficient",
};

// "pg5".
inline constexpr std::string_view kAccountBillRefusals[] = {
    "acc.unknown", "acc.wrongpassword",    "bill.unknown",
    "bill.paid",   "bill.account.notrial", "bill.balance.insufficient",
};

// "sp2".
inline constexpr std::string_view kSpecialPaymentRefusals[] = {
    "special.card.credit",
    "reset.wrongcard",
    "card.blocked",
    "special.unknown",
    "special.paid",
    "special.account.notrial",
    "special.balance.insufficient",
};

// "tcc".
inline constexpr std::string_view kTopupRefusals[] = {
    "reset.wrongcard", "card.blocked",           "tcc.mobile.bad",
    "tn.amount.bad",   "charge.account.notrial", "charge.balance.insufficient",
};

// "scc".
inline constexpr std::string_view kCardChargeRefusals[] = {
    "reset.wrongcard",
    "card.blocked",
    "charge.price.unknown",
    "charge.account.notrial",
    "charge.balance.insufficient",
};

// "sca".
inline constexpr std::string_view kAccountChargeRefusals[] = {
    "acc.unknown",
    "acc.wrongpassword",
    "charge.price.unknown",
    "charge.account.notrial",
    "charge.balance.insufficient",
};

// "lon".
inline constexpr std::string_view kOtherBankLoanRefusals[] = {
    "acc.unknown",    "ln1.iban.badnumber", "ln1.loan.unknown",
    "ln1.currency",   "loan.amount",        "lon.token.type",
    "tn.token.wrong", "acc.wrongpassword",  "loan.balance.insufficient",
};

// "il2".
inline constexpr std::string_view kLoanPaymentRefusals[] = {
    "acc.unknown", "acc.wrongpassword", "loan.unknown", "loan.amount", "loan.balance.insufficient",
};

// "ipo".
inline constexpr std::string_view kInsurancePaymentRefusals[] = {
    "acc.unknown", "acc.wrongpassword", "ins.unknown", "ins.badid", "ins.amount", "ins.balance.insufficient",
};

// "wpa".
inline constexpr std::string_view kTicketRefusals[] = {"reset.wrongcard", "card.blocked", "wpa.amount"};

// A command that books money or an order, with the keys its handler refuses it with.
struct MoneyOrder {
    std::string_view word;
    std::span<const std::string_view> refusalKeys;
};

// The commands that book money or an order: transfers, payments of bills, loans, insurance and special
// payments, charge codes and top-ups, ATM tickets. Each booking of one is counted (BankData::bookings),
// the after-booking controls ("afterbooking=drop", "afterbooking=silent") wait for one of them, and
// answerRequest holds each handler to the keys listed for its word. The one list of them in the bank.
inline constexpr MoneyOrder kMoneyOrders[] = {
    {"tn0", kOwnTransferRefusals},    {"tn2", kAccountTransferRefusals}, {"ct2", kAccountToCardRefusals},
    {"ct4", kCardToCardRefusals},     {"tn5", kIbanTransferRefusals},    {"pg2", kCardBillRefusals},
    {"pg5", kAccountBillRefusals},    {"sp2", kSpecialPaymentRefusals},  {"tcc", kTopupRefusals},
    {"sca", kAccountChargeRefusals},  {"scc", kCardChargeRefusals},      {"tm2", kMobileTransferRefusals},
    {"ps2", kSignedTransferRefusals}, {"pl2", kSignedTransferRefusals},  {"cq2", kAccountToCardRefusals},
    {"cq4", kCardToCardRefusals},     {"tq2", kAccountTransferRefusals}, {"tq5", kIbanTransferRefusals},
    {"lon", kOtherBankLoanRefusals},  {"il2", kLoanPaymentRefusals},     {"ipo", kInsurancePaymentRefusals},
    {"wpa", kTicketRefusals},
};

// The words of kMoneyOrders, in its order.
inline constexpr auto kMoneyOrderWords = [] {
    std::array<std::string_view, std::size(kMoneyOrders)> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = kMoneyOrders[i].word;
    }
    return words;
}();

// Whether the command with this word (as registered, "tq2") books money or an order.
bool isMoneyOrder(std::string_view commandWord);

// The keys the handler refuses the money order `commandWord` with; none for any other word.
std::span<const std::string_view> refusalKeysOf(std::string_view commandWord);

// `reply` as the bank sends it for a request of the command `commandWord`: unchanged, unless it refuses
// a money order under the order's reply command with a key that refusalKeysOf(commandWord) lacks. Such a
// reply becomes status 500 and a text naming the word and the key, so that every test that meets the
// refusal fails until the key is listed.
BankReply heldToRefusalKeys(std::string_view commandWord, BankReply reply);

} // namespace test_bank
