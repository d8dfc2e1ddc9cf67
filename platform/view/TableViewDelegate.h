#pragma once

#include "platform/view/IndexPath.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TableView;

// Told of a table's selection and asked for its geometry. Held weakly by the table (which is also
// its scroll view delegate); every method has a default body, and those whose absence matters
// return std::nullopt by default ("not implemented": the table's own value applies).
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Not implemented: the table's rowHeight (or a prototype cell's own height, see TableView).
    virtual std::optional<double> tableViewHeightForRowAtIndexPath(TableView&, IndexPath) {
        return std::nullopt;
    }
    // A height of 0 hides the header (or footer): its view is then never asked for.
    virtual std::optional<double> tableViewHeightForHeaderInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<double> tableViewHeightForFooterInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
    // The view shown as the section's header (or footer); the table frames it to the header's rect.
    virtual std::shared_ptr<View> tableViewViewForHeaderInSection(TableView&, int /*section*/) {
        return nullptr;
    }
    virtual std::shared_ptr<View> tableViewViewForFooterInSection(TableView&, int /*section*/) {
        return nullptr;
    }

    // Before a tap selects a row: returns the row to select instead, or nullopt to select nothing.
    virtual std::optional<IndexPath> tableViewWillSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
        return indexPath;
    }
    // After a tap selected (or deselected) a row; never for selection changes made from code.
    virtual void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath) {}
    virtual void tableViewDidDeselectRowAtIndexPath(TableView&, IndexPath) {}

    // Not implemented: "Delete".
    virtual std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(TableView&,
                                                                                                  IndexPath) {
        return std::nullopt;
    }
    // Not implemented: Delete.
    virtual std::optional<TableViewCellEditingStyle> tableViewEditingStyleForRowAtIndexPath(TableView&,
                                                                                            IndexPath) {
        return std::nullopt;
    }
};

} // namespace platform
