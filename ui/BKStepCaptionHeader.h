#pragma once

#include "platform/view/Label.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class View;
} // namespace platform

// The caption above a section of a transfer confirmation ("what will be transferred", "how to
// confirm"): a band `bandHeight` high and `width` wide holding a grey label of up to `lines` lines, 10
// points in from the sides and the top and `captionHeight` high, in the language font, aligned as
// asked, on a clear background; text too large for it shrinks to fit.
std::shared_ptr<platform::View> BKMakeStepCaptionHeader(double width, double bandHeight, double captionHeight,
                                                        platform::TextAlignment alignment,
                                                        std::string_view key, int lines = 2);
// The same caption holding `text` as given (a localised template already filled).
std::shared_ptr<platform::View> BKMakeStepCaptionHeaderWithText(double width, double bandHeight,
                                                                double captionHeight,
                                                                platform::TextAlignment alignment,
                                                                const std::string& text, int lines = 2);
