#pragma once

#include "testing/bank_server/CommandContext.h"

// One handler per command word, each in its own file beside this header and listed in
// StandardCommands.cpp with the form of its request.

namespace test_bank {

// "vrs CURRENT_VERSION": tells the client whether a newer version than the one it runs is offered.
BankReply handleCheckVersion(const CommandContext& context);

// "lgt": acknowledges a logout.
BankReply handleLogout(const CommandContext& context);

// "lif": the customer's account list (see AccountListReply.h for its fields).
BankReply handleUpdateAccountInfo(const CommandContext& context);

// "new NUMBER PASSWORD": registers one of the customer's accounts; refused for another's account or a
// wrong password. Replies with the account list.
BankReply handleAddAccount(const CommandContext& context);

// "rmv NUMBER": removes one of the customer's accounts. Replies with the account list.
BankReply handleDeleteAccount(const CommandContext& context);

// "def NUMBER": makes one of the customer's accounts the default. Replies with the account list.
BankReply handleSetDefaultAccount(const CommandContext& context);

} // namespace test_bank
