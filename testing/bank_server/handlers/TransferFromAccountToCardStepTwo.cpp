/*
 * Books an account-to-card transfer. It repeats the inquiry's checks in the same order and adds
 * that the account number sent must match the code's account. Confirmation is checked through
 * confirmationRefusal before bookTransfer runs, so a wrong password or token leaves every balance
 * untouched.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <optional>

namespace test_bank {

// Checks the transfer again, then its confirmation as "tn2" does and the available balance, and books
// it: an own card's account is credited, another bank's card only recorded.
BankReply handleTransferFromAccountToCardOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    // Field 0 is the password, 1 the account code, 2 the account number, 3 the card and 4 the
    // amount. An optional seventh field carries the token type.
    if ((fields.size() != 6 && fields.size() != 7) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& code = fields[1];
    Account* source = ownAccountWithCode(context.data, *context.customer, code);
    // The code and the number must name the same account of the customer; otherwise the account
    // counts as unknown.
    if (source == nullptr || source->number != fields[2]) {
        return transferRefusal("ct2", "acc.unknown");
    }
    if (code.size() != 2) {
        return transferRefusal("ct2", "tn.source.notallowed");
    }
    const CardDestinationOrRefusal checked = checkCardDestination(context.data, "ct2", fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const CardDestination& card = std::get<CardDestination>(checked);
    if (source->currencyCode() != "00") {
        return transferRefusal("ct2", "tn.currency.mismatch");
    }
    const auto amount = transferAmountOf(fields[4]);
    if (!amount) {
        return transferRefusal("ct2", "tn.amount.bad");
    }
    // Without a seventh field no token type is passed, so in mode "1" the request is refused with
    // "tn.token.type".
    const std::optional<std::string> tokenType =
        fields.size() == 7 ? std::optional<std::string>(fields[6]) : std::nullopt;
    if (const auto refusal = confirmationRefusal(context.data, *source, fields[0], tokenType)) {
        return transferRefusal("ct2", *refusal);
    }
    // The amount is booked unscaled because a "00" account keeps one unit per main unit. For
    // another bank's card, card.account is null, so only the source is debited.
    const auto trace = bookTransfer(context.data, *source, card.account,
                                    {source->number, card.number, *amount, ""}, *amount);
    if (!trace) {
        return transferRefusal("ct2", "tn.balance.insufficient");
    }
    // As in bookedTransferReply, the reference joins source, card, date, trace and amount, and the
    // balance is read after the debit.
    return {200, replyText("ct2", kActionDone, "", {},
                           {markedNumber(source->number + card.number + context.data.businessDate + *trace +
                                         std::to_string(*amount)),
                            newBalanceField(source->balance)})};
}

} // namespace test_bank
