/*
 * Answers the first step of an account-to-card transfer without moving money. It checks, stopping
 * at the first failure: that the code names the customer's account, that the code has two
 * characters, that the card can receive transfers, that the account's currency is "00", and that
 * the amount is valid. The shared helpers in TransferChecks do these checks.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

namespace test_bank {

// Moves no money: names the card's owner and says how the transfer is to be confirmed.
BankReply handleTransferFromAccountToCardInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& code = fields[0];
    const Account* source = ownAccountWithCode(context.data, *context.customer, code);
    if (source == nullptr) {
        return transferRefusal("ct1", "acc.unknown");
    }
    // This comes after the ownership check, so a code the customer lacks reads as "acc.unknown"
    // whatever its length.
    if (code.size() != 2) {
        return transferRefusal("ct1", "tn.source.notallowed");
    }
    const CardDestinationOrRefusal checked = checkCardDestination(context.data, "ct1", fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const CardDestination& card = std::get<CardDestination>(checked);
    // Cards hold rials only.
    if (source->currencyCode() != "00") {
        return transferRefusal("ct1", "tn.currency.mismatch");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return transferRefusal("ct1", "tn.amount.bad");
    }
    // The first field is the code's type letter, followed by one marked number made of the code
    // digit, account number, card number and amount. The owner's name follows, then any
    // confirmation fields.
    std::vector<std::string> reply = {code.substr(0, 1) + markedNumber(code.substr(1) + source->number +
                                                                       card.number + std::to_string(*amount)),
                                      card.ownerName};
    for (std::string& field : confirmationFields(context.data, source->number, card.number, *amount)) {
        reply.push_back(std::move(field));
    }
    return {200, replyText("ct1", kActionDone, "ct1.ok", {}, reply)};
}

} // namespace test_bank
