#pragma once

#include "testing/bank_server/CommandContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// How a command's fields follow its word in the request.
enum class FieldForm {
    Blanks,   // "msg=vrs 5.96": each field after a blank
    Plus,     // "msg=rstfin+a+b": each field after a "+", no blank
    FreeText, // "msg=reset+My phone": everything after the word is one field, blanks included
};

// Whether the request ends with "|" and the application version.
enum class VersionSuffix { Required, Absent };

// Who may send the command: a registered customer (mobile number and user code must match, otherwise
// the reply is "session.invalid"), or anyone (registration and its kin, sent before a user code exists).
enum class Caller { Customer, Anyone };

// One command the bank knows: its word, the form of its request, who may send it and who answers it.
struct CommandEntry {
    std::string word;
    FieldForm form = FieldForm::Blanks;
    VersionSuffix version = VersionSuffix::Required;
    Caller caller = Caller::Customer;
    CommandHandler handler = nullptr;
};

// The commands the bank answers, looked up by their word. Built once before the bank starts; read-only
// while it serves.
class CommandTable {
public:
    // Adds a command; false (and nothing added) when its word is empty, already taken, or it has no
    // handler.
    bool add(CommandEntry entry);

    // The command whose word opens `line` (the message before any "|"), followed by the end of the line
    // or by the separator its form expects. When several words fit, the longest wins. Null when none.
    const CommandEntry* match(std::string_view line) const;

    // The fields of `line` for a command that match() returned, split by its form.
    static std::vector<std::string> fieldsOf(const CommandEntry& entry, std::string_view line);

private:
    std::vector<CommandEntry> entries_;
};

// The table of every command the test bank knows, with its handler.
CommandTable standardCommands();

} // namespace test_bank
