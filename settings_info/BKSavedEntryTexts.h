#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the saved-entry screens write and read an entry's number, and the words they show for it.

// The most digits each kind takes while typed: card 16, account 13, IBAN 24 (without "IR" and
// blanks), loan 13, bill 18; 0 for a type outside the five.
std::size_t BKSavedEntryMaximumLength(std::int64_t type);

// An IBAN entry whose number holds no IBAN, in the stored form or in one an earlier version wrote
// (BKIBANEntryInStoredForm): the list purges it.
bool BKIsInvalidIBANEntry(std::int64_t type, std::string_view number);

// The number as the list shows it (a 16-digit card in groups of four joined by "-", a stored IBAN as
// printed, BKIBAN::groupedText, an invalid IBAN as "APPLICATION_UI_INVALIDDATA", anything else as
// stored), in the current language.
std::string BKSavedEntryListNumber(std::int64_t type, std::string_view number);

// The caption under the number: the kind's word, and the name after two blanks when the entry has
// one; empty for a type outside the five.
std::string BKSavedEntryListCaption(std::int64_t type, const std::optional<std::string>& name);
