#pragma once

#include "testing/bank_server/BankData.h"
#include "testing/bank_server/BankReply.h"
#include "testing/bank_server/CommandTable.h"

#include <string_view>

namespace test_bank {

// Answers one request body the way the bank does, without any network:
// - a body that is not "mobile=M&user=U&msg=...", or a command whose fields or version do not have the
//   form it expects, gets "rcvmsgincorrect";
// - a command for customers from an unknown mobile number or a wrong user code gets "session.invalid";
// - a command word the bank does not know gets "CCC1noservice" (its first three characters, a refusal);
// - every other request gets its handler's reply; each money order it booked is in data.bookings under
//   the request's command word. A money order refused with a key its list lacks (MoneyOrders.h) gets
//   status 500 and a text that says so instead (heldToRefusalKeys).
// The caller serialises calls that share `data`. Never throws for any input bytes.
BankReply answerRequest(const CommandTable& commands, BankData& data, std::string_view body);

} // namespace test_bank
