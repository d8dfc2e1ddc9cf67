#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One value for a format: text, or an integer (which also has its decimal text).
class FormatArgument {
public:
    FormatArgument(std::string_view text) : text_(text) {}
    FormatArgument(const char* text) : text_(text ? text : "") {}
    FormatArgument(const std::string& text) : text_(text) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArgument(T value)
        : text_(std::to_string(value)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The one formatter for texts that come from the string tables or from the server. It knows:
//   "%@"  the next argument's text;         "%n$@"  the n-th argument's text (n from 1);
//   "%d"  the next argument (as its text);  "%n$d"  the n-th argument;
//   "%%"  a single "%".
// Any other "%" sequence is copied as it stands. A missing argument gives "". Arguments are
// inserted as data: their text is never scanned for "%". The output is the template's length plus
// the inserted texts; nothing else can make it grow.
std::string formatTemplate(std::string_view format, std::span<const FormatArgument> arguments);

inline std::string formatTemplate(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return formatTemplate(format, std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

} // namespace platform
