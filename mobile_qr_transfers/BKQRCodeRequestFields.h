#pragma once

#include <string>

// How the QR transfer commands write their optional and confirming fields.

// An empty identifier is sent as "-", which the server reads as none.
inline std::string orDash(const std::string& text) {
    return text.empty() ? std::string("-") : text;
}

// The account password, or the token password in its place when no account password is given (even
// when the token password is empty too).
inline std::string password(const std::string& accountPassword, const std::string& tokenPassword) {
    return accountPassword.empty() ? tokenPassword : accountPassword;
}
