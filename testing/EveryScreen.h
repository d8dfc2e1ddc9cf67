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

// Every screen of the storyboard `storyboardName` and of `BKScreenCatalog`, and the screens that other
// screens make in code by type (the main menu; the language, theme and colour choosers). The
// application must be assembled (BKAssembleApplication).
std::vector<ScreenSource> everyScreen(const std::string& storyboardName = "Storyboard_en");

} // namespace testing_support
