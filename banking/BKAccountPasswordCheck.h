#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of an account's password.
inline constexpr std::size_t kBKAccountPasswordLength = 4;

// The password of an account a form pays or asks from: empty gives
// "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD", any length other than four (UTF-16 units)
// "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"; "" when it passes.
std::string BKAccountPasswordFailure(std::string_view password);
