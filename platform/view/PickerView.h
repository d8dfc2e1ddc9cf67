#pragma once

#include "platform/view/PickerViewDataSource.h"
#include "platform/view/PickerViewDelegate.h"
#include "platform/view/View.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A spinning wheel of rows per component, side by side. The data source (weak) gives the counts,
// the delegate (weak) the widths, row heights and row views (or titles), and is told when the user
// picks a row. Each component shows its selected row in the middle and the rows around it that
// fall within the bounds; row views are subviews of the picker framed to their rows.
//
// The picker asks in one fixed order, on reloadAllComponents and on its first use when nobody
// loaded it:
//   1. numberOfComponentsInPickerView
//   2. pickerViewNumberOfRowsInComponent for each component, in order
//   3. for each component in order: pickerViewWidthForComponent, pickerViewRowHeightForComponent
//   4. for each component in order, for each visible row top to bottom:
//      pickerViewViewForRowForComponentReusingView, then pickerViewTitleForRowForComponent when
//      that gave no view.
// reloadComponent asks steps 2 to 4 for that component only. A selection change asks step 4 for
// the rows that came into view only.
//
// A selection made from code (selectRowInComponent) never tells the delegate; a user's pick (a tap
// on a row, or userSelectRow) always does. Selections survive reloads, moved into the new range.
// Main thread only.
class PickerView : public View {
public:
    static constexpr double kDefaultWidth = 320;
    static constexpr double kDefaultHeight = 216;
    static constexpr double kDefaultRowHeight = 32;

    explicit PickerView(Rect frame = Rect(0, 0, kDefaultWidth, kDefaultHeight));
    std::string className() const override { return "PickerView"; }
    std::string dumpAttributes() const override;

    // The picker's own links. Non-virtual on purpose: a subclass that declares its own dataSource
    // or delegate property (hiding these) still wires itself as the picker's data source and
    // delegate through setPickerDataSource and setPickerDelegate, which always reach these links.
    std::shared_ptr<PickerViewDataSource> pickerDataSource() const { return dataSource_.lock(); }
    void setPickerDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource) {
        dataSource_ = dataSource;
    }
    std::shared_ptr<PickerViewDelegate> pickerDelegate() const { return delegate_.lock(); }
    void setPickerDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) { delegate_ = delegate; }
    // The platform's property names for the same links.
    std::shared_ptr<PickerViewDataSource> dataSource() const { return pickerDataSource(); }
    void setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource) {
        setPickerDataSource(dataSource);
    }
    std::shared_ptr<PickerViewDelegate> delegate() const { return pickerDelegate(); }
    void setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) { setPickerDelegate(delegate); }

    bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
    void setShowsSelectionIndicator(bool on) { showsSelectionIndicator_ = on; }

    // Asks everything again (see the order above); row views go back for reuse first. Called from
    // inside a data source or delegate call, it runs once that call's pass has finished.
    void reloadAllComponents();
    // Asks one component's rows, width, row height and row views again; an index out of range is
    // ignored.
    void reloadComponent(int component);

    // These load the picker first when nobody has. Out-of-range components give 0, an empty size,
    // null or -1.
    int numberOfComponents();
    int numberOfRowsInComponent(int component);
    // The size every row view of the component is framed to.
    Size rowSizeForComponent(int component);
    // The view shown for a visible row, or null.
    std::shared_ptr<View> viewForRowForComponent(int row, int component);
    // -1 when the component has no rows.
    int selectedRowInComponent(int component);

    // From code: never tells the delegate. A row or component out of range is ignored.
    void selectRowInComponent(int row, int component, bool animated);
    // What a user's spin or tap does (tests and the shell): selects the row and tells the delegate.
    // Returns false, and does nothing, for a row or component out of range.
    bool userSelectRow(int row, int component);

    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, Rect rect) override;
    // A tap on a visible row picks it.
    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

private:
    struct RowView {
        std::shared_ptr<View> view;
        // Views the delegate made are handed back to it for reuse; title labels are the picker's.
        bool fromDelegate = false;
    };
    struct Component {
        int rows = 0;
        std::optional<double> width;
        double rowHeight = kDefaultRowHeight;
        int selected = -1;
        std::map<int, RowView> shown;
        std::vector<std::shared_ptr<View>> reusable;
    };
    // Marks the picker busy while it asks its data source and delegate, and runs what those calls
    // asked for (reloads, new selections) once the outermost pass is over.
    class BusyScope;

    void ensureLoaded();
    bool validComponent(int component) const;
    void loadAll();
    void loadComponent(int component);
    void askRows(int component);
    void askGeometry(int component);
    void clampSelection(Component& component) const;
    void retireAll(int component);
    void retireRow(Component& component, const RowView& row);
    void tile(int component);
    void tileAll();
    void askRowView(int row, int component);
    double widthOfComponent(int component) const;
    double leftOfComponent(int component) const;
    Rect rectForRow(int row, int component) const;
    void orderSubviews();
    void runDeferred();

    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    bool showsSelectionIndicator_ = false;
    bool loaded_ = false;
    std::vector<Component> components_;

    bool busy_ = false;
    bool pendingReloadAll_ = false;
    std::vector<int> pendingReloadComponents_;
    bool pendingTile_ = false;
};

// The entry of `list` that a picker's row stands for, or nothing for a row outside it (a component
// with no selection answers -1).
template <class T> const T* entryAtPickerRow(const std::vector<T>& list, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < list.size() ? &list[static_cast<std::size_t>(row)]
                                                                   : nullptr;
}

} // namespace platform
