/*
 * Keeps the registered commands in the order they were added and finds the one that opens a
 * request line. match tries every entry through opensLine and keeps the longest word, and fieldsOf
 * then cuts the rest of the line by that entry's form. add refuses empty or repeated words and
 * null handlers, so no two entries share a word.
 */
#include "testing/bank_server/CommandTable.h"

#include <algorithm>

namespace test_bank {

namespace {

// For Blanks, "vrs" opens "vrs" and "vrs 5.96" but not "vrsx". For FreeText, any character may
// follow the word.
bool opensLine(const CommandEntry& entry, std::string_view line) {
    if (line.substr(0, entry.word.size()) != entry.word) {
        return false;
    }
    if (line.size() == entry.word.size()) {
        return true;
    }
    const char next = line[entry.word.size()];
    switch (entry.form) {
    case FieldForm::Blanks:
        return next == ' ';
    case FieldForm::Plus:
        return next == '+';
    case FieldForm::FreeText:
        return true;
    }
    // Reached only for a form value outside the enum.
    return false;
}

std::vector<std::string> splitAfterEach(std::string_view rest, char separator) {
    // `rest` opens with the separator (or is empty): every piece after a separator is one field.
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < rest.size()) {
        // The search starts at at + 1 so the separator at `at` is skipped. " a  b" gives "a", "",
        // "b", and a trailing separator adds an empty field: " a " gives "a", "".
        const auto next = rest.find(separator, at + 1);
        const auto end = next == std::string_view::npos ? rest.size() : next;
        fields.emplace_back(rest.substr(at + 1, end - at - 1));
        at = end;
    }
    return fields;
}

} // namespace

bool CommandTable::add(CommandEntry entry) {
    const bool taken = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const CommandEntry& existing) { return existing.word == entry.word; });
    if (entry.word.empty() || taken || entry.handler == nullptr) {
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

const CommandEntry* CommandTable::match(std::string_view line) const {
    const CommandEntry* best = nullptr;
    for (const CommandEntry& entry : entries_) {
        // Two different words of equal length cannot both open one line, so the strict ">" only
        // ever picks the longer of nested words.
        if (opensLine(entry, line) && (best == nullptr || entry.word.size() > best->word.size())) {
            best = &entry;
        }
    }
    return best;
}

std::vector<std::string> CommandTable::fieldsOf(const CommandEntry& entry, std::string_view line) {
    // The min keeps a line shorter than the word from throwing. After match, rest is empty or
    // opens with the form's separator.
    const std::string_view rest = line.substr(std::min(entry.word.size(), line.size()));
    switch (entry.form) {
    case FieldForm::Blanks:
        return splitAfterEach(rest, ' ');
    case FieldForm::Plus:
        return splitAfterEach(rest, '+');
    case FieldForm::FreeText:
        // An empty rest yields no field rather than one empty field.
        if (rest.empty()) {
            return {};
        }
        return {std::string(rest)};
    }
    return {};
}

} // namespace test_bank
