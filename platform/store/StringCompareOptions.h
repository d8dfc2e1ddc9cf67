#pragma once

namespace platform {

// How a string comparison treats letters: CaseInsensitive ("[c]") compares case-folded text;
// DiacriticInsensitive ("[d]") compares text with its nonspacing marks removed after canonical
// decomposition, so "é" counts as "e" while distinct letters such as "ي" and "ی" stay distinct.
enum class StringCompareOptions : unsigned {
    None = 0,
    CaseInsensitive = 1,
    DiacriticInsensitive = 2,
};

constexpr StringCompareOptions operator|(StringCompareOptions a, StringCompareOptions b) {
    return static_cast<StringCompareOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool hasOption(StringCompareOptions options, StringCompareOptions option) {
    return (static_cast<unsigned>(options) & static_cast<unsigned>(option)) != 0;
}

} // namespace platform
