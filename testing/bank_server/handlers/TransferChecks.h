#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// The trace number the next booked transfer gets.
std::string nextTrace(const BankData& data);

// A refusal of a transfer to another account under `replyCommand`.
BankReply transferRefusal(std::string_view replyCommand, std::string_view key);

} // namespace test_bank
