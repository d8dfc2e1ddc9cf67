#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <string>
#include <string_view>
#include <variant>

namespace test_bank {

namespace {

// Bills are paid in rials only.
constexpr std::string_view kBillCurrency = "00";
// Bill traces count on their own, apart from the transfers' traces.
constexpr std::int64_t kFirstBillTrace = 9001;
BankReply billRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

// The customer's own card that pays a bill, not blocked; its second PIN is checked when one is given.
std::variant<Card*, BankReply> billPayingCard(const CommandContext& context, std::string_view replyCommand,
                                              std::string_view number, const std::string* secondPin) {
    Card* card = context.data.findCard(number);
    if (card == nullptr || card->ownerMobile != context.customer->mobile ||
        (secondPin != nullptr && card->secondPin != *secondPin)) {
        return billRefusal(replyCommand, "reset.wrongcard");
    }
    if (card->blocked) {
        return billRefusal(replyCommand, "card.blocked");
    }
    return card;
}

// The bill with these identifiers while it is unpaid: "bill.unknown" for none, "bill.paid" once paid.
std::variant<const Bill*, BankReply> unpaidBill(const CommandContext& context, std::string_view replyCommand,
                                                const std::string& billID, const std::string& paymentID) {
    const Bill* bill = context.data.findBill(billID, paymentID);
    if (bill == nullptr) {
        return billRefusal(replyCommand, "bill.unknown");
    }
    if (context.data.findPaidBill(billID, paymentID) != nullptr) {
        return billRefusal(replyCommand, "bill.paid");
    }
    return bill;
}

// The inquiry's reply: the type's key and the amount as message parameters, then the paying number and
// the two identifiers as marked packed numbers.
BankReply billInquiryReply(const CommandContext& context, std::string_view replyCommand,
                           const std::string& payingNumber) {
    const auto checked = unpaidBill(context, replyCommand, context.fields[1], context.fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const Bill& bill = *std::get<const Bill*>(checked);
    return {200,
            replyText(replyCommand, kActionDone, "bill.i", {"b" + bill.type, std::to_string(bill.amount)},
                      {markedNumber(payingNumber), markedNumber(bill.billID), markedNumber(bill.paymentID)})};
}

// Pays the unpaid bill of the request from the account (through `card` when not null) when it is a rial
// account whose available balance covers it; the receipt's fields are the type code, the amount, the bank's
// date and time, the trace and the bill identifier, then the masked card when a card paid.
BankReply paidBillReply(const CommandContext& context, std::string_view replyCommand, Account& account,
                        const Card* card) {
    const auto checked = unpaidBill(context, replyCommand, context.fields[1], context.fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const Bill bill = *std::get<const Bill*>(checked);
    if (account.currencyCode() != kBillCurrency) {
        return billRefusal(replyCommand, "bill.account.notrial");
    }
    if (!context.data.debitOrder(account, bill.amount, kBillMovementCode,
                                 card == nullptr ? "" : card->number)) {
        return billRefusal(replyCommand, "bill.balance.insufficient");
    }
    const std::string trace =
        std::to_string(kFirstBillTrace + static_cast<std::int64_t>(context.data.paidBills.size()));
    context.data.traceLastOrder(trace);
    context.data.paidBills.push_back({bill.billID, bill.paymentID, bill.type, bill.amount,
                                      context.data.businessDate, context.customer->mobile, account.number,
                                      trace});
    std::vector<std::string> fields = {bill.type, markedNumber(std::to_string(bill.amount)),
                                       markedNumber(context.data.businessDate + context.data.businessTime),
                                       markedNumber(trace), markedNumber(bill.billID)};
    if (card != nullptr) {
        fields.push_back(markedNumber(maskedCardField(card->number)));
    }
    return {200, replyText(replyCommand, kActionDone, "bill.payed", {}, fields)};
}

} // namespace

BankReply handleCardBillInquiry(const CommandContext& context) {
    if (context.fields.size() != 3) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto card = billPayingCard(context, "pg1", context.fields[0], nullptr);
    if (const auto* refusal = std::get_if<BankReply>(&card)) {
        return *refusal;
    }
    return billInquiryReply(context, "pg1", std::get<Card*>(card)->number);
}

BankReply handleAccountBillInquiry(const CommandContext& context) {
    if (context.fields.size() != 3) {
        return {200, std::string(kRequestIncorrect)};
    }
    const Account* account = ownAccountWithCode(context.data, *context.customer, context.fields[0]);
    if (account == nullptr) {
        return billRefusal("pg4", "acc.unknown");
    }
    return billInquiryReply(context, "pg4", account->number);
}

BankReply handleCardBillPayment(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto card = billPayingCard(context, "pg2", context.fields[0], &context.fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&card)) {
        return *refusal;
    }
    const Card& payer = *std::get<Card*>(card);
    Account* account = context.data.findAccount(payer.accountNumber);
    if (account == nullptr) {
        return billRefusal("pg2", "reset.wrongcard");
    }
    return paidBillReply(context, "pg2", *account, &payer);
}

BankReply handleAccountBillPayment(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto account = accountByNumber(context, "pg5", context.fields[0], context.fields[3], true);
    if (const auto* refusal = std::get_if<BankReply>(&account)) {
        return *refusal;
    }
    return paidBillReply(context, "pg5", *std::get<Account*>(account), nullptr);
}

} // namespace test_bank
