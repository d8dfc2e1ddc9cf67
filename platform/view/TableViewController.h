#pragma once

#include "platform/view/TableView.h"
#include "platform/view/TableViewDataSource.h"
#include "platform/view/TableViewDelegate.h"
#include "platform/view/ViewController.h"

#include <memory>

namespace platform {

// A screen whose root view is a table (made with the controller's style, the size of the screen),
// and which is that table's data source and delegate unless told otherwise. Screens add their own
// views to the table itself.
//
// On its first appearance the controller reloads the table; on every later one it clears the
// selected row when clearsSelectionOnViewWillAppear is on (the default). Subclasses that override
// viewWillAppear call this one.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    explicit TableViewController(TableViewStyle style = TableViewStyle::Plain) : style_(style) {}
    std::string className() const override { return "TableViewController"; }

    TableViewStyle style() const { return style_; }
    // The root view as a table (loading the view when needed); null if a subclass set a root view
    // that is not a table.
    std::shared_ptr<TableView> tableView();
    // The table keeps the data source and delegate it has.
    void setTableView(std::shared_ptr<TableView> tableView) { setView(std::move(tableView)); }

    bool clearsSelectionOnViewWillAppear() const { return clearsSelectionOnViewWillAppear_; }
    void setClearsSelectionOnViewWillAppear(bool on) { clearsSelectionOnViewWillAppear_ = on; }

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    TableViewStyle style_;
    bool clearsSelectionOnViewWillAppear_ = true;
    bool hasAppeared_ = false;
};

} // namespace platform
