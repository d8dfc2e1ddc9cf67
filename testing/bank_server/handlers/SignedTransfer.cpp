#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

namespace test_bank {

namespace {

// The language field the client's inquiry always sends.
constexpr std::string_view kSignedInquiryLanguage = "3";
// The refusal of a source that cannot sign. The client fills each "[0]" of the order's text with the
// bank's website but shows the inquiry's text as it comes, so the inquiry answers with a text that has
// no "[0]".
constexpr std::string_view kNoSignatureInquiry = "ps1.signature.none";
constexpr std::string_view kNoSignatureOrder = "ps.signature.none";

// An account signs on the device when its transfers may be confirmed with a token (a confirmation
// record of mode 1 or 2); the flag the inquiry hands back is that mode.
const TransferConfirmation* signingConfirmation(const BankData& data, const Account& source) {
    const TransferConfirmation* confirmation = data.transferConfirmationOf(source.number);
    return confirmation != nullptr && (confirmation->mode == "1" || confirmation->mode == "2") ? confirmation
                                                                                               : nullptr;
}

// The checks both steps make: those of a transfer to another account, then the signature (refused
// with `noSignatureKey`).
TransferOrderOrRefusal checkSignedTransfer(const CommandContext& context, std::string_view accountCode,
                                           std::string_view destination, std::string_view amount,
                                           std::string_view noSignatureKey) {
    TransferOrderOrRefusal checked =
        checkTransferOrder(context, context.commandWord, accountCode, destination, amount);
    if (const auto* order = std::get_if<TransferOrder>(&checked);
        order != nullptr && signingConfirmation(context.data, *order->source) == nullptr) {
        return transferRefusal(context.commandWord, noSignatureKey);
    }
    return checked;
}

} // namespace

// "ps1" and "pl1": moves no money; names the owner and hands back the source's confirmation mode.
BankReply handleSignedTransferInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 || fields[3] != kSignedInquiryLanguage || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const TransferOrderOrRefusal checked =
        checkSignedTransfer(context, fields[0], fields[1], fields[2], kNoSignatureInquiry);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const TransferOrder& order = std::get<TransferOrder>(checked);
    const Customer* owner = context.data.findCustomer(order.destination->ownerMobile);
    const std::string word(context.commandWord);
    return {200,
            replyText(word, kActionDone, word + ".ok", {},
                      {order.sourceLetter + markedNumber(order.sourceCodeDigit + order.destination->number +
                                                         std::to_string(order.amount)),
                       owner == nullptr ? std::string() : owner->name,
                       signingConfirmation(context.data, *order.source)->mode})};
}

// "ps2" and "pl2": the signed order carries no password; booked like "tn2". A source with a held part
// gets no balance field (what it may draw is not what it holds).
BankReply handleSignedTransferOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const TransferOrderOrRefusal checked =
        checkSignedTransfer(context, fields[0], fields[1], fields[2], kNoSignatureOrder);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const TransferOrder& order = std::get<TransferOrder>(checked);
    const auto trace =
        bookTransfer(context.data, *order.source, order.destination,
                     {order.source->number, order.destination->number, order.amount, ""}, order.movedUnits);
    if (!trace) {
        return transferRefusal(context.commandWord, "tn.balance.insufficient");
    }
    std::vector<std::string> replyFields = {markedNumber(order.source->number + order.destination->number +
                                                         context.data.businessDate + *trace +
                                                         std::to_string(order.amount))};
    if (order.source->held == 0) {
        replyFields.push_back(newBalanceField(order.source->balance));
    }
    return {200, replyText(context.commandWord, kActionDone, "", {}, replyFields)};
}

} // namespace test_bank
