/*
 * Registers a factory for each settings, saved-entries, inbox and information screen so they can
 * be created later by identifier. The other-service screen goes into BKScreenCatalog under its
 * class name. The rest go into the storyboard registry under each controller's kIdentifier, the
 * same factory serving every language. Some identifiers are wrapped in std::string and others are
 * passed directly. The saved-entries identifier is bound to BKDeleteAutoCompletesViewController,
 * and the settings list relies on that when it pushes the saved entries. Screens are only found by
 * these identifiers once this has run.
 */
#include "settings_info/BKSettingsInfoScreens.h"

#include "platform/view/Storyboard.h"
#include "settings_info/BKAddAutoCompleteViewController.h"
#include "settings_info/BKDeactiveFinancialServicesViewController.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "settings_info/BKEditAutoCompleteViewController.h"
#include "settings_info/BKEraseAllServerDataViewController.h"
#include "settings_info/BKExchangeViewController.h"
#include "settings_info/BKGyroMapViewController.h"
#include "settings_info/BKMapViewController.h"
#include "settings_info/BKMessageViewController.h"
#include "settings_info/BKOtherServiceViewController.h"
#include "settings_info/BKSettingViewController.h"
#include "ui/BKScreenCatalog.h"

#include <string>

void BKRegisterSettingsInfoScreens() {
    // The only entry kept in the screen catalog rather than in the storyboard registry.
    BKScreenCatalog::registerScreen("BKOtherServiceViewController", [] {
        return platform::ViewController::make<BKOtherServiceViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKExchangeViewController::kIdentifier),
        [] { return platform::ViewController::make<BKExchangeViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(std::string(BKMapViewController::kIdentifier), [] {
        return platform::ViewController::make<BKMapViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKMessageViewController::kIdentifier, [] {
        return platform::ViewController::make<BKMessageViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKSettingViewController::kIdentifier, [] {
        return platform::ViewController::make<BKSettingViewController>();
    });
    // Registered under BKSavedEntriesScreen's identifier but built as
    // BKDeleteAutoCompletesViewController, which is what the settings list's saved-entries row
    // receives.
    platform::Storyboard::registerScreenInAllLanguages(BKSavedEntriesScreen::kIdentifier, [] {
        return platform::ViewController::make<BKDeleteAutoCompletesViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKAddAutoCompleteViewController::kIdentifier, [] {
        return platform::ViewController::make<BKAddAutoCompleteViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKEditAutoCompleteViewController::kIdentifier, [] {
        return platform::ViewController::make<BKEditAutoCompleteViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKEraseAllServerDataViewController::kIdentifier),
        [] { return platform::ViewController::make<BKEraseAllServerDataViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKDeactiveFinancialServicesViewController::kIdentifier),
        [] { return platform::ViewController::make<BKDeactiveFinancialServicesViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(std::string(BKGyroMapViewController::kIdentifier), [] {
        return platform::ViewController::make<BKGyroMapViewController>();
    });
}
