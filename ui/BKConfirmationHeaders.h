#pragma once

#include <memory>
#include <string_view>

namespace platform {
class View;
} // namespace platform

// The captions above the two parts of a transfer confirmation: what is about to be transferred, and
// what the customer types to confirm it, in the sizes most confirmations use (a confirmation laid out
// otherwise calls ui/BKStepCaptionHeader.h itself). Each is a header 50 points high holding a grey (135, 135,
// 140) caption of up to two lines in the language font on a clear background, for a table `width` wide;
// the header grows where the caption's lines would otherwise come close to the first row (its height is
// the matching ...HeaderHeight).

inline constexpr double kBKConfirmationHeaderHeight = 50;

// What is about to be done, aligned right, in the header's upper part: "APPLICATION_UI_STEP1PART1" for a
// transfer, or the key of the confirmation's own text (a payment is no transfer).
std::shared_ptr<platform::View>
BKConfirmationSummaryHeader(double width, std::string_view key = "APPLICATION_UI_STEP1PART1");
double BKConfirmationSummaryHeaderHeight(double width, std::string_view key = "APPLICATION_UI_STEP1PART1");
// What the customer types to confirm, centred, in a box reaching down the header. Confirmations ask for
// different secrets (an account password or a token, a card's second password and CVV2, ...), so each
// names the key of its own text.
std::shared_ptr<platform::View> BKConfirmationEntryHeader(double width, std::string_view key);
double BKConfirmationEntryHeaderHeight(double width, std::string_view key);
