#pragma once

#include <string>
#include <string_view>

// The name of an account's kind in the user's language, from the account's two-digit type code (the
// stored `name` of an account row). The kinds have keys of their own in the string tables
// ("account.kind." and the code): the bare two-digit keys already name the currencies' fractional
// units. A code without a name shows as itself.
std::string BKAccountKindName(std::string_view typeCode);
