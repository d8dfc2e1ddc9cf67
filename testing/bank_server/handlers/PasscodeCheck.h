#pragma once

#include "testing/bank_server/BankRecords.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandContext.h"

#include <string_view>

namespace test_bank {

// How many wrong passcodes in a row lock a customer's passcode.
inline constexpr int kWrongPasscodesBeforeLock = 3;

enum class PasscodeCheck { Accepted, Wrong, Locked };

// Checks a passcode that a customer typed ("lgn", "save", "cpw", "mssplgna" share one count). A locked
// passcode is refused whatever is typed. A right passcode clears the count; a wrong one adds to it, and
// the third wrong one in a row locks the passcode and already answers Locked. Only a passcode reset
// ("rstfin") unlocks it.
PasscodeCheck checkPasscode(Customer& customer, std::string_view passcode);

// The reply to a login by passcode (one field): "OK", or "password.wrong" / "password.locked" with
// `refusalStatus`; a request without exactly one field or from an unknown customer is not understood.
BankReply passcodeLoginReply(const CommandContext& context, int refusalStatus);

// Whether the text can be a full mobile number with its country code: 8 to 15 ASCII digits.
bool isMobileNumber(std::string_view text);

} // namespace test_bank
