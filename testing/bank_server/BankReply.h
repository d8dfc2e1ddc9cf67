#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// What the bank sends back for one request: an HTTP status and the reply text.
struct BankReply {
    int status = 200;
    std::string body;

    bool operator==(const BankReply&) const = default;
};

// Reply texts that stand alone, without command or action code.
inline constexpr std::string_view kSessionInvalid = "session.invalid";
inline constexpr std::string_view kRequestIncorrect = "rcvmsgincorrect";

// The action codes: "0" a result or notice, "1" a refusal.
inline constexpr char kActionDone = '0';
inline constexpr char kActionRefused = '1';

// The three characters that open a reply to `commandWord`: its first three, padded with "_" when the
// word is shorter.
std::string replyCommandOf(std::string_view commandWord);

// A reply in the protocol's shape: the reply command, the action code, the message key, then "~" and each
// parameter followed by "~", and, when there are parameters or fields, "|" and each field followed by
// "|": "vrs0key~P1~P2~|F1|", "lgt0key", "bal0key|F1|". Any "~" or "|" inside a parameter, or "|" inside a
// field, is removed so that the client splits the reply as intended.
std::string replyText(std::string_view replyCommand, char actionCode, std::string_view key,
                      const std::vector<std::string>& parameters = {},
                      const std::vector<std::string>& fields = {});

} // namespace test_bank
