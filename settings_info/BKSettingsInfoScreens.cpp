#include "settings_info/BKSettingsInfoScreens.h"

#include "platform/view/Storyboard.h"
#include "settings_info/BKMessageViewController.h"

void BKRegisterSettingsInfoScreens() {
    platform::Storyboard::registerScreenInAllLanguages(BKMessageViewController::kIdentifier, [] {
        return platform::ViewController::make<BKMessageViewController>();
    });
}
