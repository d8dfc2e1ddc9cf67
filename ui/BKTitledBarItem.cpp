#include "ui/BKTitledBarItem.h"

#include "core/BKLocalization.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace {
// A bar's usual item, and the room a title keeps at its sides.
constexpr double kTitledBarItemLeastWidth = 60;
constexpr double kTitledBarItemPadding = 16;
} // namespace

void BKFitBarItemToTitle(platform::BarButtonItem& item) {
    const double titleWidth =
        platform::TextMetrics::shared().measure(item.title(), BKLanguageFont(), 0, 1).width;
    item.setWidth(std::max(kTitledBarItemLeastWidth, titleWidth + kTitledBarItemPadding));
}

std::shared_ptr<platform::BarButtonItem> BKMakeTitledBarItem(std::string_view key,
                                                             platform::BarButtonItem::Action action) {
    auto item = platform::BarButtonItem::withTitle(BKLocalizedString(key),
                                                   platform::BarButtonItemStyle::Plain, std::move(action));
    BKFitBarItemToTitle(*item);
    return item;
}
