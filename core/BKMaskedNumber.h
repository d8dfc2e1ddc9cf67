#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A bank number shown with some of its digits hidden, each hidden digit written as an asterisk. It reads
// as the number is printed, left to right, in both languages: the text comes back as one left-to-right
// run (platform::leftToRightRun), so that a Persian line around it neither moves the asterisks to the
// other end of the digits nor takes the digits for Arabic numbers. Pure functions, any thread.

// The digits a card keeps hidden (the first twelve of sixteen) and an account (the first nine of 13).
inline constexpr std::size_t kBKHiddenCardDigits = 12;
inline constexpr std::size_t kBKHiddenAccountDigits = 9;

// Where the hidden digits stand.
enum class BKHiddenDigits {
    // Before the shown ones, a blank between: "************ 5670", "********* 6000".
    FirstThenBlank,
    // Before the shown ones, joined to them: "*********6000".
    First,
    // After the shown ones: "603799************".
    Last,
};

// `shownDigits` with `hiddenCount` asterisks where `hidden` says, as one left-to-right run.
std::string maskNumberForDisplay(std::string_view shownDigits, std::size_t hiddenCount,
                                 BKHiddenDigits hidden);
