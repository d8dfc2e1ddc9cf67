#include "core/BKBarAppearance.h"

#include "core/BKSettings.h"
#include "core/UIDeviceOSVersion.h"
#include "platform/view/BarAppearance.h"

void BKApplyBarAppearance() {
    const auto& settings = BKSettings::shared();
    auto& look = platform::BarAppearance::shared();
    if (iOSVersionIsAtLeast("7.0")) {
        const platform::Font font{settings.Language() == 1 ? "Helvetica" : "BHoma",
                                  static_cast<double>(settings.FontSize())};
        look.navigationBar.barTintColor = settings.NavigationBarBarTintColor();
        look.navigationBar.titleTextAttributes = {font, settings.NavigationBarTintColor()};
        look.barButtonItem.titleTextAttributesNormal = {font, platform::Color::white()};
        look.navigationBar.tintColor = platform::Color::white();
        look.toolbar.tintColor = platform::Color::white();
        look.toolbar.barTintColor = settings.NavigationBarBarTintColor();
    } else {
        look.navigationBar.tintColor = settings.NavigationBarBarTintColor();
        look.navigationBar.titleTextAttributes = {std::nullopt, settings.NavigationBarTintColor()};
        look.toolbar.tintColor = platform::Color::white();
    }
}
