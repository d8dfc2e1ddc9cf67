#pragma once

#include <string>
#include <string_view>

// The checks of a form that sends a mobile number of this country as "09" and nine digits (the cardless
// withdrawal, the top-up). Lengths count UTF-16 units.

// The mobile number as it is sent: every blank (blanks and tabs of any script) removed and every "+98"
// turned into "0".
std::string BKLocalMobileNumber(std::string_view mobile);

// A mobile number of this country as the bank writes it ("98", then "9" and nine digits, with or without a
// "+" before) in the form she types it: "0" and the ten digits after the "98". Any other text comes back
// as it is.
std::string BKLocalMobileNumberOfBanksForm(std::string_view number);

// The localised text of the first failed rule on BKLocalMobileNumber of `mobile` ("" when all pass): empty
// (a number typed empty fails as empty), a length other than 11, a start other than "09".
std::string BKLocalMobileNumberFailure(std::string_view mobile);
