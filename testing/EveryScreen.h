#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ViewController;
}

namespace testing_support {

// A screen the application can show, made afresh each time `make` is called; `source` says where it
// comes from ("storyboard <identifier>", "catalog <class>", or the row that makes it in code).
struct ScreenSource {
    std::string source;
    std::function<std::shared_ptr<platform::ViewController>()> make;
};

// Every screen the application can show: the main menu and every screen the tile menus lead to from it
// (their tiles, a tile's sheet, the tags a menu opens without a tile), walked down the menus and each
// made as its menu makes it, so that a new tile's screen is here as soon as its menu's table holds it;
// then every other screen of the storyboard `storyboardName` and of `BKScreenCatalog` (the later steps
// of the flows), and the screens that the settings make in code by type (the language, theme and colour
// choosers). A screen reached from menus is made from the storyboard of the language set when `make`
// runs. The application must be assembled (BKAssembleApplication).
std::vector<ScreenSource> everyScreen(const std::string& storyboardName = "Storyboard_en");

} // namespace testing_support
