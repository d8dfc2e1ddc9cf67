/*
 * Lists the insurance types the bank offers ("gil") and pays a premium from one of the sender's
 * accounts ("ipo"). A payment checks, in order, the account code and password, the type, the
 * policy number and the amount, and refuses at the first that fails. Only then is the account
 * debited and a trace drawn from its own counter and recorded as the last order.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_bank {

namespace {

// Premium payments count their four-digit traces on their own.
constexpr std::int64_t kFirstInsuranceTrace = 5001;
constexpr std::size_t kLongestInsuranceNumber = 20;

BankReply insuranceRefusal(std::string_view key) {
    return {200, replyText("ipo", kActionRefused, key)};
}

// The type's name as the data set last lists it, or null for a type the bank does not offer.
const std::string* insuranceNameOf(const BankData& data, std::string_view id) {
    const auto last = std::find_if(data.insurances.rbegin(), data.insurances.rend(),
                                   [&](const Insurance& insurance) { return insurance.id == id; });
    return last == data.insurances.rend() ? nullptr : &last->name;
}

bool isInsuranceNumber(std::string_view text) {
    return !text.empty() && text.size() <= kLongestInsuranceNumber &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

BankReply handleInsuranceList(const CommandContext& context) {
    if (!context.fields.empty() || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (context.data.insurances.empty()) {
        return {200, replyText("gil", kActionRefused, "ins.none")};
    }
    std::vector<std::string> fields;
    for (const Insurance& insurance : context.data.insurances) {
        // Each type is sent as one field "ID, NAME", in data-set order, so a repeated id appears
        // as often as it is listed.
        fields.push_back(insurance.id + ", " + insurance.name);
    }
    return {200, replyText("gil", kActionDone, "ins.list", {}, fields)};
}

BankReply handleInsurancePayment(const CommandContext& context) {
    const auto& fields = context.fields;
    // The fields are: 0 password, 1 account code, 2 amount, 3 insurance type id, 4 policy number.
    if (fields.size() != 5 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal checked = accountByCode(context, "ipo", fields[1], fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    Account& account = *std::get<Account*>(checked);
    const std::string* name = insuranceNameOf(context.data, fields[3]);
    if (name == nullptr) {
        return insuranceRefusal("ins.unknown");
    }
    if (!isInsuranceNumber(fields[4])) {
        return insuranceRefusal("ins.badid");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return insuranceRefusal("ins.amount");
    }
    // A failed debit is answered as an insufficient balance, and the trace counter is left
    // unchanged.
    if (!context.data.debitOrder(account, *amount, kInsuranceMovementCode)) {
        return insuranceRefusal("ins.balance.insufficient");
    }
    // The counter is read before it is incremented, so the first payment gets trace 5001 and the
    // second 5002.
    const std::string trace = std::to_string(kFirstInsuranceTrace + context.data.insurancePaymentsMade++);
    context.data.traceLastOrder(trace);
    // Field 0 marks the account number, business date, trace and amount as one number; fields 1
    // and 2 carry back the type's name and the policy number.
    return {200, replyText("ipo", kActionDone, "ins.paid", {},
                           {markedNumber(account.number + context.data.businessDate + trace +
                                         std::to_string(*amount)),
                            *name, fields[4]})};
}

} // namespace test_bank
