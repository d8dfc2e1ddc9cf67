#pragma once

#include <memory>
#include <string>

namespace platform {
class View;
} // namespace platform

// The caption above the fields where a customer chooses a new passcode (the first run, the reset after
// the verification code, the reset's own form): what to do, then the rule a passcode must keep, each on
// a line of its own.
std::string BKNewPasscodeHeaderText();

// That caption in a header `width` wide and `height` high: in her text colour (BKThemeTextColor), centred, up
// to `lines` lines in the language font, shrinking to fit, kept kBKNewPasscodeHeaderMargin points from both
// sides so that it never runs to the edges of the screen.
inline constexpr double kBKNewPasscodeHeaderMargin = 10;
std::shared_ptr<platform::View> BKNewPasscodeHeader(double width, double height, int lines);

// The height of that header `width` wide that holds the whole caption at the language font, with a few
// points above and below it; at least `height`.
double BKNewPasscodeHeaderHeight(double width, double height);

// Any caption of these forms drawn as that header is: `text` in her text colour and centred in a header
// `width` wide and `height` high, up to `lines` lines, shrinking to fit, kBKNewPasscodeHeaderMargin from both
// sides.
std::shared_ptr<platform::View> BKOnboardingCaptionHeader(const std::string& text, double width,
                                                          double height, int lines);
