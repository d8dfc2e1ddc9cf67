#pragma once

#include "testing/bank_server/BankData.h"
#include "testing/bank_server/BankReply.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// What a command handler gets for one request. The bank holds its lock for the whole call, so the
// handler may read and change `data` freely; the references live only during the call.
struct CommandContext {
    BankData& data;
    // The customer who sent the request; null only when the command is open to anyone and the mobile
    // number and user code match no customer.
    const Customer* customer;
    // The request's "mobile" and "user" pairs as sent (commands open to anyone find their sender by the
    // mobile number).
    std::string_view mobile;
    std::string_view userCode;
    // The command word as registered ("vrs", "reset+").
    std::string_view commandWord;
    // The request fields in the order sent, already split by the command's form.
    const std::vector<std::string>& fields;
    // The application version after "|", or "" for commands sent without one.
    std::string_view version;
};

// Answers one request. Handlers never throw for bad input: a request they cannot use gets a reply
// (usually kRequestIncorrect).
using CommandHandler = BankReply (*)(const CommandContext&);

} // namespace test_bank
