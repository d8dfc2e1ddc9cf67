#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes one diagnostic line to the system log (standard error, which the session's journal
// keeps). Never pass request or reply bodies, passcodes, PINs or user codes.
void log(std::string_view line);

// Replaces where log lines go (tests record them); an empty function restores the default.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace platform
