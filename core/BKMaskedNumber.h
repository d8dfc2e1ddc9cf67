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

// Which digits of a number stay in sight, and where the hidden ones stand.
enum class BKNumberMask {
    // A card by its last four digits, whatever its length, after its twelve hidden ones and a blank:
    // "************ 5670". A shorter number shows all it has.
    CardLastFour,
    // An account by the last four of its 13 digits (its tenth to thirteenth, as many as it has), after its
    // nine hidden ones and a blank: "********* 6000".
    AccountLastFour,
    // The same without the blank: "*********6000".
    AccountLastFourJoined,
    // A card by every digit the bank sent of it (it sends only those it shows), after twelve hidden ones
    // and a blank: "************ 6037991234".
    CardDigitsSent,
    // A card by the head the bank sent of it, its twelve hidden digits after: "603799************".
    CardHeadSent,
};

// `number`, the whole number (or the digits the bank sent of it, for the masks that say so), masked as
// `mask` says, as one left-to-right run. A character is a digit, whatever its script.
std::string maskNumberForDisplay(std::string_view number, BKNumberMask mask);
