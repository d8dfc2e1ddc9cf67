#include "settings_info/BKSettingsInfoScreens.h"

#include "platform/view/Storyboard.h"
#include "settings_info/BKExchangeViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "settings_info/BKOtherServiceViewController.h"
#include "settings_info/BKSettingViewController.h"
#include "ui/BKScreenCatalog.h"

#include <string>

void BKRegisterSettingsInfoScreens() {
    BKScreenCatalog::registerScreen("BKOtherServiceViewController", [] {
        return platform::ViewController::make<BKOtherServiceViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKExchangeViewController::kIdentifier),
        [] { return platform::ViewController::make<BKExchangeViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(BKMessageViewController::kIdentifier, [] {
        return platform::ViewController::make<BKMessageViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKSettingViewController::kIdentifier, [] {
        return platform::ViewController::make<BKSettingViewController>();
    });
}
