#pragma once

#include <cstddef>

// The most characters the cheque forms' fields take while typed: a cheque's number and the account's
// password.
inline constexpr std::size_t kChequeNumberMaxLength = 10;
inline constexpr std::size_t kChequePasswordMaxLength = 4;
