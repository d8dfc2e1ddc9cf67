#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of an account's password.
inline constexpr std::size_t kBKAccountPasswordLength = 4;

// The password of an account a form pays or asks from: empty gives `missingKey` (a form that also takes a
// token asks for either), any length other than kBKAccountPasswordLength (UTF-16 units)
// "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"; "" when it passes. Localised.
std::string
BKAccountPasswordFailure(std::string_view password,
                         std::string_view missingKey = "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
