#pragma once

#include <string_view>

// This bank among the banks, as numbers name it: the three digits after the check digits of its IBANs,
// and the first six digits of every card it issues (also the key of its name in the string tables).
inline constexpr std::string_view kBKOwnBankCode = "047";
inline constexpr std::string_view kBKOwnCardPrefix = "604555";
