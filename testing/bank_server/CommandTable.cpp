#include "testing/bank_server/CommandTable.h"

#include <algorithm>

namespace test_bank {

namespace {

bool opensLine(const CommandSpec& spec, std::string_view line) {
    if (line.substr(0, spec.word.size()) != spec.word) {
        return false;
    }
    if (line.size() == spec.word.size()) {
        return true;
    }
    const char next = line[spec.word.size()];
    switch (spec.form) {
    case FieldForm::Blanks:
        return next == ' ';
    case FieldForm::Plus:
        return next == '+';
    case FieldForm::FreeText:
        return true;
    }
    return false;
}

std::vector<std::string> splitAfterEach(std::string_view rest, char separator) {
    // `rest` opens with the separator (or is empty): every piece after a separator is one field.
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < rest.size()) {
        const auto next = rest.find(separator, at + 1);
        const auto end = next == std::string_view::npos ? rest.size() : next;
        fields.emplace_back(rest.substr(at + 1, end - at - 1));
        at = end;
    }
    return fields;
}

} // namespace

bool CommandTable::add(CommandSpec spec) {
    const bool taken = std::any_of(specs_.begin(), specs_.end(),
                                   [&](const CommandSpec& existing) { return existing.word == spec.word; });
    if (spec.word.empty() || taken || spec.handler == nullptr) {
        return false;
    }
    specs_.push_back(std::move(spec));
    return true;
}

const CommandSpec* CommandTable::match(std::string_view line) const {
    const CommandSpec* best = nullptr;
    for (const CommandSpec& spec : specs_) {
        if (opensLine(spec, line) && (best == nullptr || spec.word.size() > best->word.size())) {
            best = &spec;
        }
    }
    return best;
}

std::vector<std::string> CommandTable::fieldsOf(const CommandSpec& spec, std::string_view line) {
    const std::string_view rest = line.substr(std::min(spec.word.size(), line.size()));
    switch (spec.form) {
    case FieldForm::Blanks:
        return splitAfterEach(rest, ' ');
    case FieldForm::Plus:
        return splitAfterEach(rest, '+');
    case FieldForm::FreeText:
        if (rest.empty()) {
            return {};
        }
        return {std::string(rest)};
    }
    return {};
}

} // namespace test_bank
