/*
 * Builds reply texts for the test bank. replyCommandOf makes the three-character command that
 * opens a reply, and replyText adds the action code, the key, the "~"-ended parameters and the
 * "|"-ended fields. It removes separator characters from each copied value first.
 */
#include "testing/bank_server/BankReply.h"

namespace test_bank {

namespace {

// Copies only the characters of value that are not in separators, so "a~b|c" with "~|" appends
// "abc".
void appendWithout(std::string& out, std::string_view value, std::string_view separators) {
    for (char c : value) {
        if (separators.find(c) == std::string_view::npos) {
            out.push_back(c);
        }
    }
}

} // namespace

std::string replyCommandOf(std::string_view commandWord) {
    std::string command(commandWord.substr(0, 3));
    // Pads a short word and keeps only the first three characters of a longer one: "ab" gives
    // "ab_", "" gives "___", "reset" gives "res".
    command.resize(3, '_');
    return command;
}

std::string replyText(std::string_view replyCommand, char actionCode, std::string_view key,
                      const std::vector<std::string>& parameters, const std::vector<std::string>& fields) {
    std::string text(replyCommand);
    text.push_back(actionCode);
    // The key loses "~" and "|" like a parameter does.
    appendWithout(text, key, "~|");
    if (!parameters.empty()) {
        text.push_back('~');
    }
    for (const std::string& parameter : parameters) {
        appendWithout(text, parameter, "~|");
        text.push_back('~');
    }
    // The "|" opens the field part even when fields is empty, so key "k" with parameter "P1" ends
    // "k~P1~|".
    if (!parameters.empty() || !fields.empty()) {
        text.push_back('|');
    }
    for (const std::string& field : fields) {
        appendWithout(text, field, "|");
        text.push_back('|');
    }
    return text;
}

} // namespace test_bank
