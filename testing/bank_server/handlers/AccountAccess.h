#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace test_bank {

// An account that a request may use, or the reply that refuses the request.
using AccountOrRefusal = std::variant<Account*, BankReply>;

// The sender's account that the client names by its account code (see AccountListReply.h), if the
// password is that account's: "acc.unknown" for a code that names none of the sender's accounts,
// "acc.wrongpassword" for a wrong password, each as a refusal under `replyCommand`.
AccountOrRefusal accountByCode(const CommandContext& context, std::string_view replyCommand,
                               std::string_view accountCode, std::string_view password);

// The same for an account named by its 13-digit number; the password is checked only when
// `checkPassword` is set (commands that carry none).
AccountOrRefusal accountByNumber(const CommandContext& context, std::string_view replyCommand,
                                 std::string_view number, std::string_view password, bool checkPassword);

// "+" for a positive amount, "-" for a negative one, "" for zero.
std::string signOf(std::int64_t amount);
// The decimal digits of the amount's size, without sign.
std::string digitsOf(std::int64_t amount);
// An amount as the client reads a signed amount field: its sign, then its size as a marked packed number.
std::string signedMarkedNumber(std::int64_t amount);
// ASCII digits as a marked packed number (the caller passes digits only).
std::string markedNumber(std::string_view digits);
// A card as receipts show it: the issuer's six digits, which name its bank, then the last four.
std::string maskedCardField(std::string_view card);

} // namespace test_bank
