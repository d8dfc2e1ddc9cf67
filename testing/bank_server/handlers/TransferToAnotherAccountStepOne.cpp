/*
 * Answers the first step of a transfer to another account without moving money. It runs the same
 * checkTransferOrder as the order step, then replies with the order's key figures in one marked
 * field, the destination owner's name and the confirmation fields. The request must carry exactly
 * four fields, and the fourth must be the fixed language value.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

namespace test_bank {

namespace {

// The language field the client's form always sends.
constexpr std::string_view kInquiryLanguage = "3";

} // namespace

// Moves no money: names the destination's owner and says how the transfer is to be confirmed.
BankReply handleTransferInquiry(const CommandContext& context) {
    if (context.fields.size() != 4 || context.fields[3] != kInquiryLanguage || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const TransferOrderOrRefusal checked =
        checkTransferOrder(context, "tn1", context.fields[0], context.fields[1], context.fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const TransferOrder& order = std::get<TransferOrder>(checked);
    // A destination whose owner is not found still gets a reply, with an empty name field, rather
    // than a refusal.
    const Customer* owner = context.data.findCustomer(order.destination->ownerMobile);
    // The code digit, destination number and amount are joined without separators before marking.
    // For example, digit "4", account "1234" and amount 500 give "41234500".
    std::vector<std::string> fields = {
        order.sourceLetter +
            markedNumber(order.sourceCodeDigit + order.destination->number + std::to_string(order.amount)),
        owner == nullptr ? std::string() : owner->name};
    for (std::string& field :
         confirmationFields(context.data, order.source->number, order.destination->number, order.amount)) {
        fields.push_back(std::move(field));
    }
    return {200, replyText("tn1", kActionDone, "tn1.ok", {}, fields)};
}

} // namespace test_bank
