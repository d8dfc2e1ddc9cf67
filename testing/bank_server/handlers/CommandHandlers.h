#pragma once

#include "testing/bank_server/CommandContext.h"

// One handler per command word, each in its own file beside this header and listed in
// StandardCommands.cpp with the form of its request.

namespace test_bank {

// "vrs CURRENT_VERSION": tells the client whether a newer version than the one it runs is offered.
BankReply handleCheckVersion(const CommandContext& context);

// "lgt": acknowledges a logout.
BankReply handleLogout(const CommandContext& context);

} // namespace test_bank
