#pragma once

#include <cstddef>
#include <string_view>

// The lengths of the bank's numbers and the prefix of its own cards, defined once for every form,
// check and decoder.

// An account number: 13 digits, the last a check digit (core/BKAccountRules.h).
inline constexpr std::size_t kBKAccountNumberLength = 13;
// A card number: 16 digits.
inline constexpr std::size_t kBKCardNumberLength = 16;
// The first six digits of every card the bank itself issues; also the key of the bank's name in the
// string tables.
inline constexpr std::string_view kBKOwnBankCardPrefix = "604555";
