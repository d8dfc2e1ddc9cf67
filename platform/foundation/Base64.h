#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Decodes Base64 (the standard alphabet, "+" and "/"), skipping every character outside the
// alphabet: line breaks, blanks and stray characters do not stop it. The data ends at the first "=";
// the closing "=" may be missing. Nothing when the letters do not make whole bytes (one letter over a
// group of four) or when more letters follow the padding.
std::optional<std::vector<unsigned char>> base64DecodeSkippingOthers(std::string_view text);

} // namespace platform
