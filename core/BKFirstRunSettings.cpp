/*
 * Builds first-launch settings from fixed colours, a font size chosen by the device's interface
 * idiom, and the vendor identifier. Every other field keeps its declared default, such as language
 * 0 and version "4.0".
 */
#include "core/BKFirstRunSettings.h"

#include "platform/services/DeviceProfile.h"

BKFirstRunSettings BKFirstRunSettings::make() {
    const auto& device = platform::DeviceProfile::current();
    BKFirstRunSettings s;
    s.fontcolor = platform::Color::rgb255(68, 68, 68);
    s.backgroundcolor = platform::Color::rgb255(239, 239, 244);
    s.menucolor = platform::Color::rgb255(12, 0, 240);
    s.navigationcolor = platform::Color::rgb255(12, 0, 240);
    s.navigationfontcolor = platform::Color::rgb255(255, 255, 255);
    s.fontsize = device.userInterfaceIdiom == platform::UserInterfaceIdiom::Pad ? 25 : 14;
    s.imei = device.identifierForVendor;
    return s;
}
