#pragma once

#include <cstddef>

// The layout of the account inquiry's reply, which every transfer to another account of the bank
// reads: three fields, of which field 0 decodes to the code digit and the 13-digit destination, then
// the amount.
inline constexpr std::size_t kAccountInquiryReplyFields = 3;
inline constexpr std::size_t kAccountInquiryReplyAmountStart = 14;
