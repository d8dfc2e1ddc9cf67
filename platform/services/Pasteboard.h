#pragma once

#include <optional>
#include <string>

namespace platform {

// The system-wide pasteboard that copy and paste go through. Holds one string at most. One per run,
// main thread only; tests start with an empty one.
class Pasteboard {
public:
    static Pasteboard& generalPasteboard();
    // Empties the general pasteboard.
    static void resetGeneralPasteboard();

    // The string on the pasteboard, or nothing when none was put there.
    const std::optional<std::string>& string() const { return string_; }
    void setString(std::string text) { string_ = std::move(text); }
    bool hasStrings() const { return string_.has_value(); }

private:
    std::optional<std::string> string_;
};

} // namespace platform
