#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace test_bank {

namespace {

// The accounts that transfers to the number (the customer's mobile with its country code) reach, in
// listed order.
std::vector<Account*> mobileReceivingAccountsOf(BankData& data, std::string_view mobile) {
    std::vector<Account*> accounts;
    for (const MobileReceivingAccount& receiving : data.mobileReceivingAccounts) {
        if (!mobile.empty() && receiving.mobile == mobile) {
            accounts.push_back(data.findAccount(receiving.accountNumber));
        }
    }
    return accounts;
}

// The number an inquiry carries: "+" and the mobile with its country code; "" for any other form.
std::string_view inquiredMobileOf(std::string_view number) {
    return number.starts_with('+') ? number.substr(1) : std::string_view();
}

// The number an order carries: as the inquiry's reply named it (no "+"), or as the inquiry carried it.
std::string_view orderedMobileOf(std::string_view number) {
    return number.starts_with('+') ? number.substr(1) : number;
}

const MobileTransferToken* mobileTransferTokenOf(const BankData& data, const std::string& mobile) {
    const auto found = std::find_if(data.mobileTransferTokens.begin(), data.mobileTransferTokens.end(),
                                    [&](const MobileTransferToken& token) { return token.mobile == mobile; });
    return found == data.mobileTransferTokens.end() ? nullptr : &*found;
}

// The refusal key when the password (and token type) do not confirm the sender's transfer to a mobile
// number: a customer with a token record confirms with a token of one of its types, any other with the
// source account's password and no token type.
std::optional<std::string> mobileConfirmationRefusal(const BankData& data, const Customer& sender,
                                                     const Account& source, const std::string& password,
                                                     const std::optional<std::string>& tokenType) {
    const MobileTransferToken* token = mobileTransferTokenOf(data, sender.mobile);
    if (token == nullptr) {
        if (tokenType) {
            return "tn.token.type";
        }
        return password == source.password ? std::nullopt : std::optional<std::string>("acc.wrongpassword");
    }
    if (!tokenType || std::find(token->tokenTypes.begin(), token->tokenTypes.end(), *tokenType) ==
                          token->tokenTypes.end()) {
        return "tn.token.type";
    }
    return password == token->tokenPassword ? std::nullopt : std::optional<std::string>("tn.token.wrong");
}

std::string joinedTokenTypes(const std::vector<std::string>& types) {
    std::string joined;
    for (const auto& type : types) {
        joined += (joined.empty() ? "" : ",") + type;
    }
    return joined;
}

// The eleven digits between the trace and the amount of a result: the number (with its country code,
// "98") in its domestic form.
std::string domesticFormOf(std::string_view mobile) {
    return "0" + std::string(mobile.substr(2));
}

} // namespace

// Moves no money: names the number's owner and the owner's accounts that the transfer may reach, and
// says whether the sender confirms with a token.
BankReply handleTransferToMobileInquiry(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& code = fields[0];
    const Account* source = ownAccountWithCode(context.data, *context.customer, code);
    if (source == nullptr) {
        return transferRefusal("tm1", "acc.unknown");
    }
    const std::string_view mobile = inquiredMobileOf(fields[1]);
    const auto receiving = mobileReceivingAccountsOf(context.data, mobile);
    const Customer* owner = receiving.empty() ? nullptr : context.data.findCustomer(mobile);
    if (owner == nullptr) {
        return transferRefusal("tm1", "tm.mobile.unknown");
    }
    if (source->currencyCode() != "00") {
        return transferRefusal("tm1", "tn.currency.mismatch");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return transferRefusal("tm1", "tn.amount.bad");
    }
    std::vector<std::string> reply = {code, markedNumber(std::string(mobile)),
                                      markedNumber(std::to_string(*amount)), owner->name};
    for (const Account* account : receiving) {
        reply.push_back(markedNumber(account->number));
    }
    const MobileTransferToken* token = mobileTransferTokenOf(context.data, context.customer->mobile);
    reply.push_back(token == nullptr ? "0" : "1");
    reply.push_back(token == nullptr ? "-" : joinedTokenTypes(token->tokenTypes));
    return {200, replyText("tm1", kActionDone, "", {}, reply)};
}

// Checks the transfer again and its confirmation, then books it from the sender's account to the chosen
// account of the number's owner; the result names both accounts, the number in its domestic form and
// the source's new balance.
BankReply handleTransferToMobileOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    if ((fields.size() != 6 && fields.size() != 7) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    Account* source = ownAccountWithCode(context.data, *context.customer, fields[1]);
    if (source == nullptr) {
        return transferRefusal("tm2", "acc.unknown");
    }
    const std::string_view mobile = orderedMobileOf(fields[4]);
    const auto receiving = mobileReceivingAccountsOf(context.data, mobile);
    if (receiving.empty()) {
        return transferRefusal("tm2", "tm.mobile.unknown");
    }
    const auto destination = std::find_if(receiving.begin(), receiving.end(), [&](const Account* account) {
        return account->number == fields[2];
    });
    if (destination == receiving.end()) {
        return transferRefusal("tm2", "tm.dest.unknown");
    }
    if (source->currencyCode() != "00") {
        return transferRefusal("tm2", "tn.currency.mismatch");
    }
    const auto amount = transferAmountOf(fields[3]);
    if (!amount) {
        return transferRefusal("tm2", "tn.amount.bad");
    }
    const std::optional<std::string> tokenType =
        fields.size() == 7 ? std::optional<std::string>(fields[6]) : std::nullopt;
    if (const auto refusal =
            mobileConfirmationRefusal(context.data, *context.customer, *source, fields[0], tokenType)) {
        return transferRefusal("tm2", *refusal);
    }
    const auto trace = bookTransfer(context.data, *source, *destination,
                                    {source->number, (*destination)->number, *amount, ""}, *amount);
    if (!trace) {
        return transferRefusal("tm2", "tn.balance.insufficient");
    }
    return {200, replyText("tm2", kActionDone, "", {},
                           {markedNumber(source->number + (*destination)->number + context.data.businessDate +
                                         *trace + domesticFormOf(mobile) + std::to_string(*amount)),
                            newBalanceField(source->balance)})};
}

} // namespace test_bank
