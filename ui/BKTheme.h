#pragma once

#include "platform/view/Font.h"
#include "platform/view/Label.h"

#include <string_view>

namespace platform {
class NavigationController;
}

// The presentation the settings choose, read at the moment of use so that a choice shows on every
// screen built afterwards.

// "Helvetica" in English, "BHoma" in Persian, at the settings' font size.
platform::Font BKLanguageFont();
// The language font's name alone.
std::string_view BKLanguageFontName();
// Left in English, right in Persian.
platform::TextAlignment BKLanguageTextAlignment();
// The storyboard of the language: "Storyboard_en" in English, "Storyboard_fa" otherwise.
std::string BKLanguageStoryboardName();
// Styles the navigation bar and the toolbar of `navigation` with the theme: bar colour, title colour
// and language font, white buttons (on systems before 7.0 the bar colour tints instead).
void BKApplyBarTheme(platform::NavigationController& navigation);
