#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"

#include <cstdint>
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

// A refusal of a transfer to another account under `replyCommand`.
BankReply transferRefusal(std::string_view replyCommand, std::string_view key);

} // namespace test_bank
