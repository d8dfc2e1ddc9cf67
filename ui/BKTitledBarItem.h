#pragma once

#include "platform/view/NavigationItem.h"

#include <memory>
#include <string_view>

// A screen's titled bar button (a toolbar's Register, Add, Delete): titled with the string of `key`,
// with no width of its own, so that the bar makes it as wide as its title in the bars' font. A tap calls
// `action` on the screen, while the screen lives; the item holds it weakly.
template <class Screen>
std::shared_ptr<platform::BarButtonItem> BKTitledBarItem(const std::shared_ptr<Screen>& screen,
                                                         std::string_view key, void (Screen::*action)());

// The item titled with the string of `key`, whose tap calls `action`.
std::shared_ptr<platform::BarButtonItem> BKMakeTitledBarItem(std::string_view key,
                                                             platform::BarButtonItem::Action action);

template <class Screen>
std::shared_ptr<platform::BarButtonItem> BKTitledBarItem(const std::shared_ptr<Screen>& screen,
                                                         std::string_view key, void (Screen::*action)()) {
    return BKMakeTitledBarItem(
        key, [weakScreen = std::weak_ptr<Screen>(screen), action](platform::BarButtonItem&) {
            if (const auto alive = weakScreen.lock())
                ((*alive).*action)();
        });
}
