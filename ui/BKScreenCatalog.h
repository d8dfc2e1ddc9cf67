#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ViewController;
}

// The screens that other screens create in code by class name rather than from a storyboard (the
// tile menus open their service menus this way). Each folder registers its screens at start-up; a
// later registration under the same name replaces the earlier one. One fixed table: nothing is made
// from a name that was not registered. Main thread only.
class BKScreenCatalog {
public:
    using Factory = std::function<std::shared_ptr<platform::ViewController>()>;

    static void registerScreen(std::string className, Factory factory);
    // A new screen of that class, or null when no such screen is registered.
    static std::shared_ptr<platform::ViewController> make(std::string_view className);
    static bool contains(std::string_view className);
    // Every registered class name, in sorted order.
    static std::vector<std::string> classNames();
    // Forgets every registration (tests start clean).
    static void resetAll();
};
