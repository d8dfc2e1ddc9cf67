/*
 * Holds the checks and the booking that the transfer handlers share. A handler validates a request
 * with checkTransferOrder, checkSourceCard or checkCardDestination, and each returns either the
 * checked object or a finished refusal from transferRefusal. bookTransfer then debits through
 * BankData::debitOrder, credits a destination of the bank's own and appends to
 * data.bookedTransfers. nextTrace and repeatMarker both read that vector, so traces and repeat
 * markers depend on the transfers booked before. Only checkTransferOrder scales amounts into the
 * smallest unit; the card paths pass amounts on unscaled.
 */
#include "testing/bank_server/handlers/TransferChecks.h"

#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"

#include <algorithm>

namespace test_bank {

namespace {

// In mode "2", a password of exactly this length is treated as a token password, not as the
// account password.
constexpr std::size_t kTokenPasswordLength = 6;
constexpr std::size_t kTraceDigits = 4;
// Trace numbers of the booked transfers count from here, four digits each.
constexpr std::size_t kFirstTrace = 7001;

// Up to 15 digits fit an int64 with room for any balance it is added to.
constexpr std::size_t kLongestAmount = 15;

// Requires 1 to 15 digits with at least one that is not '0'. For example, "000" fails and "007"
// passes, later parsing to 7. The limit of 15 keeps std::stoll in range.
bool isTransferAmount(std::string_view text) {
    return !text.empty() && text.size() <= kLongestAmount &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// How many of the smallest unit make one main unit of the currency: balances are kept in the smallest
// unit, transfer amounts come in main units.
std::int64_t smallestUnitsPerUnit(std::string_view currencyCode) {
    // A "00" balance is kept in main units, so amounts move one for one. The account-to-card
    // handlers rely on this when they book the typed amount directly.
    if (currencyCode == "00") {
        return 1;
    }
    // The Kuwaiti dinar has three decimals; the other foreign currencies of the data set two.
    return currencyCode == "17" ? 1000 : 100;
}

} // namespace

std::string newBalanceField(std::int64_t balance) {
    return (balance < 0 ? "-" : "+") + markedNumber(digitsOf(balance));
}

std::string nextTrace(const BankData& data) {
    // The trace is 7001 plus the number of transfers already booked, wrapped at 10000 and
    // zero-padded. With none booked it is "7001", with 2999 booked it is "0000", and with 3000
    // booked it is "0001".
    std::string trace = std::to_string((kFirstTrace + data.bookedTransfers.size()) % 10000);
    return std::string(kTraceDigits - trace.size(), '0') + trace;
}

std::optional<std::string> bookTransfer(BankData& data, Account& source, Account* destination,
                                        BookedTransfer record, std::int64_t units,
                                        std::string_view fundingCard) {
    // When the balance falls short, nothing further happens here: no credit, no trace and no
    // record.
    if (!data.debitOrder(source, units, kTransferMovementCode, fundingCard)) {
        return std::nullopt;
    }
    // A null destination means another bank's card, so the money leaves the source and is credited
    // nowhere in this data.
    if (destination != nullptr) {
        destination->balance += units;
    }
    // The trace must be taken before push_back, because it reads bookedTransfers.size(). That is
    // why the first transfer gets "7001"; pushing first would skip that number.
    record.trace = nextTrace(data);
    data.traceLastOrder(record.trace);
    data.bookedTransfers.push_back(record);
    return record.trace;
}

BankReply bookedTransferReply(std::string_view replyCommand, BankData& data, const TransferOrder& order) {
    // The record keeps the amount in main units, while movedUnits is what leaves the balance. For
    // example, 5 under code "17" records 5 and moves 5000. The destination is never null here,
    // because checkTransferOrder only returns existing accounts.
    const auto trace =
        bookTransfer(data, *order.source, order.destination,
                     {order.source->number, order.destination->number, order.amount, ""}, order.movedUnits);
    if (!trace) {
        return transferRefusal(replyCommand, "tn.balance.insufficient");
    }
    // The balance is read after the debit.
    return {200, replyText(replyCommand, kActionDone, "", {},
                           {markedNumber(order.source->number + order.destination->number +
                                         data.businessDate + *trace + std::to_string(order.amount)),
                            newBalanceField(order.source->balance)})};
}

std::optional<std::int64_t> transferAmountOf(std::string_view amount) {
    if (!isTransferAmount(amount)) {
        return std::nullopt;
    }
    return std::stoll(std::string(amount));
}

CardDestinationOrRefusal checkCardDestination(const BankData& data, std::string_view replyCommand,
                                              std::string_view number) {
    if (!isValidCardNumber(number)) {
        return transferRefusal(replyCommand, "ct.card.badnumber");
    }
    // The bank's own cards are looked up first. They are refused only when blocked, never as
    // credit cards. An owner missing from the customers gives an empty name, not a refusal.
    if (const Card* card = data.findCard(number)) {
        if (card->blocked) {
            return transferRefusal(replyCommand, "card.blocked");
        }
        const Customer* owner = data.findCustomer(card->ownerMobile);
        // The const_cast returns a mutable Account so that a later bookTransfer can credit it;
        // nothing is changed here.
        return CardDestination{card->number, owner == nullptr ? std::string() : owner->name,
                               const_cast<BankData&>(data).findAccount(card->accountNumber)};
    }
    const OtherBankCard* other = data.findOtherBankCard(number);
    if (other == nullptr) {
        return transferRefusal(replyCommand, "ct.card.unknown");
    }
    if (other->isCreditCard()) {
        return transferRefusal(replyCommand, "ct.card.credit");
    }
    return CardDestination{other->number, other->ownerName, nullptr};
}

std::string repeatMarker(const BankData& data, const std::string& sourceNumber,
                         const std::string& destinationNumber, std::int64_t amount) {
    const auto& booked = data.bookedTransfers;
    // The search runs from the newest booking back, so the latest matching trace is the one
    // reported.
    const auto same = std::find_if(booked.rbegin(), booked.rend(), [&](const BookedTransfer& transfer) {
        return transfer.sourceNumber == sourceNumber && transfer.destinationNumber == destinationNumber &&
               transfer.amount == amount;
    });
    return same == booked.rend() ? "0" : "1" + markedNumber(same->trace);
}

SourceCardOrRefusal checkSourceCard(const CommandContext& context, std::string_view replyCommand,
                                    std::string_view number) {
    Card* card = context.data.findCard(number);
    // context.customer must already be checked for null. A card of another customer gets the same
    // key as an unknown number.
    if (card == nullptr || card->ownerMobile != context.customer->mobile) {
        return transferRefusal(replyCommand, "ct.source.unknown");
    }
    if (card->blocked) {
        return transferRefusal(replyCommand, "card.blocked");
    }
    return card;
}

std::vector<std::string> confirmationFields(const BankData& data, const std::string& sourceNumber,
                                            const std::string& destinationNumber, std::int64_t amount) {
    const TransferConfirmation* confirmation = data.transferConfirmationOf(sourceNumber);
    // Without a confirmation record, even the repeat marker is left out. In mode "1", types "a"
    // and "b" are joined as "a,b".
    if (confirmation == nullptr) {
        return {};
    }
    std::vector<std::string> fields = {confirmation->mode,
                                       repeatMarker(data, sourceNumber, destinationNumber, amount)};
    if (confirmation->mode == "1") {
        std::string joined;
        for (const std::string& type : confirmation->tokenTypes) {
            joined += (joined.empty() ? "" : ",") + type;
        }
        fields.push_back(joined);
    }
    return fields;
}

std::optional<std::string> confirmationRefusal(const BankData& data, const Account& source,
                                               const std::string& password,
                                               const std::optional<std::string>& tokenType) {
    const TransferConfirmation* confirmation = data.transferConfirmationOf(source.number);
    const std::string mode = confirmation == nullptr ? "0" : confirmation->mode;
    // Mode "2" decides by length alone: a six-character password takes the token path, and any
    // other length takes the account-password path.
    const bool byToken = mode == "1" || (mode == "2" && password.size() == kTokenPasswordLength);
    if (!byToken) {
        // A token type sent when no token is in use is refused. This also covers mode "2" with a
        // password that is not six characters.
        if (tokenType) {
            return "tn.token.type";
        }
        return password == source.password ? std::nullopt : std::optional<std::string>("acc.wrongpassword");
    }
    // byToken holds only for modes "1" and "2", which need a record, so confirmation is non-null
    // here.
    const auto& types = confirmation->tokenTypes;
    // When a token type is given, it must be one of the record's types. When none is given, mode
    // "2" accepts and mode "1" refuses.
    const bool typeAccepted =
        tokenType ? std::find(types.begin(), types.end(), *tokenType) != types.end() : mode == "2";
    if (!typeAccepted) {
        return "tn.token.type";
    }
    return password == confirmation->tokenPassword ? std::nullopt
                                                   : std::optional<std::string>("tn.token.wrong");
}

BankReply transferRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

TransferOrderOrRefusal checkTransferOrder(const CommandContext& context, std::string_view replyCommand,
                                          std::string_view accountCode, std::string_view destination,
                                          std::string_view amount) {
    // The checks stop at the first failure. Because ownership is checked before length, a code the
    // customer lacks is "acc.unknown" whatever its length.
    Account* source = ownAccountWithCode(context.data, *context.customer, accountCode);
    if (source == nullptr) {
        return transferRefusal(replyCommand, "acc.unknown");
    }
    if (accountCode.size() != 2) {
        return transferRefusal(replyCommand, "tn.source.notallowed");
    }
    if (!hasValidCheckDigit(destination)) {
        return transferRefusal(replyCommand, "tn.dest.badnumber");
    }
    Account* target = context.data.findAccount(destination);
    if (target == nullptr) {
        return transferRefusal(replyCommand, "tn.dest.unknown");
    }
    if (target == source) {
        return transferRefusal(replyCommand, "tn.dest.same");
    }
    if (target->currencyCode() != source->currencyCode()) {
        return transferRefusal(replyCommand, "tn.currency.mismatch");
    }
    if (!isTransferAmount(amount)) {
        return transferRefusal(replyCommand, "tn.amount.bad");
    }
    // The factor is 1, 100 or 1000, and 15 digits times 1000 stays below 10^18, within int64.
    const std::int64_t units = std::stoll(std::string(amount));
    return TransferOrder{source,
                         target,
                         units,
                         units * smallestUnitsPerUnit(source->currencyCode()),
                         std::string(accountCode.substr(0, 1)),
                         std::string(accountCode.substr(1))};
}

} // namespace test_bank
