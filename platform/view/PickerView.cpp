/*
 * Loading asks the data source and delegate for counts and geometry, keeping one Component per
 * wheel. Tiling then frames row views around each selected row, taking each view from the delegate
 * (offering a pooled view) or making a title label. Every entry point that calls out runs inside a
 * BusyScope. Reload, selection and layout requests made during that pass only set pending flags,
 * and the outermost scope replays them through runDeferred. Queries call ensureLoaded first, so
 * the first query triggers a full load.
 */
#include "platform/view/PickerView.h"

#include "platform/runloop/MainThread.h"
#include "platform/view/Label.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace platform {

namespace {

// Turns NaN, infinities, zero and negatives into 0, so a bad width or row height from the delegate
// cannot poison layout arithmetic; -5 gives 0.
double sanitizedLength(double value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

// Work asked for during a pass runs after it; a delegate that asks for a reload on every call
// stops after this many rounds instead of looping for ever.
constexpr int kMaxDeferredRounds = 8;

} // namespace

// Only the scope that found busy_ false clears it and replays deferred work, so nested scopes
// leave the outer pass in charge.
class PickerView::BusyScope {
public:
    explicit BusyScope(PickerView& picker) : picker_(picker), outermost_(!picker.busy_) {
        picker_.busy_ = true;
    }
    ~BusyScope() {
        if (!outermost_)
            return;
        picker_.busy_ = false;
        // busy_ is cleared first because runDeferred sets it around each round itself. A request
        // made during a round is queued and picked up by the next round.
        picker_.runDeferred();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    PickerView& picker_;
    bool outermost_;
};

PickerView::PickerView(Rect frame) : View(frame) {
    setBackgroundColor(Color::white());
    // Rows turned away from the middle leave the wheel rather than lie over what is next to it.
    setClipsToBounds(true);
}

// Three components selecting 2, 0 and -1 give "selected=2,0,-1"; no components give an empty
// string.
std::string PickerView::dumpAttributes() const {
    if (components_.empty())
        return {};
    std::string out = "selected=";
    for (std::size_t c = 0; c < components_.size(); ++c) {
        if (c > 0)
            out += ',';
        out += std::to_string(components_[c].selected);
    }
    return out;
}

// --- Loading --------------------------------------------------------------------------------------

void PickerView::ensureLoaded() {
    if (!loaded_)
        reloadAllComponents();
}

bool PickerView::validComponent(int component) const {
    return component >= 0 && static_cast<std::size_t>(component) < components_.size();
}

void PickerView::reloadAllComponents() {
    assertMainThread("PickerView::reloadAllComponents");
    // A re-entrant call only sets the flag.
    if (busy_) {
        pendingReloadAll_ = true;
        return;
    }
    // Holds a strong reference while delegate calls run, so dropping the last outside owner does
    // not destroy the picker mid-pass; it is null when no shared_ptr owns the picker.
    auto keep = weak_from_this().lock();
    BusyScope busy(*this);
    loadAll();
}

void PickerView::reloadComponent(int component) {
    assertMainThread("PickerView::reloadComponent");
    if (busy_) {
        // The raw index is queued, and runDeferred checks it later.
        pendingReloadComponents_.push_back(component);
        return;
    }
    // An unloaded picker loads everything, which covers this component too.
    if (!loaded_) {
        reloadAllComponents();
        return;
    }
    if (!validComponent(component))
        return;
    auto keep = weak_from_this().lock();
    BusyScope busy(*this);
    loadComponent(component);
}

void PickerView::loadAll() {
    for (int c = 0; c < static_cast<int>(components_.size()); ++c)
        retireAll(c);
    // Set before any data-source call, so a query made from inside one does not start a second
    // load through ensureLoaded.
    loaded_ = true;
    auto dataSource = pickerDataSource();
    const int count = dataSource ? std::max(0, dataSource->numberOfComponentsInPickerView(*this)) : 0;
    // Selections and the views waiting for reuse stay with their component's index.
    auto previous = std::move(components_);
    // A new component starts at -1, and clampSelection lifts it to row 0 when it has rows. Going
    // from 3 components to 2 drops the third's selection and pool.
    components_.assign(static_cast<std::size_t>(count), Component{});
    for (std::size_t c = 0; c < components_.size() && c < previous.size(); ++c) {
        components_[c].selected = previous[c].selected;
        components_[c].reusable = std::move(previous[c].reusable);
    }
    // All row counts are asked before any width or row height, keeping the order the header lists.
    for (int c = 0; c < count; ++c)
        askRows(c);
    for (int c = 0; c < count; ++c) {
        clampSelection(components_[static_cast<std::size_t>(c)]);
        askGeometry(c);
    }
    tileAll();
}

// Expects a loaded picker and a valid index. It reorders all subviews so the component's new views
// take their place among the others.
void PickerView::loadComponent(int component) {
    retireAll(component);
    askRows(component);
    clampSelection(components_[static_cast<std::size_t>(component)]);
    askGeometry(component);
    tile(component);
    orderSubviews();
}

void PickerView::askRows(int component) {
    auto dataSource = pickerDataSource();
    const int rows =
        dataSource ? std::max(0, dataSource->pickerViewNumberOfRowsInComponent(*this, component)) : 0;
    components_[static_cast<std::size_t>(component)].rows = rows;
}

// A missing width leaves the component sharing leftover space. A missing row height falls back to
// kDefaultRowHeight, but a bad one becomes 0, and tile then shows nothing for that component.
void PickerView::askGeometry(int component) {
    auto delegate = pickerDelegate();
    const auto width = delegate ? delegate->pickerViewWidthForComponent(*this, component) : std::nullopt;
    const auto rowHeight =
        delegate ? delegate->pickerViewRowHeightForComponent(*this, component) : std::nullopt;
    auto& c = components_[static_cast<std::size_t>(component)];
    c.width = width ? std::optional<double>(sanitizedLength(*width)) : std::nullopt;
    c.rowHeight = rowHeight ? sanitizedLength(*rowHeight) : kDefaultRowHeight;
}

// Keeps the selection within 0..rows-1, or -1 without rows; selected 7 with 5 rows becomes 4, and
// -1 with 5 rows becomes 0.
void PickerView::clampSelection(Component& component) const {
    if (component.rows <= 0)
        component.selected = -1;
    else
        component.selected = std::clamp(component.selected, 0, component.rows - 1);
}

// Each round takes the queued requests and runs them with busy_ set, so anything they ask for
// lands in the queues for the next round. A full reload covers component reloads and retiling, so
// those queued with it are dropped; otherwise component reloads run before a full retile.
void PickerView::runDeferred() {
    for (int round = 0; round < kMaxDeferredRounds; ++round) {
        const bool reloadAll = std::exchange(pendingReloadAll_, false);
        const auto components = std::exchange(pendingReloadComponents_, {});
        const bool retile = std::exchange(pendingTile_, false);
        if (!reloadAll && components.empty() && !retile)
            return;
        busy_ = true;
        if (reloadAll) {
            loadAll();
        } else {
            for (int component : components) {
                if (validComponent(component))
                    loadComponent(component);
            }
            if (retile)
                tileAll();
        }
        busy_ = false;
    }
    // Reached only when all kMaxDeferredRounds rounds found work; whatever is still queued is
    // discarded.
    pendingReloadAll_ = false;
    pendingReloadComponents_.clear();
    pendingTile_ = false;
}

// --- Queries --------------------------------------------------------------------------------------

int PickerView::numberOfComponents() {
    ensureLoaded();
    return static_cast<int>(components_.size());
}

int PickerView::numberOfRowsInComponent(int component) {
    ensureLoaded();
    return validComponent(component) ? components_[static_cast<std::size_t>(component)].rows : 0;
}

Size PickerView::rowSizeForComponent(int component) {
    ensureLoaded();
    if (!validComponent(component))
        return Size{};
    return Size{widthOfComponent(component), components_[static_cast<std::size_t>(component)].rowHeight};
}

std::shared_ptr<View> PickerView::viewForRowForComponent(int row, int component) {
    ensureLoaded();
    if (!validComponent(component))
        return nullptr;
    const auto& shown = components_[static_cast<std::size_t>(component)].shown;
    auto it = shown.find(row);
    return it == shown.end() ? nullptr : it->second.view;
}

int PickerView::selectedRowInComponent(int component) {
    ensureLoaded();
    return validComponent(component) ? components_[static_cast<std::size_t>(component)].selected : -1;
}

// --- Selection ------------------------------------------------------------------------------------

void PickerView::selectRowInComponent(int row, int component, bool) {
    ensureLoaded();
    if (!validComponent(component))
        return;
    auto& c = components_[static_cast<std::size_t>(component)];
    if (row < 0 || row >= c.rows)
        return;
    c.selected = row;
    // During a pass the new row is stored at once, so queries already answer it, and only the
    // retiling waits.
    if (busy_) {
        pendingTile_ = true;
        return;
    }
    auto keep = weak_from_this().lock();
    BusyScope busy(*this);
    tile(component);
    orderSubviews();
}

bool PickerView::userSelectRow(int row, int component) {
    ensureLoaded();
    if (!validComponent(component))
        return false;
    const auto& c = components_[static_cast<std::size_t>(component)];
    if (row < 0 || row >= c.rows)
        return false;
    // Keeps the picker alive across the delegate call too. The delegate hears of the pick after
    // the selection is stored, and after retiling unless a pass is running.
    auto keep = weak_from_this().lock();
    selectRowInComponent(row, component, true);
    if (auto delegate = pickerDelegate())
        delegate->pickerViewDidSelectRowInComponent(*this, row, component);
    return true;
}

// --- Layout ---------------------------------------------------------------------------------------

double PickerView::widthOfComponent(int component) const {
    // Components without a width split equally what the given widths leave. With bounds 320, one
    // width of 100 and two unset, each unset one gets 110; widths beyond the bounds leave the
    // shared ones 0.
    const auto& c = components_[static_cast<std::size_t>(component)];
    if (c.width)
        return *c.width;
    double given = 0;
    int shared = 0;
    for (const auto& other : components_) {
        if (other.width)
            given += *other.width;
        else
            ++shared;
    }
    return shared > 0 ? std::max(0.0, (bounds().width() - given) / shared) : 0;
}

// Centres the whole set of components: widths totalling 260 in bounds 320 put the first at x 30.
double PickerView::leftOfComponent(int component) const {
    double total = 0;
    for (int c = 0; c < static_cast<int>(components_.size()); ++c)
        total += widthOfComponent(c);
    double x = std::max(0.0, (bounds().width() - total) / 2);
    for (int c = 0; c < component; ++c)
        x += widthOfComponent(c);
    return x;
}

// The selected row is centred vertically and the others stack by their offset from it. With height
// 216 and row height 32 the selected row starts at 92, so with selection 3, row 5 starts at 156.
Rect PickerView::rectForRow(int row, int component) const {
    const auto& c = components_[static_cast<std::size_t>(component)];
    const double middle = bounds().height() / 2 - c.rowHeight / 2;
    return Rect(leftOfComponent(component), middle + (row - c.selected) * c.rowHeight,
                widthOfComponent(component), c.rowHeight);
}

// The superview check leaves a view alone once something else holds it. Only delegate-made views
// enter the pool, and only once, so the same view is not handed out twice.
void PickerView::retireRow(Component& component, const RowView& row) {
    if (row.view && row.view->superview().get() == this)
        row.view->removeFromSuperview();
    if (row.fromDelegate && row.view &&
        std::find(component.reusable.begin(), component.reusable.end(), row.view) == component.reusable.end())
        component.reusable.push_back(row.view);
}

void PickerView::retireAll(int component) {
    auto& c = components_[static_cast<std::size_t>(component)];
    auto shown = std::move(c.shown);
    c.shown.clear();
    for (auto& [row, view] : shown)
        retireRow(c, view);
}

void PickerView::tileAll() {
    for (int c = 0; c < static_cast<int>(components_.size()); ++c)
        tile(c);
    orderSubviews();
}

void PickerView::tile(int component) {
    const Rect visible(Point{}, bounds().size);
    {
        auto& c = components_[static_cast<std::size_t>(component)];
        for (auto it = c.shown.begin(); it != c.shown.end();) {
            // A shown row stays only while it still exists and overlaps the bounds.
            if (it->first < c.rows && rectForRow(it->first, component).intersects(visible)) {
                ++it;
                continue;
            }
            const RowView row = it->second;
            it = c.shown.erase(it);
            retireRow(c, row);
        }
        // With no selection or a zero row height the component ends up empty after the cleanup
        // above.
        if (c.selected < 0 || c.rowHeight <= 0)
            return;
    }
    // Only the rows within half a height of the middle can be visible.
    const auto& c = components_[static_cast<std::size_t>(component)];
    // Height 216 and row height 32 give ceil(3.375) + 1 = 5, so rows from selection - 5 to
    // selection + 5 are tried.
    const int reach = static_cast<int>(std::ceil(bounds().height() / 2 / c.rowHeight)) + 1;
    const int first = std::max(0, c.selected - reach);
    const int last = std::min(c.rows - 1, c.selected + reach);
    for (int row = first; row <= last; ++row) {
        const Rect rect = rectForRow(row, component);
        if (!rect.intersects(visible))
            continue;
        // askRowView may add nothing, which the lookup below allows for.
        if (!components_[static_cast<std::size_t>(component)].shown.count(row))
            askRowView(row, component);
        const auto& shown = components_[static_cast<std::size_t>(component)].shown;
        if (auto it = shown.find(row); it != shown.end() && it->second.view)
            it->second.view->setFrame(rect);
    }
}

// Offers the last pooled view, and puts it back in the pool when the delegate returns a different
// one. Without a delegate view it asks for a title and makes a centred 21-point label owned by the
// picker; with neither the row stays empty.
void PickerView::askRowView(int row, int component) {
    auto delegate = pickerDelegate();
    std::shared_ptr<View> reusing;
    {
        auto& pool = components_[static_cast<std::size_t>(component)].reusable;
        if (!pool.empty()) {
            reusing = pool.back();
            pool.pop_back();
        }
    }
    auto view = delegate
                    ? delegate->pickerViewViewForRowForComponentReusingView(*this, row, component, reusing)
                    : nullptr;
    auto& c = components_[static_cast<std::size_t>(component)];
    if (reusing && view != reusing)
        c.reusable.push_back(reusing);
    if (view) {
        c.shown[row] = RowView{view, true};
        return;
    }
    const auto title =
        delegate ? delegate->pickerViewTitleForRowForComponent(*this, row, component) : std::nullopt;
    if (!title)
        return;
    auto label = View::make<Label>();
    label->setText(*title);
    label->setFont(Font::systemFontOfSize(21));
    label->setTextAlignment(TextAlignment::Center);
    label->setBackgroundColor(Color::rgba(0, 0, 0, 0));
    components_[static_cast<std::size_t>(component)].shown[row] = RowView{label, false};
}

// Puts row views at the front of the subviews in component order, then row order, counting a view
// listed twice only once. It inserts only where the subview at that index differs.
void PickerView::orderSubviews() {
    std::vector<std::shared_ptr<View>> order;
    std::set<const View*> seen;
    for (const auto& component : components_) {
        for (const auto& [row, shown] : component.shown) {
            if (shown.view && seen.insert(shown.view.get()).second)
                order.push_back(shown.view);
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& subviews = this->subviews();
        if (i >= subviews.size() || subviews[i] != order[i])
            insertSubviewAtIndex(order[i], i);
    }
}

// The first layout loads instead, and loadAll tiles everything. During a pass the retiling waits
// until the pass is over.
void PickerView::layoutSubviews() {
    if (!loaded_) {
        reloadAllComponents();
        return;
    }
    if (busy_) {
        pendingTile_ = true;
        return;
    }
    auto keep = weak_from_this().lock();
    BusyScope busy(*this);
    tileAll();
}

// --- Touches --------------------------------------------------------------------------------------

void PickerView::touchesBegan(const Touch&) {}

void PickerView::touchesEnded(const Touch& touch) {
    // Converts from window coordinates into the picker's own. The first shown row whose frame
    // holds the point is picked, so only rows with a view on screen can be tapped.
    const Point point = convertPointFromView(touch.locationInWindow, nullptr);
    for (int component = 0; component < static_cast<int>(components_.size()); ++component) {
        const auto& c = components_[static_cast<std::size_t>(component)];
        for (const auto& [row, shown] : c.shown) {
            if (rectForRow(row, component).contains(point)) {
                userSelectRow(row, component);
                return;
            }
        }
    }
}

void PickerView::touchesCancelled(const Touch&) {}

} // namespace platform
