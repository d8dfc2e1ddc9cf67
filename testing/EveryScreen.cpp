#include "testing/EveryScreen.h"

#include "platform/view/Storyboard.h"
#include "platform/view/ViewController.h"
#include "ui/BKChangeLanguageViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKColorSelectionViewController.h"
#include "ui/BKMainViewController.h"
#include "ui/BKScreenCatalog.h"

namespace testing_support {

std::vector<ScreenSource> everyScreen(const std::string& storyboardName) {
    std::vector<ScreenSource> screens;
    const auto board = platform::Storyboard::named(storyboardName);
    for (const auto& identifier : board->identifiers())
        screens.push_back({"storyboard " + identifier, [board, identifier] {
                               return board->instantiateViewControllerWithIdentifier(identifier);
                           }});
    for (const auto& className : BKScreenCatalog::classNames())
        screens.push_back({"catalog " + className, [className] { return BKScreenCatalog::make(className); }});
    // The main menu, which the log-in screens make in code (here without its refresh of the accounts).
    screens.push_back({"main menu", [] {
                           auto menu = platform::ViewController::make<BKMainViewController>();
                           menu->setDoNotUpdateAccInBackground(true);
                           return menu;
                       }});
    // Made in code by the settings list's rows and the theme's colour rows.
    screens.push_back({"settings language row", [] {
                           return platform::ViewController::make<BKChangeLanguageViewController>(
                               platform::TableViewStyle::Grouped);
                       }});
    screens.push_back({"settings theme row", [] {
                           return platform::ViewController::make<BKChangeThemeViewController>(
                               platform::TableViewStyle::Grouped);
                       }});
    screens.push_back({"theme colour row", [] {
                           auto colors = platform::ViewController::make<BKColorSelectionViewController>(
                               platform::TableViewStyle::Grouped);
                           colors->setColorSelection(0);
                           return colors;
                       }});
    return screens;
}

} // namespace testing_support
