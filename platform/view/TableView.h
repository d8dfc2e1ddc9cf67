#pragma once

#include "platform/view/IndexPath.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TableViewDataSource.h"
#include "platform/view/TableViewDelegate.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TableViewCellDeleteConfirmationButton;

enum class TableViewStyle { Plain = 0, Grouped = 1 };
enum class TableViewCellSeparatorStyle { None = 0, SingleLine = 1, SingleLineEtched = 2 };

// A scrolling list of rows in sections, filled by a data source and told of geometry and selection
// by a delegate (both held weakly). Rows, headers and footers are laid out top to bottom as
// subviews of the table with frames in content coordinates (header, rows, footer of each section,
// behind any subviews a screen adds itself); contentSize is the width of the table by the height of
// all of them. Only what intersects the bounds is on screen: scrolling brings new rows in (asking
// the data source for their cells) and puts the cells of rows that left into the reuse pool.
//
// The table asks in one fixed order, on reloadData and on its first layout when nobody reloaded it:
//   1. numberOfSectionsInTableView
//   2. tableViewNumberOfRowsInSection for each section, in order
//   3. for each section in order: tableViewTitleForHeaderInSection, tableViewHeightForHeaderInSection,
//      tableViewHeightForRowAtIndexPath for each row in order, tableViewTitleForFooterInSection,
//      tableViewHeightForFooterInSection
//   4. tableViewCellForRowAtIndexPath for each visible row, top to bottom
//   5. for each section in order: tableViewViewForHeaderInSection, then tableViewViewForFooterInSection,
//      each only when that header (footer) is visible and its height is above 0.
// Counts and heights are asked only on a reload. Scrolling asks steps 4 and 5 for what newly came
// into view only; what stays visible is never asked for again.
//
// A table given an estimated row height (a long list whose rows are measured) asks a row's height
// only when the row first comes into view, right before its cell, and until then counts it at the
// estimate: a reload of many rows asks for the few in view, and the content size is exact for the
// rows seen so far and estimated for the others.
//
// Heights: a row is the delegate's height, or else rowHeight (44). When the delegate gives no
// height and the row's cell is a prototype that changed its own height in awakeFromNib, the row
// takes the cell's height (the rows below move down); otherwise cells are framed to the row. A
// header (footer) is the delegate's height, or else sectionHeaderHeight (sectionFooterHeight) when
// the section has a title or the table is grouped, and 0 (hidden) otherwise. A section with a
// title and no view shows the title in a label.
//
// Selection: a tap on a row's cell (through the window and the responder chain) highlights it while
// the finger is down, then selects it and tells the delegate (willSelect, didDeselect of the old row,
// didSelect). Selecting or deselecting from code never tells the delegate. reloadData clears the
// selection. Main thread only.
class TableView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;

    static constexpr double kDefaultRowHeight = 44;
    static constexpr double kPlainSectionHeaderFooterHeight = 22;
    static constexpr double kGroupedSectionHeaderFooterHeight = 10;
    static inline const std::string kDefaultDeleteConfirmationTitle = "Delete";

    explicit TableView(Rect frame = Rect(), TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;
    std::string className() const override { return "TableView"; }

    TableViewStyle style() const { return style_; }

    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) { dataSource_ = dataSource; }
    // The delegate is also the scroll view's delegate.
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // --- Geometry defaults (they apply from the next reload) -----------------------------------
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height) { rowHeight_ = height; }
    // 0 (the default): every row's height is asked at each reload; above 0, see above.
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height) { estimatedRowHeight_ = height; }
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height) { sectionHeaderHeight_ = height; }
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height) { sectionFooterHeight_ = height; }

    const ColorRef& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(ColorRef color) { separatorColor_ = std::move(color); }
    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { separatorStyle_ = style; }

    // --- Data ---------------------------------------------------------------------------------
    // Forgets every row, header, footer and the selection, and asks the data source and delegate
    // again (see the order above). Called from inside a data source or delegate call, it runs once
    // that layout pass has finished.
    void reloadData();
    bool hasLoadedData() const { return loaded_; }
    // What the last reload learned (0 for a section out of range).
    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;

    // Rectangles in content coordinates; an empty rectangle for an index out of range.
    Rect rectForRowAtIndexPath(IndexPath indexPath) const;
    Rect rectForHeaderInSection(int section) const;
    Rect rectForFooterInSection(int section) const;
    // The row under a point in content coordinates.
    std::optional<IndexPath> indexPathForRowAtPoint(Point point) const;

    // The visible cell of a row, or null when the row is not on screen (or out of range).
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // The header (footer) view shown for a visible section, or null.
    std::shared_ptr<View> headerViewForSection(int section) const;
    std::shared_ptr<View> footerViewForSection(int section) const;

    // --- Cells and reuse ----------------------------------------------------------------------
    // Registers the prototype for a reuse identifier (replacing an earlier one). The factory makes a
    // new cell; the table calls its awakeFromNib right after.
    void registerCellFactory(std::string identifier, CellFactory factory);
    // A cell that left the screen under that identifier (after its prepareForReuse), else a new one
    // from the identifier's factory, else null.
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);

    // --- Selection ----------------------------------------------------------------------------
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool on) { allowsSelection_ = on; }
    bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    void setAllowsSelectionDuringEditing(bool on) { allowsSelectionDuringEditing_ = on; }
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    // From code: the delegate is not told. An index path out of range is ignored.
    void selectRowAtIndexPath(IndexPath indexPath, bool animated);
    void deselectRowAtIndexPath(IndexPath indexPath, bool animated);

    // --- Editing ------------------------------------------------------------------------------
    // A row can be deleted when the data source lets it be edited and its editing style is Delete.
    // In editing mode each such row shows a delete control at its left end (TableViewCellEditControl);
    // a tap on it shows the row's delete confirmation (or hides it again). Outside editing mode a
    // swipe to the left across such a row shows it, and a swipe to the right hides it.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing, bool animated = false);
    // What a user's swipe to the left on a visible row does outside editing mode: when the row can
    // be deleted, shows the delete confirmation button at the row's right end, titled by the
    // delegate (else "Delete"). Tapping that button hides it and commits the delete to the data
    // source; a tap anywhere else in the table, a reload, scrolling the row away or leaving editing
    // hides it. Returns whether the button is shown.
    bool beginSwipeToDeleteAtIndexPath(IndexPath indexPath);
    std::optional<IndexPath> indexPathShowingDeleteConfirmation() const { return deleteConfirmationRow_; }
    std::shared_ptr<TableViewCellDeleteConfirmationButton> deleteConfirmationButton() const {
        return deleteConfirmationButton_;
    }
    void hideDeleteConfirmation();

    // --- Overrides ----------------------------------------------------------------------------
    void setContentOffset(Point offset, bool animated = false) override;
    void layoutSubviews() override;
    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

protected:
    void didMake() override;

private:
    friend class TableViewCell;

    struct Section {
        std::optional<std::string> headerTitle;
        std::optional<std::string> footerTitle;
        double top = 0;
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> rowHeights;
        std::vector<double> rowTops;
        // Whether each row's height came from the delegate (a prototype's own height does not
        // override those).
        std::vector<bool> rowHeightFromDelegate;
        // Whether each row's height has been asked since the reload (always, without an estimate).
        std::vector<bool> rowHeightAsked;
    };

    bool contains(IndexPath indexPath) const;
    void loadMetrics();
    // Asks the delegate the row's height (else rowHeight) and takes it.
    void askRowHeight(IndexPath indexPath);
    void recomputeOffsets();
    // Brings the subviews in line with the visible rect: asks for what came into view, retires
    // what left it, frames everything and orders the subviews.
    void tile();
    void tileOnce();
    void tileHeadersAndFooters(const Rect& visible);
    void retireCell(const std::shared_ptr<TableViewCell>& cell);
    void retireAllViews();
    std::shared_ptr<TableViewCell> askCell(IndexPath indexPath);
    std::shared_ptr<View> askHeaderOrFooter(int section, bool header);
    void orderSubviews();
    void applySelectionState(TableViewCell& cell, IndexPath indexPath);

    void cellTouchBegan(TableViewCell& cell);
    void cellTouchEnded(TableViewCell& cell);
    void cellTouchCancelled(TableViewCell& cell);
    bool selectionAllowedNow() const;
    void selectRowByUser(IndexPath indexPath);
    void commitDeleteConfirmation();
    bool rowCanBeDeleted(IndexPath indexPath);
    // Gives the cell the editing state of its row: editing or not, with or without its delete control.
    void applyEditingState(TableViewCell& cell, IndexPath indexPath, bool animated);
    void editControlTapped(TableViewCell& cell);
    // Shows the row's delete confirmation button (the checks are the caller's).
    bool showDeleteConfirmation(IndexPath indexPath);
    // A swipe across the table, in window coordinates; true when it showed or hid a confirmation.
    bool swiped(Point from, Point to);
    void markConfirmingRow(bool confirming);

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = kDefaultRowHeight;
    double estimatedRowHeight_ = 0;
    double sectionHeaderHeight_;
    double sectionFooterHeight_;
    ColorRef separatorColor_;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;

    bool loaded_ = false;
    std::vector<Section> sections_;
    double contentHeight_ = 0;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visibleCells_;
    std::map<int, std::shared_ptr<View>> headerViews_;
    std::map<int, std::shared_ptr<View>> footerViews_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> reusePool_;

    // Data source and delegate calls may scroll or reload the table: a layout pass or reload asked
    // for during one runs right after it instead of inside it.
    bool tiling_ = false;
    bool reloading_ = false;
    bool retilePending_ = false;
    bool reloadPending_ = false;

    bool allowsSelection_ = true;
    bool allowsSelectionDuringEditing_ = false;
    std::optional<IndexPath> selected_;
    bool editing_ = false;
    std::optional<IndexPath> deleteConfirmationRow_;
    std::shared_ptr<TableViewCellDeleteConfirmationButton> deleteConfirmationButton_;
    // A touch that only dismissed the delete confirmation selects nothing.
    bool touchDismissedConfirmation_ = false;
};

} // namespace platform
