#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace test_bank {

// The bank sends numbers in data fields as characters whose codes are pairs of decimal digits: "05"
// becomes the character with code 5, "12" the one with code 12. Characters are written as UTF-8 (codes
// below 100 are one byte each). The client turns them back into digits.

// Packs an even number of ASCII digits, two per character; nullopt for an odd count or a non-digit.
std::optional<std::string> packDigitPairs(std::string_view digits);

// Packs any number of ASCII digits behind a marker that tells the client their count: "u" for an even
// count, "p" for an odd one (then a "0" is put in front before packing and the client drops it again).
// nullopt for a non-digit.
std::optional<std::string> packMarkedDigitPairs(std::string_view digits);

} // namespace test_bank
