/*
 * Works out the bars' text colours from the settings' bar colour with BKReadableTextColor, then
 * writes them, the bar colour and the language's font into the shared platform::BarAppearance.
 */
#include "core/BKBarAppearance.h"

#include "core/BKReadableColor.h"
#include "core/BKSettings.h"
#include "core/UIDeviceOSVersion.h"
#include "platform/view/BarAppearance.h"

platform::ColorRef BKBarTitleColor() {
    const auto& settings = BKSettings::shared();
    return BKReadableTextColor(settings.NavigationBarTintColor(), settings.NavigationBarBarTintColor());
}

platform::ColorRef BKBarButtonColor() {
    return BKReadableTextColor(platform::Color::white(), BKSettings::shared().NavigationBarBarTintColor());
}

void BKApplyBarAppearance() {
    const auto& settings = BKSettings::shared();
    auto& look = platform::BarAppearance::shared();
    // From 7.0 the bar colour goes to barTintColor, and titles and buttons get the font; below it
    // the bar colour becomes the navigation bar's tintColor, the title keeps its default font
    // (nullopt) and the toolbar is tinted white.
    if (iOSVersionIsAtLeast("7.0")) {
        // Language 1 takes Helvetica; any other value takes BHoma.
        const platform::Font font{settings.Language() == 1 ? "Helvetica" : "BHoma",
                                  static_cast<double>(settings.FontSize())};
        look.navigationBar.barTintColor = settings.NavigationBarBarTintColor();
        look.navigationBar.titleTextAttributes = {font, BKBarTitleColor()};
        look.barButtonItem.titleTextAttributesNormal = {font, BKBarButtonColor()};
        look.navigationBar.tintColor = BKBarButtonColor();
        look.toolbar.tintColor = BKBarButtonColor();
        look.toolbar.barTintColor = settings.NavigationBarBarTintColor();
    } else {
        look.navigationBar.tintColor = settings.NavigationBarBarTintColor();
        look.navigationBar.titleTextAttributes = {std::nullopt, BKBarTitleColor()};
        look.toolbar.tintColor = platform::Color::white();
    }
}
