#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The password length both lost-card steps take, for the account and for the card.
inline constexpr std::size_t kBKLostCardPasswordLength = 4;

// The failed rule of a password field of the lost-card steps, localised, "" when it passes: an empty
// password gives `emptyKey`, one of another length than kBKLostCardPasswordLength (UTF-16 units)
// gives `wrongLengthKey`.
std::string BKLostCardPasswordFailure(std::string_view password, std::string_view emptyKey,
                                      std::string_view wrongLengthKey);
