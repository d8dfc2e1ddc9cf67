#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_bank {

// A transfer to another account that passed the checks both of its steps make.
struct TransferOrder {
    Account* source;
    Account* destination;
    // In the currency's main units, as the client words it ("5" dollars).
    std::int64_t amount;
    // The same in the smallest unit that balances are kept in ("500" cents).
    std::int64_t movedUnits;
    // The type letter and code digit of the source's account code.
    std::string sourceLetter;
    std::string sourceCodeDigit;
};

using TransferOrderOrRefusal = std::variant<TransferOrder, BankReply>;

// Checks a transfer from the sender's account with this account code to the 13-digit destination, in
// this order, each refusal a message key under `replyCommand`: "acc.unknown" (not the sender's code),
// "tn.source.notallowed" (an account whose code has no type letter sends no transfers),
// "tn.dest.badnumber" (no valid check digit), "tn.dest.unknown" (no account of the bank),
// "tn.dest.same", "tn.currency.mismatch", "tn.amount.bad" (not 1 to 15 digits, or zero). The amount is
// in the currency's main units (rials, dollars, dinars); the balance is left to the caller.
TransferOrderOrRefusal checkTransferOrder(const CommandContext& context, std::string_view replyCommand,
                                          std::string_view accountCode, std::string_view destination,
                                          std::string_view amount);

// A card that a transfer may reach: one of the bank's (the account it is tied to is credited) or
// another bank's (only its owner is known).
struct CardDestination {
    std::string number;
    std::string ownerName;
    // The bank's own card's account; null for another bank's card.
    Account* account;
};

using CardDestinationOrRefusal = std::variant<CardDestination, BankReply>;

// Checks the destination of a transfer to a card, each refusal under `replyCommand`: "ct.card.badnumber"
// (not 16 digits that pass the Luhn check), "ct.card.unknown" (no card the bank knows of),
// "ct.card.credit" (another bank's credit card), "card.blocked" (an own card blocked as lost).
CardDestinationOrRefusal checkCardDestination(const BankData& data, std::string_view replyCommand,
                                              std::string_view number);

// The customer's own card that a card-to-card transfer comes from, or the refusal under `replyCommand`:
// "ct.source.unknown" (no card of the customer's under that number), "card.blocked".
using SourceCardOrRefusal = std::variant<Card*, BankReply>;
SourceCardOrRefusal checkSourceCard(const CommandContext& context, std::string_view replyCommand,
                                    std::string_view number);

// The repeat marker of an inquiry: "0", or "1" and the trace of the last booked transfer with the same
// source, destination and amount as a marked packed number.
std::string repeatMarker(const BankData& data, const std::string& sourceNumber,
                         const std::string& destinationNumber, std::int64_t amount);

// The amount of a transfer in the currency's main units when it is 1 to 15 digits and not zero.
std::optional<std::int64_t> transferAmountOf(std::string_view amount);

// The fields an inquiry adds about confirming a transfer from the account: none when the data set has no
// confirmation record for it; else the mode, the repeat marker ("0", or "1" and the trace of the last
// booked transfer with the same source, destination and amount as a marked packed number) and, in mode
// "1", the token types joined by ",".
std::vector<std::string> confirmationFields(const BankData& data, const std::string& sourceNumber,
                                            const std::string& destinationNumber, std::int64_t amount);

// Books a transfer when the source's available balance (balance minus held) covers `units` (the
// smallest unit): the source is debited (BankData::debitOrder, which counts the booking for the source
// and for `fundingCard`, the card of a card-to-card transfer), the destination (null: outside the bank)
// credited, and the transfer kept under the record's numbers and amount with the next trace number,
// which is returned. Nothing when the balance is short.
std::optional<std::string> bookTransfer(BankData& data, Account& source, Account* destination,
                                        BookedTransfer record, std::int64_t units,
                                        std::string_view fundingCard = {});

// Books a checked transfer when the source's available balance (balance minus held) covers it: both
// balances move and the transfer is kept with the next trace number (four digits, from 7001). The reply
// under `replyCommand` is "tn.balance.insufficient", or one marked packed number of the source,
// the destination, the bank's date, the trace and the amount, then the source's new balance with its
// sign ("+" for zero too: the client reads the first character as the sign).
BankReply bookedTransferReply(std::string_view replyCommand, BankData& data, const TransferOrder& order);

// The refusal key when the password (and token type) do not confirm a transfer from the account, or
// nothing when they do: by the account's confirmation record (none: mode "0"), mode "0" takes the account
// password and no token type ("tn.token.type", "acc.wrongpassword"), mode "1" a token type it offers and
// the token password, mode "2" either, a six-character password counting as a token
// ("tn.token.type", "tn.token.wrong").
std::optional<std::string> confirmationRefusal(const BankData& data, const Account& source,
                                               const std::string& password,
                                               const std::optional<std::string>& tokenType);

// A transfer reply's new balance: always a sign, "+" for zero too (the client reads the first character as
// the sign), then the size as a marked packed number.
std::string newBalanceField(std::int64_t balance);

// The trace number the next booked transfer gets.
std::string nextTrace(const BankData& data);

// A refusal of a transfer to another account under `replyCommand`.
BankReply transferRefusal(std::string_view replyCommand, std::string_view key);

} // namespace test_bank
