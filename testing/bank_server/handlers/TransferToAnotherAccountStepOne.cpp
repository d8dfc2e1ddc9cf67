#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>

namespace test_bank {

namespace {

// The language field the client's form always sends.
constexpr std::string_view kInquiryLanguage = "3";

// "0", or a flag, then the trace of the last booked transfer with the same source, destination and
// amount as a marked packed number.
std::string duplicateMarkerOf(const BankData& data, const TransferOrder& order) {
    const auto& booked = data.bookedTransfers;
    const auto same = std::find_if(booked.rbegin(), booked.rend(), [&](const BookedTransfer& transfer) {
        return transfer.sourceNumber == order.source->number &&
               transfer.destinationNumber == order.destination->number && transfer.amount == order.amount;
    });
    return same == booked.rend() ? "0" : "1" + markedNumber(same->trace);
}

std::string joinedTokenTypes(const std::vector<std::string>& types) {
    std::string joined;
    for (const std::string& type : types) {
        joined += (joined.empty() ? "" : ",") + type;
    }
    return joined;
}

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
    const Customer* owner = context.data.findCustomer(order.destination->ownerMobile);
    std::vector<std::string> fields = {
        order.sourceLetter +
            markedNumber(order.sourceCodeDigit + order.destination->number + std::to_string(order.amount)),
        owner == nullptr ? std::string() : owner->name};
    if (const TransferConfirmation* confirmation =
            context.data.transferConfirmationOf(order.source->number)) {
        fields.push_back(confirmation->mode);
        fields.push_back(duplicateMarkerOf(context.data, order));
        if (confirmation->mode == "1") {
            fields.push_back(joinedTokenTypes(confirmation->tokenTypes));
        }
    }
    return {200, replyText("tn1", kActionDone, "tn1.ok", {}, fields)};
}

} // namespace test_bank
