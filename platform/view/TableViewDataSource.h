#pragma once

#include "platform/view/IndexPath.h"
#include "platform/view/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class TableView;

// Supplies a table's rows. Held weakly by the table; every method has a default body, and those
// whose absence matters return std::nullopt by default ("not implemented"). Called on the main
// thread, in the order TableView documents.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView&) { return 1; }
    virtual int tableViewNumberOfRowsInSection(TableView&, int /*section*/) { return 0; }
    // The cell for a visible row; a null cell leaves the row empty.
    virtual std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath) {
        return nullptr;
    }
    // Not implemented: every row can be edited.
    virtual std::optional<bool> tableViewCanEditRowAtIndexPath(TableView&, IndexPath) { return std::nullopt; }
    // The user confirmed an edit of the row (a delete through the delete confirmation). The data
    // source changes its model and reloads the table.
    virtual void tableViewCommitEditingStyleForRowAtIndexPath(TableView&, TableViewCellEditingStyle,
                                                              IndexPath) {}
    // A title gives the section a plain header (or footer) when the delegate gives no view for it.
    virtual std::optional<std::string> tableViewTitleForHeaderInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> tableViewTitleForFooterInSection(TableView&, int /*section*/) {
        return std::nullopt;
    }
};

} // namespace platform
