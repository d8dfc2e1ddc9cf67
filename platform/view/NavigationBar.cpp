/*
 * Lays out navigation bars and toolbars by removing and recreating every item view on each layout
 * pass. A NavigationBar keeps a stack of navigation items: the top one supplies the left and right
 * bar button items and the title or title view, and the one below it supplies the back button's
 * title. Both bars turn items into views with viewForItem and size them with widthOf. setItems on
 * either bar lays out at once, and NavigationBar also hooks the top item's change handler so that
 * edits to that item relayout the bar.
 */
#include "platform/view/NavigationBar.h"

#include "platform/view/BarAppearance.h"
#include "platform/view/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kItemWidth = 60;
constexpr double kBarMargin = 8;
// Between two items on the same side, as a phone's bar keeps them, so that their images never meet.
constexpr double kItemSpacing = 8;
constexpr double kTitleGap = 6;
constexpr double kItemTitleMargin = 6;

// A custom view is used as it is; otherwise a new BarItemView calls performAction through a weak
// pointer, so a tap after the item is gone does nothing.
std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView())
        return item->customView();
    std::weak_ptr<BarButtonItem> weakItem = item;
    return View::make<BarItemView>(item, item->title(), [weakItem] {
        if (auto i = weakItem.lock())
            i->performAction();
    });
}

// An item of no width of its own is kItemWidth wide, or as wide as its title and a margin on each side
// at the bar's font, so that a long title or a large font does not cut it.
double widthOf(const BarButtonItem& item, const View& view) {
    // A custom view keeps its own frame width, and an explicit width comes next; only a plain
    // titled item is measured.
    if (item.customView())
        return view.frame().width();
    if (item.width() > 0)
        return item.width();
    // Example: a title measuring 40 gives ceil(40 + 12) = 52, raised to kItemWidth 60; a title
    // measuring 70 gives 82.
    const auto* button = dynamic_cast<const BarItemView*>(&view);
    const std::string title = button ? button->shownTitle() : std::string();
    if (title.empty())
        return kItemWidth;
    const double titleWidth = TextMetrics::shared().measure(title, button->titleStyle().font, 0, 1).width;
    return std::max(kItemWidth, std::ceil(titleWidth + 2 * kItemTitleMargin));
}

} // namespace

BarItemView::BarItemView(std::shared_ptr<BarButtonItem> item, std::string title, std::function<void()> onTap)
    : item_(std::move(item)), title_(std::move(title)), onTap_(std::move(onTap)) {}

void BarItemView::touchesEnded(const Touch& touch) {
    Control::touchesEnded(touch);
    // The base Control handling runs first; the tap is then dropped if the view or its item is
    // disabled. The back button has no item, so only the view's own state counts for it.
    if (!isEnabled() || (item_ && !item_->isEnabled()))
        return;
    if (onTap_)
        onTap_();
}

void NavigationBar::didMake() {
    const auto& look = BarAppearance::shared().navigationBar;
    barTintColor_ = look.barTintColor;
    if (look.tintColor)
        setTintColor(look.tintColor);
    titleAttributes_ = look.titleTextAttributes;
}

void NavigationBar::setTitleTextAttributes(TextAttributes attributes) {
    titleAttributes_ = std::move(attributes);
    setNeedsLayout();
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
    // Old items lose their handlers, so an item no longer on this bar cannot relayout it.
    for (auto& item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    if (auto top = topItem()) {
        std::weak_ptr<View> weakSelf = std::static_pointer_cast<View>(shared_from_this());
        // The handler holds the bar weakly, so the item keeping the handler does not keep the bar
        // alive.
        top->setChangeHandler([weakSelf] {
            if (auto self = weakSelf.lock()) {
                self->setNeedsLayout();
                self->layoutIfNeeded();
            }
        });
    }
    setNeedsLayout();
    layoutIfNeeded();
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
}

void NavigationBar::layoutSubviews() {
    rebuild();
}

void NavigationBar::rebuild() {
    for (auto& v : itemViews_)
        v->removeFromSuperview();
    itemViews_.clear();
    auto top = topItem();
    if (!top)
        return;
    const double width = bounds().width();
    // Content sits in the bottom kHeight of the bounds: a bar 20 taller than kHeight puts it at y
    // = 20.
    const double y = std::max(0.0, bounds().height() - kHeight);

    double left = kBarMargin;
    auto back = backItem();
    // Left items hide the back button unless the top item asks them to supplement it.
    const bool showBack = back && !top->hidesBackButton() &&
                          (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton());
    if (showBack) {
        const std::string title =
            back->backBarButtonItem() ? back->backBarButtonItem()->title() : back->title();
        std::weak_ptr<View> weakSelf = std::static_pointer_cast<View>(shared_from_this());
        auto button = View::make<BarItemView>(nullptr, title, [weakSelf] {
            // The weak capture keeps the bar from owning itself through button and closure.
            auto self = std::static_pointer_cast<NavigationBar>(weakSelf.lock());
            if (self && self->onBack_)
                self->onBack_();
        });
        button->setFrame(Rect(left, y, kItemWidth, kHeight));
        addSubview(button);
        itemViews_.push_back(button);
        left += kItemWidth;
    }
    for (const auto& item : top->leftBarButtonItems()) {
        auto view = viewForItem(item);
        const double w = widthOf(*item, *view);
        // A custom view with a height keeps it; other items are kHeight tall. Both are centred
        // vertically, and a view taller than kHeight starts at y.
        const double h = item->customView() && view->frame().height() > 0 ? view->frame().height() : kHeight;
        // Spacing goes only between items: left still equal to kBarMargin means nothing has been
        // placed yet.
        if (left > kBarMargin)
            left += kItemSpacing;
        view->setFrame(Rect(left, y + (kHeight - std::min(kHeight, h)) / 2, w, h));
        addSubview(view);
        itemViews_.push_back(view);
        left += w;
    }
    // Right items are placed from the right edge inward, so the first one in the list is
    // outermost.
    double right = width - kBarMargin;
    for (const auto& item : top->rightBarButtonItems()) {
        auto view = viewForItem(item);
        const double w = widthOf(*item, *view);
        if (right < width - kBarMargin)
            right -= kItemSpacing;
        right -= w;
        const double h = item->customView() && view->frame().height() > 0 ? view->frame().height() : kHeight;
        view->setFrame(Rect(right, y + (kHeight - std::min(kHeight, h)) / 2, w, h));
        addSubview(view);
        itemViews_.push_back(view);
    }
    std::shared_ptr<View> title = top->titleView();
    if (!title)
        title = View::make<BarTitleView>(top->title());
    // The title keeps a gap to the items beside it, so that a long title shrunk to fit never touches them.
    // It stands in the middle of the bar when it fits there whole on one line; a longer one takes all the
    // room between the items, which are often wider on one side, rather than shrink in the middle.
    const double titleWidth =
        std::max(0.0, std::min(right, width - left) - std::max(left, width - right) - 2 * kTitleGap);
    // A custom title view with a width keeps its size and is centred.
    if (top->titleView() && title->frame().width() > 0)
        title->setCenter(Point{width / 2, y + kHeight / 2});
    else
        title->setFrame(Rect((width - titleWidth) / 2, y, titleWidth, kHeight));
    addSubview(title);
    // A text title that is wider than the centred span moves to fill the whole gap between the
    // items instead.
    if (const auto* text = dynamic_cast<const BarTitleView*>(title.get());
        text && TextMetrics::shared().measure(text->text(), text->textStyle().font, 0, 1).width > titleWidth)
        title->setFrame(Rect(left + kTitleGap, y, std::max(0.0, right - left - 2 * kTitleGap), kHeight));
    itemViews_.push_back(title);
}

void Toolbar::didMake() {
    const auto& look = BarAppearance::shared().toolbar;
    barTintColor_ = look.barTintColor;
    if (look.tintColor)
        setTintColor(look.tintColor);
}

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    items_ = std::move(items);
    setNeedsLayout();
    layoutIfNeeded();
}

void Toolbar::layoutSubviews() {
    for (auto& v : itemViews_)
        v->removeFromSuperview();
    itemViews_.clear();
    // The first pass totals the fixed widths and counts the flexible spaces; null entries keep
    // views index-aligned with items_.
    double fixed = 0;
    int flexible = 0;
    std::vector<std::shared_ptr<View>> views;
    for (const auto& item : items_) {
        if (item->systemItem() == BarButtonSystemItem::FlexibleSpace) {
            ++flexible;
            views.push_back(nullptr);
            continue;
        }
        if (item->systemItem() == BarButtonSystemItem::FixedSpace) {
            fixed += item->width();
            views.push_back(nullptr);
            continue;
        }
        auto view = viewForItem(item);
        fixed += widthOf(*item, *view);
        views.push_back(view);
    }
    // Example: width 320 and fixed 200 leave 104, so two flexible spaces get 52 each. Items that
    // overflow clamp this to zero rather than give negative spaces.
    const double room = std::max(0.0, bounds().width() - 2 * kBarMargin - fixed);
    const double each = flexible ? room / flexible : 0;
    double x = kBarMargin;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        if (!views[i]) {
            x += item->systemItem() == BarButtonSystemItem::FlexibleSpace ? each : item->width();
            continue;
        }
        const double w = widthOf(*item, *views[i]);
        const double h =
            item->customView() && views[i]->frame().height() > 0 ? views[i]->frame().height() : kHeight;
        // Unlike the navigation bar, toolbar items are centred in the whole bounds height.
        views[i]->setFrame(Rect(x, (bounds().height() - h) / 2, w, h));
        addSubview(views[i]);
        itemViews_.push_back(views[i]);
        x += w;
    }
}

} // namespace platform
