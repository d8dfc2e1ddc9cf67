/*
 * Expands %-sequences in one left-to-right pass over the template, copying every other byte
 * unchanged.
 */
#include "platform/foundation/Format.h"

#include "platform/foundation/Text.h"

namespace platform {

namespace {

// Positions beyond this are treated as missing; it also bounds the digits read.
constexpr std::size_t kMaxPosition = 9999;

} // namespace

std::string formatTemplate(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string out;
    out.reserve(format.size());
    // Index of the next argument for %@ and %d; positional sequences neither read nor advance it.
    std::size_t nextSequential = 0;

    const auto argumentText = [&](std::size_t index) -> std::string_view {
        return index < arguments.size() ? std::string_view(arguments[index].text()) : std::string_view();
    };

    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            ++i;
            continue;
        }
        const char next = format[i + 1];
        if (next == '%') {
            out += '%';
            i += 2;
            continue;
        }
        if (next == '@' || next == 'd') {
            out.append(argumentText(nextSequential++));
            i += 2;
            continue;
        }
        // A leading '0' is excluded, so position is at least 1 and position - 1 cannot wrap.
        if (isAsciiDigit(next) && next != '0') {
            // Positional: "%n$@" or "%n$d".
            std::size_t j = i + 1;
            std::size_t position = 0;
            // Reading stops once position exceeds kMaxPosition: "%12345$@" reaches 12345, fails
            // the check below, and its '%' and digits are then copied literally.
            while (j < format.size() && isAsciiDigit(format[j]) && position <= kMaxPosition) {
                position = position * 10 + static_cast<std::size_t>(format[j] - '0');
                ++j;
            }
            if (position <= kMaxPosition && j + 1 < format.size() && format[j] == '$' &&
                (format[j + 1] == '@' || format[j + 1] == 'd')) {
                out.append(argumentText(position - 1));
                i = j + 2;
                continue;
            }
        }
        // An unknown or malformed sequence keeps its '%'; the characters after it are copied by
        // the following iterations.
        out += '%';
        ++i;
    }
    return out;
}

} // namespace platform
