/*
 * Turns the settings on BKUtility's shared instance into presentation values: fonts, alignment,
 * storyboards, offered font sizes, bar styling, and readable text and placeholder colours. Every
 * function reads the settings again on each call, so nothing is cached. The colour functions leave
 * the contrast test to BKReadableTextColor.
 */
#include "ui/BKTheme.h"

#include "core/BKBarAppearance.h"
#include "core/BKReadableColor.h"
#include "core/BKUtility.h"
#include "core/UIDeviceOSVersion.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"

#include <array>
#include <string>

namespace {
constexpr std::array<std::int64_t, 4> kPhoneFontSizes = {12, 14, 17, 20};
constexpr std::array<std::int64_t, 4> kTabletFontSizes = {14, 20, 25, 27};
} // namespace

// Both arrays are static, so the returned span stays valid for the whole run; callers take front()
// as the floor for shrinking.
std::span<const std::int64_t> BKOfferedFontSizes() {
    return platform::isTablet() ? std::span<const std::int64_t>(kTabletFontSizes)
                                : std::span<const std::int64_t>(kPhoneFontSizes);
}

double BKSmallestOfferedScale(const platform::Font& font) {
    const double smallest = static_cast<double>(BKOfferedFontSizes().front());
    // A font at or below the smallest size never shrinks: on a phone a 17-point font gives 12/17 ≈
    // 0.71, and a 10-point font gives 1.
    return font.pointSize > smallest ? smallest / font.pointSize : 1;
}

std::string_view BKLanguageFontName() {
    // A Language() of 1 means English; every other value takes the Persian font, just as
    // BKLanguageTextAlignment gives the right edge.
    return BKUtility::sharedUtility().Language() == 1 ? "Helvetica" : "BHoma";
}

platform::Font BKLanguageFont() {
    return platform::Font::fontWithNameSize(std::string(BKLanguageFontName()),
                                            static_cast<double>(BKUtility::sharedUtility().FontSize()));
}

platform::TextAlignment BKLanguageTextAlignment() {
    return BKUtility::sharedUtility().Language() == 1 ? platform::TextAlignment::Left
                                                      : platform::TextAlignment::Right;
}

std::string BKLanguageStoryboardName() {
    return BKUtility::sharedUtility().Language() != 0 ? "Storyboard_en" : "Storyboard_fa";
}

std::shared_ptr<platform::ViewController> BKInstantiateLanguageScreen(std::string_view identifier) {
    const auto storyboard = platform::Storyboard::named(BKLanguageStoryboardName());
    return storyboard ? storyboard->instantiateViewControllerWithIdentifier(std::string(identifier))
                      : nullptr;
}

std::shared_ptr<platform::Storyboard> BKStoryboardOf(const platform::ViewController& screen) {
    // A screen's own storyboard comes first, so only screens made in code fall back to the
    // language's storyboard.
    if (auto own = screen.storyboard())
        return own;
    return platform::Storyboard::named(BKLanguageStoryboardName());
}

void BKApplyBarTheme(platform::NavigationController& navigation) {
    auto& utility = BKUtility::sharedUtility();
    auto& bar = navigation.navigationBar();
    auto& toolbar = navigation.toolbar();
    // From 7.0, barTintColor paints the bar and tintColor its buttons; earlier systems only tint,
    // and their title attributes set no font.
    if (iOSVersionIsAtLeast("7.0")) {
        bar.setBarTintColor(utility.NavigationBarBarTintColor());
        bar.setTitleTextAttributes({BKLanguageFont(), BKBarTitleColor()});
        bar.setTintColor(BKBarButtonColor());
        toolbar.setBarTintColor(utility.NavigationBarBarTintColor());
    } else {
        bar.setTintColor(utility.NavigationBarBarTintColor());
        bar.setTitleTextAttributes({std::nullopt, BKBarTitleColor()});
        toolbar.setTintColor(utility.NavigationBarBarTintColor());
    }
}

platform::ColorRef BKThemeTextColorOn(const platform::ColorRef& behind) {
    return BKReadableTextColor(BKUtility::sharedUtility().FontColor(), behind);
}

platform::ColorRef BKThemeTextColor() {
    return BKThemeTextColorOn(BKUtility::sharedUtility().BackgroundColor());
}

platform::ColorRef BKThemePlaceholderColor() {
    const auto text = BKThemeTextColor();
    const auto& background = BKUtility::sharedUtility().BackgroundColor();
    // With no background there is nothing to fade toward.
    if (!background)
        return text;
    // Faded toward the background by the largest of these steps at which it still reads.
    for (const double fade : {0.5, 0.4, 0.3, 0.2, 0.1}) {
        const auto mix = [fade](double of, double toward) { return of * (1 - fade) + toward * fade; };
        const auto faded = platform::Color::rgba(mix(text->red(), background->red()),
                                                 mix(text->green(), background->green()),
                                                 mix(text->blue(), background->blue()), 1);
        // A fade counts only when BKReadableTextColor hands it back unchanged; for black text on
        // white, the first step gives mid-grey 0.5, which is kept if it reads.
        if (BKReadableTextColor(faded, background) == faded)
            return faded;
    }
    // When no step reads, the placeholder is the unfaded text colour.
    return text;
}
