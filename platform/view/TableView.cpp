/*
 * Implements a scrolling table that caches each section's header, row and footer heights and tops,
 * asked once from the data source and delegate, and turns them into cells and header or footer
 * views for the visible rect. reloadData rebuilds the cached metrics and drops all views; tile
 * lays out what is visible, reusing cells through per-identifier pools. Both guard against reentry
 * with pending flags, so a reload or layout asked for during another runs right after it.
 * Selection, highlighting and the swipe or edit-control delete confirmation are kept as index
 * paths and pushed onto cells as they appear.
 */
#include "platform/view/TableView.h"

#include "platform/runloop/MainThread.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TableViewCellEditControl.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {

namespace {

// Heights come from screens' code and from counts the screens got from the server: anything that
// is not a finite, non-negative number counts as 0.
double sanitizedHeight(double height) {
    // For example NaN, -12 and infinity all give 0, while 44.5 is kept.
    return std::isfinite(height) && height > 0 ? height : 0;
}

// A reload asked for during a reload runs again right after it; a data source that reloads on
// every call stops after this many rounds instead of looping for ever.
constexpr int kMaxReloadRounds = 8;
// The same bound for layout passes asked for during a layout pass.
constexpr int kMaxTilePasses = 4;

// The table's own recogniser of swipes across its rows (swipe to delete).
class RowSwipeRecognizer final : public GestureRecognizer {
public:
    explicit RowSwipeRecognizer(std::function<bool(Point, Point)> swiped) : swiped_(std::move(swiped)) {}
    // While disabled it declines without calling back; otherwise the table's swiped decides.
    bool recognizeSwipe(Point from, Point to) override { return isEnabled() && swiped_(from, to); }

private:
    std::function<bool(Point, Point)> swiped_;
};

} // namespace

// Members initialise in declaration order, so the footer height copies the header height only
// while sectionHeaderHeight_ is declared before sectionFooterHeight_.
TableView::TableView(Rect frame, TableViewStyle style)
    : ScrollView(frame), style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Grouped ? kGroupedSectionHeaderFooterHeight
                                                            : kPlainSectionHeaderFooterHeight),
      sectionFooterHeight_(sectionHeaderHeight_), separatorColor_(Color::rgba(0.78, 0.78, 0.8, 1)) {
    // Grouped tables get a light grey background, plain ones white.
    setBackgroundColor(style == TableViewStyle::Grouped ? Color::rgba(0.94, 0.94, 0.96, 1) : Color::white());
}

TableView::~TableView() = default;

// Needs the table to be owned by a shared_ptr already, since shared_from_this is called here.
void TableView::didMake() {
    ScrollView::didMake();
    std::weak_ptr<TableView> weakSelf = std::static_pointer_cast<TableView>(shared_from_this());
    // Only a weak pointer is captured, so the recogniser never keeps the table alive; once the
    // table is gone, no swipe is recognised.
    addGestureRecognizer(std::make_shared<RowSwipeRecognizer>([weakSelf](Point from, Point to) {
        auto self = weakSelf.lock();
        return self && self->swiped(from, to);
    }));
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    // The typed delegate is kept here for the table's own questions and also handed to ScrollView.
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// --- Data -----------------------------------------------------------------------------------------

void TableView::reloadData() {
    assertMainThread("TableView::reloadData");
    // A reload asked for inside tile or inside this loop is only flagged: the loop below runs
    // another round, or tile calls reloadData when it finishes.
    if (tiling_ || reloading_) {
        reloadPending_ = true;
        return;
    }
    // Holds the table alive while data source and delegate callbacks run; it stays null when
    // nothing owns the table yet.
    auto keep = weak_from_this().lock();
    reloading_ = true;
    // A data source that calls reloadData on every count runs rounds 0 to 7, and then the pending
    // flag is cleared at the end anyway.
    for (int round = 0; round < kMaxReloadRounds; ++round) {
        reloadPending_ = false;
        // The confirmation is hidden before the cells are retired, because hiding looks up the
        // confirming cell among the visible ones.
        hideDeleteConfirmation();
        retireAllViews();
        selected_.reset();
        loadMetrics();
        // Set before tile, which does nothing while the table is unloaded.
        loaded_ = true;
        tile();
        if (!reloadPending_)
            break;
    }
    reloadPending_ = false;
    reloading_ = false;
}

void TableView::loadMetrics() {
    auto dataSource = this->dataSource();
    auto delegate = this->delegate();
    // No data source gives zero sections, and a negative count is clamped to 0.
    const int count = dataSource ? std::max(0, dataSource->numberOfSectionsInTableView(*this)) : 0;
    sections_.assign(static_cast<std::size_t>(count), Section{});
    for (int s = 0; s < count; ++s) {
        const int rows = std::max(0, dataSource->tableViewNumberOfRowsInSection(*this, s));
        auto& section = sections_[static_cast<std::size_t>(s)];
        // The four per-row vectors run in parallel and always have the same length, the row count.
        section.rowHeights.assign(static_cast<std::size_t>(rows), 0);
        section.rowTops.assign(static_cast<std::size_t>(rows), 0);
        section.rowHeightFromDelegate.assign(static_cast<std::size_t>(rows), false);
        section.rowHeightAsked.assign(static_cast<std::size_t>(rows), false);
    }
    const bool grouped = style_ == TableViewStyle::Grouped;
    for (int s = 0; s < count; ++s) {
        auto& section = sections_[static_cast<std::size_t>(s)];
        section.headerTitle = dataSource->tableViewTitleForHeaderInSection(*this, s);
        const auto header = delegate ? delegate->tableViewHeightForHeaderInSection(*this, s) : std::nullopt;
        // The delegate's header height wins; otherwise a titled section, or any section of a
        // grouped table, gets sectionHeaderHeight_; a plain untitled section gets 0.
        section.headerHeight =
            sanitizedHeight(header ? *header : (section.headerTitle || grouped ? sectionHeaderHeight_ : 0));
        for (std::size_t r = 0; r < section.rowHeights.size(); ++r) {
            // With an estimate, every row takes it and stays unasked, so the delegate is asked
            // only when the row first comes into view in tileOnce.
            if (estimatedRowHeight_ > 0) {
                section.rowHeights[r] = sanitizedHeight(estimatedRowHeight_);
                continue;
            }
            const auto row =
                delegate
                    ? delegate->tableViewHeightForRowAtIndexPath(*this, IndexPath{s, static_cast<int>(r)})
                    : std::nullopt;
            section.rowHeights[r] = sanitizedHeight(row ? *row : rowHeight_);
            // Recorded so that a prototype cell's own height never overrides a height the delegate
            // chose.
            section.rowHeightFromDelegate[r] = row.has_value();
            section.rowHeightAsked[r] = true;
        }
        section.footerTitle = dataSource->tableViewTitleForFooterInSection(*this, s);
        const auto footer = delegate ? delegate->tableViewHeightForFooterInSection(*this, s) : std::nullopt;
        section.footerHeight =
            sanitizedHeight(footer ? *footer : (section.footerTitle || grouped ? sectionFooterHeight_ : 0));
    }
    // Tops are computed once, after every height is known.
    recomputeOffsets();
}

void TableView::askRowHeight(IndexPath indexPath) {
    auto delegate = this->delegate();
    const auto height =
        delegate ? delegate->tableViewHeightForRowAtIndexPath(*this, indexPath) : std::nullopt;
    // The delegate may have asked for a reload, which waits until this pass ends.
    if (!contains(indexPath))
        return;
    auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The delegate's answer, or rowHeight_ when it gives none.
    section.rowHeights[row] = sanitizedHeight(height ? *height : rowHeight_);
    section.rowHeightFromDelegate[row] = height.has_value();
    section.rowHeightAsked[row] = true;
    // Rows below this one move by the change in its height.
    recomputeOffsets();
}

// Lays sections out end to end: with a header of 10, two rows of 44 and a footer of 10, section
// 0's rows start at 10 and 54, and section 1 starts at 108, the running total that also becomes
// contentHeight_.
void TableView::recomputeOffsets() {
    double y = 0;
    for (auto& section : sections_) {
        section.top = y;
        y += section.headerHeight;
        for (std::size_t r = 0; r < section.rowHeights.size(); ++r) {
            section.rowTops[r] = y;
            y += section.rowHeights[r];
        }
        y += section.footerHeight;
    }
    contentHeight_ = y;
}

int TableView::numberOfSections() const {
    return static_cast<int>(sections_.size());
}

int TableView::numberOfRowsInSection(int section) const {
    if (section < 0 || section >= numberOfSections())
        return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].rowHeights.size());
}

bool TableView::contains(IndexPath indexPath) const {
    // A negative or unknown section fails too, since it has zero rows.
    return indexPath.row >= 0 && indexPath.row < numberOfRowsInSection(indexPath.section);
}

Rect TableView::rectForRowAtIndexPath(IndexPath indexPath) const {
    // An unknown row gives an empty Rect; otherwise y is in content coordinates and the width
    // follows the bounds.
    if (!contains(indexPath))
        return Rect();
    const auto& section = sections_[static_cast<std::size_t>(indexPath.section)];
    const auto row = static_cast<std::size_t>(indexPath.row);
    return Rect(0, section.rowTops[row], bounds().width(), section.rowHeights[row]);
}

Rect TableView::rectForHeaderInSection(int section) const {
    if (section < 0 || section >= numberOfSections())
        return Rect();
    const auto& s = sections_[static_cast<std::size_t>(section)];
    return Rect(0, s.top, bounds().width(), s.headerHeight);
}

Rect TableView::rectForFooterInSection(int section) const {
    if (section < 0 || section >= numberOfSections())
        return Rect();
    const auto& s = sections_[static_cast<std::size_t>(section)];
    // The footer starts after the last row, or straight after the header when the section has
    // none: top 0 with a 10-point header and no rows gives 10.
    const double top = s.rowTops.empty() ? s.top + s.headerHeight : s.rowTops.back() + s.rowHeights.back();
    return Rect(0, top, bounds().width(), s.footerHeight);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) const {
    // Scans every row in section and row order and returns the first whose rect holds the point,
    // given in content coordinates.
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < numberOfRowsInSection(s); ++r) {
            if (rectForRowAtIndexPath(IndexPath{s, r}).contains(point))
                return IndexPath{s, r};
        }
    }
    return std::nullopt;
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(IndexPath indexPath) const {
    // Only visible rows have cells here; an off-screen row gives null.
    auto it = visibleCells_.find(indexPath);
    return it == visibleCells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    // Matches by identity, with a linear scan over the visible cells.
    for (const auto& [indexPath, visible] : visibleCells_) {
        if (visible.get() == &cell)
            return indexPath;
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    // Cells come out in the map's index-path order.
    for (const auto& [indexPath, cell] : visibleCells_)
        cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> rows;
    for (const auto& [indexPath, cell] : visibleCells_)
        rows.push_back(indexPath);
    return rows;
}

std::shared_ptr<View> TableView::headerViewForSection(int section) const {
    // Null when the section's header is off screen or the section has none.
    auto it = headerViews_.find(section);
    return it == headerViews_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerViewForSection(int section) const {
    auto it = footerViews_.find(section);
    return it == footerViews_.end() ? nullptr : it->second;
}

// --- Cells and reuse ------------------------------------------------------------------------------

void TableView::registerCellFactory(std::string identifier, CellFactory factory) {
    // Registering an identifier again replaces its factory; cells already pooled stay.
    factories_[std::move(identifier)] = std::move(factory);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    // The most recently retired cell is handed out first, after prepareForReuse.
    if (auto pool = reusePool_.find(identifier); pool != reusePool_.end() && !pool->second.empty()) {
        auto cell = pool->second.back();
        pool->second.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = factories_.find(identifier);
    // An unknown identifier or an empty factory gives null.
    if (factory == factories_.end() || !factory->second)
        return nullptr;
    auto cell = factory->second();
    if (!cell)
        return nullptr;
    // A cell that set its own identifier keeps it; otherwise it takes this one, so retireCell can
    // pool it later.
    if (cell->reuseIdentifier_.empty())
        cell->reuseIdentifier_ = identifier;
    // awakeFromNib may resize the cell: a frame of 0 that becomes 60 records 60 as ownHeight_,
    // which tileOnce uses for rows whose height did not come from the delegate.
    const double before = cell->frame().height();
    cell->awakeFromNib();
    const double after = cell->frame().height();
    if (after != before)
        cell->ownHeight_ = after;
    return cell;
}

void TableView::retireCell(const std::shared_ptr<TableViewCell>& cell) {
    if (!cell)
        return;
    // A cell that has been moved into another view is left there.
    if (cell->superview().get() == this)
        cell->removeFromSuperview();
    // Cells without an identifier are dropped rather than pooled.
    if (cell->reuseIdentifier().empty())
        return;
    auto& pool = reusePool_[cell->reuseIdentifier()];
    // Retiring the same cell twice never puts it in the pool twice.
    if (std::find(pool.begin(), pool.end(), cell) == pool.end())
        pool.push_back(cell);
}

void TableView::retireAllViews() {
    // The map is emptied before any cell leaves, so nothing reached during removal sees stale
    // visible cells.
    auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (auto& [indexPath, cell] : cells)
        retireCell(cell);
    // Header and footer views are never pooled; they are only removed and forgotten.
    for (auto* views : {&headerViews_, &footerViews_}) {
        auto dropped = std::move(*views);
        views->clear();
        for (auto& [section, view] : dropped) {
            if (view && view->superview().get() == this)
                view->removeFromSuperview();
        }
    }
}

std::shared_ptr<TableViewCell> TableView::askCell(IndexPath indexPath) {
    auto dataSource = this->dataSource();
    if (!dataSource)
        return nullptr;
    auto cell = dataSource->tableViewCellForRowAtIndexPath(*this, indexPath);
    if (!cell)
        return nullptr;
    // A data source that keeps its cells may hand back one that waits for reuse.
    if (auto pool = reusePool_.find(cell->reuseIdentifier()); pool != reusePool_.end())
        pool->second.erase(std::remove(pool->second.begin(), pool->second.end(), cell), pool->second.end());
    // A new or reused cell takes the table's selection and editing state without animation.
    applySelectionState(*cell, indexPath);
    applyEditingState(*cell, indexPath, false);
    return cell;
}

std::shared_ptr<View> TableView::askHeaderOrFooter(int section, bool header) {
    auto delegate = this->delegate();
    std::shared_ptr<View> view;
    if (delegate) {
        // A view from the delegate wins over the section's title.
        view = header ? delegate->tableViewViewForHeaderInSection(*this, section)
                      : delegate->tableViewViewForFooterInSection(*this, section);
    }
    if (view)
        return view;
    // section must be a valid index; tileHeadersAndFooters only passes existing sections.
    const auto& s = sections_[static_cast<std::size_t>(section)];
    const auto& title = header ? s.headerTitle : s.footerTitle;
    if (!title)
        return nullptr;
    // The fallback label is bold 14 for headers and regular 14 for footers, on a clear background.
    auto label = View::make<Label>();
    label->setText(*title);
    label->setFont(header ? Font::boldSystemFontOfSize(14) : Font::systemFontOfSize(14));
    label->setBackgroundColor(Color::rgba(0, 0, 0, 0));
    return label;
}

void TableView::applySelectionState(TableViewCell& cell, IndexPath indexPath) {
    const bool selected = selected_ == indexPath;
    // The cell is touched only when its state differs.
    if (cell.isSelected() != selected)
        cell.setSelected(selected, false);
}

// --- Layout ---------------------------------------------------------------------------------------

void TableView::setContentOffset(Point offset, bool animated) {
    ScrollView::setContentOffset(offset, animated);
    // Every scroll lays out the rows that came into view.
    tile();
}

void TableView::layoutSubviews() {
    // The first layout pass also performs the first load.
    if (!loaded_)
        reloadData();
    else
        tile();
}

void TableView::tile() {
    if (!loaded_)
        return;
    // A layout asked for during tiling runs as another pass of the loop below.
    if (tiling_) {
        retilePending_ = true;
        return;
    }
    auto keep = weak_from_this().lock();
    tiling_ = true;
    for (int pass = 0; pass < kMaxTilePasses; ++pass) {
        retilePending_ = false;
        tileOnce();
        if (!retilePending_)
            break;
    }
    tiling_ = false;
    // A reload flagged during tiling runs now, unless reloadData is already running and will pick
    // it up in its loop.
    if (reloadPending_ && !reloading_)
        reloadData();
}

void TableView::tileOnce() {
    // The visible rect in content coordinates: the scroll offset with the bounds' size.
    const Rect visible(contentOffset(), bounds().size);

    // Rows that left the screen give their cells back first, so the rows that came in can reuse them.
    for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
        // Rows that left the data after a reload, or left the screen, lose their cells here.
        if (contains(it->first) && rectForRowAtIndexPath(it->first).intersects(visible)) {
            ++it;
            continue;
        }
        auto cell = it->second;
        it = visibleCells_.erase(it);
        retireCell(cell);
    }

    // Top to bottom; a prototype's own height moves the rows below it, so positions are read afresh.
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < numberOfRowsInSection(s); ++r) {
            const IndexPath indexPath{s, r};
            Rect rect = rectForRowAtIndexPath(indexPath);
            // A row counted at the estimate takes its own height as it comes into view.
            if (rect.intersects(visible) &&
                !sections_[static_cast<std::size_t>(s)].rowHeightAsked[static_cast<std::size_t>(r)]) {
                askRowHeight(indexPath);
                rect = rectForRowAtIndexPath(indexPath);
            }
            auto existing = visibleCells_.find(indexPath);
            // This also catches a row pushed off screen by a row above it that just grew.
            if (!rect.intersects(visible)) {
                if (existing != visibleCells_.end()) {
                    auto cell = existing->second;
                    visibleCells_.erase(existing);
                    retireCell(cell);
                }
                continue;
            }
            std::shared_ptr<TableViewCell> cell =
                existing != visibleCells_.end() ? existing->second : askCell(indexPath);
            // A null cell leaves the row empty; it is asked for again on the next pass.
            if (!cell)
                continue;
            auto& section = sections_[static_cast<std::size_t>(s)];
            const auto row = static_cast<std::size_t>(r);
            // A prototype's own height replaces an estimated or default one: a 44-point estimate
            // meeting a 60-point cell makes the row 60 and moves every row below down by 16.
            if (!section.rowHeightFromDelegate[row] && cell->ownHeight_ &&
                sanitizedHeight(*cell->ownHeight_) != section.rowHeights[row]) {
                section.rowHeights[row] = sanitizedHeight(*cell->ownHeight_);
                recomputeOffsets();
                rect = rectForRowAtIndexPath(indexPath);
            }
            visibleCells_[indexPath] = cell;
            // The frame is set before layoutIfNeeded so the cell lays out at its final size.
            cell->setFrame(rect);
            cell->layoutIfNeeded();
        }
    }

    tileHeadersAndFooters(visible);

    // A confirmation whose row scrolled away is dismissed.
    if (deleteConfirmationRow_ && !visibleCells_.count(*deleteConfirmationRow_))
        hideDeleteConfirmation();
    if (deleteConfirmationRow_ && deleteConfirmationButton_) {
        const Rect row = rectForRowAtIndexPath(*deleteConfirmationRow_);
        // The button hugs the row's right edge and is never wider than the row: a 320-wide row and
        // an 82-wide button put it at x 238.
        const double width = std::min(deleteConfirmationButton_->fittingWidth(), row.width());
        deleteConfirmationButton_->setFrame(Rect(row.maxX() - width, row.minY(), width, row.height()));
        deleteConfirmationButton_->layoutIfNeeded();
    }

    // The content is as wide as the table and as tall as all sections together.
    setContentSize(Size{bounds().width(), contentHeight_});
    orderSubviews();
}

void TableView::tileHeadersAndFooters(const Rect& visible) {
    for (int s = 0; s < numberOfSections(); ++s) {
        for (const bool header : {true, false}) {
            auto& views = header ? headerViews_ : footerViews_;
            const Rect rect = header ? rectForHeaderInSection(s) : rectForFooterInSection(s);
            auto it = views.find(s);
            // A zero-height or off-screen header or footer is removed and forgotten, so it is
            // asked for again when it comes back.
            if (rect.height() <= 0 || !rect.intersects(visible)) {
                if (it != views.end()) {
                    if (it->second && it->second->superview().get() == this)
                        it->second->removeFromSuperview();
                    views.erase(it);
                }
                continue;
            }
            // A section that has no view is remembered as such, so it is asked once per appearance.
            if (it == views.end())
                it = views.emplace(s, askHeaderOrFooter(s, header)).first;
            // A remembered null entry stays unframed.
            if (it->second)
                it->second->setFrame(rect);
        }
    }
}

void TableView::orderSubviews() {
    std::vector<std::shared_ptr<View>> order;
    std::set<const View*> seen;
    // seen keeps a view returned for two sections from being placed twice.
    const auto add = [&](const std::shared_ptr<View>& view) {
        if (view && seen.insert(view.get()).second)
            order.push_back(view);
    };
    // Each section's header, its visible cells in row order, then its footer; the delete button
    // comes last, on top of them.
    for (int s = 0; s < numberOfSections(); ++s) {
        add(headerViewForSection(s));
        for (auto it = visibleCells_.lower_bound(IndexPath{s, 0});
             it != visibleCells_.end() && it->first.section == s; ++it)
            add(it->second);
        add(footerViewForSection(s));
    }
    add(deleteConfirmationButton_);
    // The table's own views go behind the subviews a screen added to the table itself.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Read afresh each time, since every insertion changes the list.
        const auto& subviews = this->subviews();
        // Only positions that differ are reinserted, so the table's views fill the first indices.
        if (i >= subviews.size() || subviews[i] != order[i])
            insertSubviewAtIndex(order[i], i);
    }
}

// --- Selection ------------------------------------------------------------------------------------

void TableView::selectRowAtIndexPath(IndexPath indexPath, bool animated) {
    if (!contains(indexPath))
        return;
    // Only one row is selected at a time; no delegate calls are made here.
    if (selected_ && *selected_ != indexPath)
        deselectRowAtIndexPath(*selected_, animated);
    // An off-screen row is still recorded; askCell marks its cell when it appears.
    selected_ = indexPath;
    if (auto cell = cellForRowAtIndexPath(indexPath); cell && !cell->isSelected())
        cell->setSelected(true, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath indexPath, bool animated) {
    // Deselecting a row that is not the selected one does nothing.
    if (selected_ != indexPath)
        return;
    selected_.reset();
    if (auto cell = cellForRowAtIndexPath(indexPath); cell && cell->isSelected())
        cell->setSelected(false, animated);
}

bool TableView::selectionAllowedNow() const {
    // Which permission applies depends on whether the table is editing.
    return editing_ ? allowsSelectionDuringEditing_ : allowsSelection_;
}

void TableView::selectRowByUser(IndexPath indexPath) {
    auto keep = weak_from_this().lock();
    auto delegate = this->delegate();
    // The delegate may redirect or cancel the tap: tapping {0,3} when it returns {0,0} selects row
    // 0 and reports {0,0}.
    const auto target = delegate ? delegate->tableViewWillSelectRowAtIndexPath(*this, indexPath) : indexPath;
    if (!target || !contains(*target))
        return;
    // The old row is deselected and reported before the new one is selected and reported.
    if (selected_ && *selected_ != *target) {
        const IndexPath old = *selected_;
        deselectRowAtIndexPath(old, false);
        if (delegate)
            delegate->tableViewDidDeselectRowAtIndexPath(*this, old);
    }
    selectRowAtIndexPath(*target, false);
    if (delegate)
        delegate->tableViewDidSelectRowAtIndexPath(*this, *target);
}

void TableView::cellTouchBegan(TableViewCell& cell) {
    touchDismissedConfirmation_ = false;
    // A touch while a confirmation shows only dismisses it; the flag makes the matching end do
    // nothing.
    if (deleteConfirmationRow_) {
        hideDeleteConfirmation();
        touchDismissedConfirmation_ = true;
        return;
    }
    // Highlighting needs selection allowed, the cell still visible and a selection style other
    // than None.
    if (selectionAllowedNow() && indexPathForCell(cell) &&
        cell.selectionStyle() != TableViewCellSelectionStyle::None)
        cell.setHighlighted(true, false);
}

void TableView::cellTouchEnded(TableViewCell& cell) {
    if (touchDismissedConfirmation_) {
        touchDismissedConfirmation_ = false;
        return;
    }
    if (cell.isHighlighted())
        cell.setHighlighted(false, false);
    const auto indexPath = indexPathForCell(cell);
    // The row is read again at the end, so a cell that left the table selects nothing.
    if (indexPath && selectionAllowedNow())
        selectRowByUser(*indexPath);
}

void TableView::cellTouchCancelled(TableViewCell& cell) {
    // A cancelled touch clears the flag and the highlight and selects nothing.
    touchDismissedConfirmation_ = false;
    if (cell.isHighlighted())
        cell.setHighlighted(false, false);
}

// Touches that reach the table itself landed on its background, a header or footer, or a view a
// screen added: they select nothing and go on up the responder chain, except the one that only
// dismisses a delete confirmation.
void TableView::touchesBegan(const Touch& touch) {
    touchDismissedConfirmation_ = false;
    if (deleteConfirmationRow_) {
        hideDeleteConfirmation();
        touchDismissedConfirmation_ = true;
        return;
    }
    ScrollView::touchesBegan(touch);
}

void TableView::touchesEnded(const Touch& touch) {
    if (touchDismissedConfirmation_) {
        touchDismissedConfirmation_ = false;
        return;
    }
    ScrollView::touchesEnded(touch);
}

void TableView::touchesCancelled(const Touch& touch) {
    // A cancelled touch clears the dismissal flag before passing on.
    touchDismissedConfirmation_ = false;
    ScrollView::touchesCancelled(touch);
}

// --- Editing --------------------------------------------------------------------------------------

void TableView::setEditing(bool editing, bool animated) {
    // Any confirmation goes first, so no row keeps its button across the switch.
    hideDeleteConfirmation();
    editing_ = editing;
    // A copy is walked because applyEditingState asks the data source and delegate, which may
    // change the visible cells.
    const auto cells = visibleCells_;
    for (auto& [indexPath, cell] : cells)
        applyEditingState(*cell, indexPath, animated);
}

bool TableView::rowCanBeDeleted(IndexPath indexPath) {
    auto dataSource = this->dataSource();
    if (!dataSource || !contains(indexPath))
        return false;
    // Only an explicit false from the data source denies; no answer counts as editable.
    if (const auto canEdit = dataSource->tableViewCanEditRowAtIndexPath(*this, indexPath);
        canEdit && !*canEdit)
        return false;
    auto delegate = this->delegate();
    const auto style =
        delegate ? delegate->tableViewEditingStyleForRowAtIndexPath(*this, indexPath) : std::nullopt;
    // No style counts as Delete: a delegate answering Insert makes the row undeletable.
    return style.value_or(TableViewCellEditingStyle::Delete) == TableViewCellEditingStyle::Delete;
}

void TableView::applyEditingState(TableViewCell& cell, IndexPath indexPath, bool animated) {
    // The delete control shows only while editing and only on deletable rows.
    cell.setShowsDeleteControl(editing_ && rowCanBeDeleted(indexPath));
    if (cell.isEditing() != editing_)
        cell.setEditing(editing_, animated);
    const bool confirming = deleteConfirmationRow_ == indexPath && deleteConfirmationButton_;
    // The confirming row makes room for the button's width; every other row gets 0.
    cell.setDeleteConfirmationWidth(confirming ? deleteConfirmationButton_->frame().width() : 0);
    if (auto control = cell.editControl())
        control->setShowingConfirmation(confirming);
}

void TableView::editControlTapped(TableViewCell& cell) {
    const auto indexPath = indexPathForCell(cell);
    if (!editing_ || !indexPath)
        return;
    // Tapping the control of the row already confirming hides its button; another row's control
    // moves the confirmation.
    if (deleteConfirmationRow_ == indexPath) {
        hideDeleteConfirmation();
        return;
    }
    hideDeleteConfirmation();
    if (rowCanBeDeleted(*indexPath))
        showDeleteConfirmation(*indexPath);
}

bool TableView::beginSwipeToDeleteAtIndexPath(IndexPath indexPath) {
    hideDeleteConfirmation();
    // Swipe to delete works only outside editing and on a row with a visible cell.
    if (editing_ || !cellForRowAtIndexPath(indexPath) || !rowCanBeDeleted(indexPath))
        return false;
    return showDeleteConfirmation(indexPath);
}

bool TableView::swiped(Point from, Point to) {
    const double dx = to.x - from.x;
    // The swipe must be at least as horizontal as vertical: from (300,100) to (200,110) gives dx
    // -100 against 10 and counts.
    if (editing_ || std::fabs(dx) < std::fabs(to.y - from.y))
        return false;
    // A rightward swipe only dismisses an open confirmation, and is declined when there is none.
    if (dx > 0) {
        if (!deleteConfirmationRow_)
            return false;
        hideDeleteConfirmation();
        return true;
    }
    // The start point arrives in window coordinates and is converted into the table's.
    const auto indexPath = indexPathForRowAtPoint(convertPointFromView(from, nullptr));
    return indexPath && beginSwipeToDeleteAtIndexPath(*indexPath);
}

bool TableView::showDeleteConfirmation(IndexPath indexPath) {
    auto delegate = this->delegate();
    const auto title =
        delegate ? delegate->tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(*this, indexPath)
                 : std::nullopt;
    // The questions asked may have reloaded or scrolled the table.
    if (!cellForRowAtIndexPath(indexPath))
        return false;

    auto button =
        View::make<TableViewCellDeleteConfirmationButton>(title.value_or(kDefaultDeleteConfirmationTitle));
    std::weak_ptr<TableView> weakSelf = std::static_pointer_cast<TableView>(shared_from_this());
    // The weak capture keeps the button from holding the table alive; a touch-up inside it commits
    // the delete.
    button->addTarget(
        [weakSelf](Control&) {
            if (auto self = weakSelf.lock())
                self->commitDeleteConfirmation();
        },
        ControlEventTouchUpInside);
    // Both are set before markConfirmingRow, which reads them.
    deleteConfirmationRow_ = indexPath;
    deleteConfirmationButton_ = button;
    const Rect row = rectForRowAtIndexPath(indexPath);
    const double width = std::min(button->fittingWidth(), row.width());
    button->setFrame(Rect(row.maxX() - width, row.minY(), width, row.height()));
    button->layoutIfNeeded();
    markConfirmingRow(true);
    // Ordering adds the button as a subview on top of the table's other views.
    orderSubviews();
    return true;
}

void TableView::markConfirmingRow(bool confirming) {
    // A confirmation whose row has no visible cell changes nothing here.
    if (!deleteConfirmationRow_)
        return;
    auto cell = cellForRowAtIndexPath(*deleteConfirmationRow_);
    if (!cell)
        return;
    cell->setDeleteConfirmationWidth(
        confirming && deleteConfirmationButton_ ? deleteConfirmationButton_->frame().width() : 0);
    cell->layoutIfNeeded();
    if (auto control = cell->editControl())
        control->setShowingConfirmation(confirming);
}

void TableView::hideDeleteConfirmation() {
    // The row is unmarked first, while deleteConfirmationRow_ still names it.
    markConfirmingRow(false);
    auto button = std::move(deleteConfirmationButton_);
    deleteConfirmationButton_.reset();
    deleteConfirmationRow_.reset();
    // A button that has been moved into another view is left there.
    if (button && button->superview().get() == this)
        button->removeFromSuperview();
}

void TableView::commitDeleteConfirmation() {
    if (!deleteConfirmationRow_)
        return;
    // The row is copied before hiding clears it.
    const IndexPath indexPath = *deleteConfirmationRow_;
    // Hidden before the data source commits, so it may reload the table with no confirmation left
    // open.
    hideDeleteConfirmation();
    if (auto dataSource = this->dataSource())
        dataSource->tableViewCommitEditingStyleForRowAtIndexPath(*this, TableViewCellEditingStyle::Delete,
                                                                 indexPath);
}

} // namespace platform
