/*
 * Makes a plain-style bar button item titled with the localized string of a key, whose tap runs
 * the given action.
 */
#include "ui/BKTitledBarItem.h"

#include "core/BKLocalization.h"

std::shared_ptr<platform::BarButtonItem> BKMakeTitledBarItem(std::string_view key,
                                                             platform::BarButtonItem::Action action) {
    return platform::BarButtonItem::withTitle(BKLocalizedString(key), platform::BarButtonItemStyle::Plain,
                                              std::move(action));
}
