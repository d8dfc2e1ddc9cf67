#pragma once

#include "platform/view/NavigationItem.h"

#include <memory>
#include <string_view>

// A screen's titled bar button (a toolbar's Register, Add, Delete): titled with the string of `key` and
// as wide as that title needs in the language font (never narrower than a bar's usual item), so that
// the bar shows the title whole rather than shrunk and cut. A tap calls `action` on the screen, while
// the screen lives; the item holds it weakly.
template <class Screen>
std::shared_ptr<platform::BarButtonItem> BKTitledBarItem(const std::shared_ptr<Screen>& screen,
                                                         std::string_view key, void (Screen::*action)());

// Sets the item's width to what its title needs, as BKTitledBarItem does; for an item whose title
// changed.
void BKFitBarItemToTitle(platform::BarButtonItem& item);

// The item titled with the string of `key`, fitted to it, whose tap calls `action`.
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
