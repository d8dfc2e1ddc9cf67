#include "testing/EveryScreen.h"

#include "platform/view/Storyboard.h"
#include "platform/view/ViewController.h"
#include "ui/BKChangeLanguageViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKColorSelectionViewController.h"
#include "ui/BKMainViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTileMenuViewController.h"

#include <cstddef>
#include <set>
#include <string>

namespace testing_support {

namespace {

// The main menu as the log-in screens make it in code (here without its refresh of the accounts).
std::shared_ptr<platform::ViewController> mainMenu() {
    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    return menu;
}

// The screen reached from the main menu down the menus along `path`: at each menu, the screen of that
// place among those it leads to; null when the menus no longer lead there.
std::shared_ptr<platform::ViewController> screenAlong(const std::vector<std::size_t>& path) {
    std::shared_ptr<platform::ViewController> screen = mainMenu();
    for (const std::size_t place : path) {
        const auto menu = std::dynamic_pointer_cast<BKTileMenuViewController>(screen);
        if (!menu)
            return nullptr;
        const auto reached = menu->reachableScreens();
        if (place >= reached.size())
            return nullptr;
        screen = reached[place];
    }
    return screen;
}

// The name a screen is known by: its storyboard identifier, or its class for one made in code.
std::string nameOf(const platform::ViewController& screen) {
    return screen.storyboardIdentifier().empty() ? screen.className() : screen.storyboardIdentifier();
}

// Adds every screen the menu at `path` leads to, and those the menus among them lead to in turn, each
// made afresh as its menu makes it; `reached` gathers their names and the menus already walked.
void addMenuScreens(const std::vector<std::size_t>& path, const std::string& menuName,
                    std::vector<ScreenSource>& screens, std::set<std::string>& reached) {
    const auto menu = std::dynamic_pointer_cast<BKTileMenuViewController>(screenAlong(path));
    if (!menu)
        return;
    const auto destinations = menu->reachableScreens();
    for (std::size_t place = 0; place < destinations.size(); ++place) {
        const std::string name = nameOf(*destinations[place]);
        const bool isMenu =
            std::dynamic_pointer_cast<BKTileMenuViewController>(destinations[place]) != nullptr;
        if (isMenu && reached.count(name))
            continue;
        reached.insert(name);
        auto along = path;
        along.push_back(place);
        screens.push_back({menuName + "'s screen " + std::to_string(place + 1) + ", " + name,
                           [along] { return screenAlong(along); }});
        if (isMenu)
            addMenuScreens(along, name, screens, reached);
    }
}

} // namespace

std::vector<ScreenSource> everyScreen(const std::string& storyboardName) {
    std::vector<ScreenSource> screens;
    screens.push_back({"main menu", mainMenu});
    // The screens the menus lead to, as they make them: a form a tile opens in one of its modes is seen
    // in each mode its tiles set, and not in the mode no tile sets.
    std::set<std::string> reached{"BKMainViewController"};
    addMenuScreens({}, "main menu", screens, reached);
    const auto board = platform::Storyboard::named(storyboardName);
    for (const auto& identifier : board->identifiers()) {
        if (!reached.count(identifier))
            screens.push_back({"storyboard " + identifier, [board, identifier] {
                                   return board->instantiateViewControllerWithIdentifier(identifier);
                               }});
    }
    for (const auto& className : BKScreenCatalog::classNames()) {
        if (!reached.count(className))
            screens.push_back(
                {"catalog " + className, [className] { return BKScreenCatalog::make(className); }});
    }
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
