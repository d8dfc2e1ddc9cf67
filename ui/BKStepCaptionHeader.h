#pragma once

#include "platform/view/Label.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class View;
} // namespace platform

// The caption above a section of a transfer confirmation ("what will be transferred", "how to
// confirm"): a header `headerHeight` high and `width` wide holding a label in her text colour of up to
// `lines` lines, 10 points in from the sides and the top and `captionHeight` high, in the language font,
// aligned as asked, on a clear background; text too large for it shrinks to fit. Where the caption's lines,
// in the middle of that box, would end closer than kBKHeaderCaptionFootGap above the header's foot (or pass
// it), the box takes the lines' own height and the header grows below them: the table asks its height of
// BKStepCaptionHeaderHeight.
std::shared_ptr<platform::View> BKMakeStepCaptionHeader(double width, double headerHeight,
                                                        double captionHeight,
                                                        platform::TextAlignment alignment,
                                                        std::string_view key, int lines = 2);
// The same caption holding `text` as given (a localised template already filled).
std::shared_ptr<platform::View> BKMakeStepCaptionHeaderWithText(double width, double headerHeight,
                                                                double captionHeight,
                                                                platform::TextAlignment alignment,
                                                                const std::string& text, int lines = 2);
// The height of such a header: `headerHeight`, or more where its caption needs it.
double BKStepCaptionHeaderHeight(double width, double headerHeight, double captionHeight,
                                 std::string_view key, int lines = 2);
double BKStepCaptionHeaderHeightWithText(double width, double headerHeight, double captionHeight,
                                         const std::string& text, int lines = 2);
