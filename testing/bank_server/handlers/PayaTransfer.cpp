#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <optional>

namespace test_bank {

namespace {

// An IBAN transfer that passed the checks both of its steps make.
struct IbanOrder {
    Account* source;
    const OtherBankIban* destination;
    std::int64_t amount;
};

using IbanOrderOrRefusal = std::variant<IbanOrder, BankReply>;

// "acc.unknown", "tn.source.notallowed", "tn6.dest.badnumber" (not 24 digits with valid check digits),
// "tn6.dest.unknown" (no other bank's account the bank knows of), "tn.currency.mismatch" (a source that
// is not in rials), "tn.amount.bad".
IbanOrderOrRefusal checkIbanOrder(const CommandContext& context, std::string_view replyCommand,
                                  std::string_view accountCode, std::string_view iban,
                                  std::string_view amount) {
    Account* source = ownAccountWithCode(context.data, *context.customer, accountCode);
    if (source == nullptr) {
        return transferRefusal(replyCommand, "acc.unknown");
    }
    if (accountCode.size() != 2) {
        return transferRefusal(replyCommand, "tn.source.notallowed");
    }
    if (!isValidIbanDigits(iban)) {
        return transferRefusal(replyCommand, "tn6.dest.badnumber");
    }
    const OtherBankIban* destination = context.data.findOtherBankIban(iban);
    if (destination == nullptr) {
        return transferRefusal(replyCommand, "tn6.dest.unknown");
    }
    if (source->currencyCode() != "00") {
        return transferRefusal(replyCommand, "tn.currency.mismatch");
    }
    const auto units = transferAmountOf(amount);
    if (!units) {
        return transferRefusal(replyCommand, "tn.amount.bad");
    }
    return IbanOrder{source, destination, *units};
}

} // namespace

// Moves no money: names the IBAN's owner, echoes the payment identifier and says how the transfer is
// confirmed.
BankReply handlePayaTransferInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const IbanOrderOrRefusal checked = checkIbanOrder(context, "tn6", fields[0], fields[1], fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const IbanOrder& order = std::get<IbanOrder>(checked);
    std::vector<std::string> reply = {fields[0],
                                      markedNumber(order.source->number),
                                      *packDigitPairs(order.destination->digits),
                                      markedNumber(std::to_string(order.amount)),
                                      order.destination->ownerName,
                                      fields[3]};
    for (std::string& field :
         confirmationFields(context.data, order.source->number, order.destination->digits, order.amount)) {
        reply.push_back(std::move(field));
    }
    return {200, replyText("tn6", kActionDone, "tn6.a", {}, reply)};
}

// Checks the transfer again, then its confirmation as "tn2" does and the available balance, and books it
// (the money leaves the bank).
BankReply handlePayaTransferOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    if ((fields.size() != 5 && fields.size() != 6) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const IbanOrderOrRefusal checked = checkIbanOrder(context, "tn5", fields[0], fields[1], fields[2]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const IbanOrder& order = std::get<IbanOrder>(checked);
    const std::optional<std::string> tokenType =
        fields.size() == 6 ? std::optional<std::string>(fields[5]) : std::nullopt;
    if (const auto refusal = confirmationRefusal(context.data, *order.source, fields[4], tokenType)) {
        return transferRefusal("tn5", *refusal);
    }
    const auto trace =
        bookTransfer(context.data, *order.source, nullptr,
                     {order.source->number, order.destination->digits, order.amount, ""}, order.amount);
    if (!trace) {
        return transferRefusal("tn5", "tn.balance.insufficient");
    }
    // IBAN transfers carry six-digit traces.
    context.data.traceLastOrder("00" + *trace);
    return {200, replyText("tn5", kActionDone, "", {},
                           {markedNumber(order.destination->digits + "00" + *trace +
                                         std::to_string(order.amount))})};
}

} // namespace test_bank
