#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

namespace {

constexpr std::size_t kReportDayDigits = 8;

bool isReportDay(std::string_view day) {
    return day.size() == kReportDayDigits &&
           std::all_of(day.begin(), day.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One paid bill of the report: the type code, the day, the bill identifier, "#" and the amount, both
// numbers marked and packed.
std::string paidBillField(const PaidBill& paid) {
    return paid.type + paid.day + markedNumber(paid.billID) + "#" + markedNumber(std::to_string(paid.amount));
}

} // namespace

BankReply handlePaidBills(const CommandContext& context) {
    if (context.fields.size() != 2 || !isReportDay(context.fields[0]) || !isReportDay(context.fields[1])) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& first = context.fields[0];
    const std::string& last = context.fields[1];
    std::vector<std::string> fields;
    for (const PaidBill& paid : context.data.paidBills) {
        // Eight digits each, so the text order is the order of the days.
        if (paid.payerMobile == context.customer->mobile && paid.day >= first && paid.day <= last) {
            fields.push_back(paidBillField(paid));
        }
    }
    if (fields.empty()) {
        return {200, replyText("pgs", kActionDone, "pgs.none")};
    }
    return {200, replyText("pgs", kActionDone, "pgs.a", {}, fields)};
}

} // namespace test_bank
