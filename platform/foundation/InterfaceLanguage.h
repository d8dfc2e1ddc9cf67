#pragma once

#include <string>

namespace platform {

// The language the application shows itself in ("fa", "en"), which the platform's own sheets inside
// it (the share sheet, the message composer) follow: they speak it and set their text from its
// side. The application sets it whenever its language is chosen or read; "en" until then. Safe from
// any thread.
void setInterfaceLanguage(std::string languageCode);
std::string interfaceLanguage();
// Whether the language is written from right to left (Persian, Arabic, Hebrew, Urdu).
bool interfaceIsRightToLeft();
// Back to "en" (tests).
void resetInterfaceLanguage();

} // namespace platform
