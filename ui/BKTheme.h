#pragma once

#include "platform/view/Font.h"
#include "platform/view/Label.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {
class NavigationController;
class Storyboard;
class ViewController;
} // namespace platform

// The presentation the settings choose, read at the moment of use so that a choice shows on every
// screen built afterwards.

// "Helvetica" in English, "BHoma" in Persian, at the settings' font size.
platform::Font BKLanguageFont();
// The font sizes the theme screen offers on this device, smallest first: 12, 14, 17 and 20 on a
// phone, 14, 20, 25 and 27 on a tablet. A text that shrinks to fit its room goes no smaller than the
// first.
std::span<const std::int64_t> BKOfferedFontSizes();
// The part of `font`'s size that the smallest offered size is: the least a text in that font shrinks
// to (1 for a font no larger).
double BKSmallestOfferedScale(const platform::Font& font);
// The height of a table's rows on a tablet wherever a screen sets its rows' height by the device (a
// receipt's rows, the card transfers' summaries, the account lists, the token picker, the transfer limits):
// a row there holds a tablet's value band, twice a phone's, and a caption of two lines at a tablet's sizes.
inline constexpr double kBKTabletRowHeight = 80;
// The language font's name alone.
std::string_view BKLanguageFontName();
// Left in English, right in Persian.
platform::TextAlignment BKLanguageTextAlignment();
// The storyboard of the language: "Storyboard_en" in English, "Storyboard_fa" otherwise.
std::string BKLanguageStoryboardName();
// A new screen of the language's storyboard, or null when it has none under `identifier`.
std::shared_ptr<platform::ViewController> BKInstantiateLanguageScreen(std::string_view identifier);
// The storyboard a screen came from, or the language's for a screen made in code.
std::shared_ptr<platform::Storyboard> BKStoryboardOf(const platform::ViewController& screen);
// Her text colour as it is drawn on `behind`: as she chose it where it reads there, else black or white,
// whichever reads (BKReadableTextColor).
platform::ColorRef BKThemeTextColorOn(const platform::ColorRef& behind);
// Her text colour as it is drawn on her background: every text that stands on a screen's background
// (captions, rows, fields, section headers and footers, a tile's title) takes it.
platform::ColorRef BKThemeTextColor();
// A field's placeholder on her background: her text colour as drawn there (BKThemeTextColor), faded
// toward the background as far as it still reads, by half at most, so that it tells itself apart from
// what she types.
platform::ColorRef BKThemePlaceholderColor();
// Styles the navigation bar and the toolbar of `navigation` with the theme: bar colour, title colour
// and language font, white buttons, each text colour turned black on a bar too light for it
// (BKBarTitleColor, BKBarButtonColor); on systems before 7.0 the bar colour tints instead.
void BKApplyBarTheme(platform::NavigationController& navigation);
