/*
 * Builds the table as the root view with this controller wired in as both its data source and its
 * delegate, and on appearance either loads the table's data or clears its selection.
 */
#include "platform/view/TableViewController.h"

#include "platform/services/DeviceProfile.h"

namespace platform {

std::shared_ptr<TableView> TableViewController::tableView() {
    return std::dynamic_pointer_cast<TableView>(view());
}

void TableViewController::loadView() {
    auto table = View::make<TableView>(Rect(Point{}, DeviceProfile::current().screenSize), style_);
    // The cast of shared_from_this requires the controller to be owned by a shared_ptr when the
    // view loads.
    auto self = std::static_pointer_cast<TableViewController>(shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    setView(std::move(table));
}

void TableViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    auto table = tableView();
    if (!table)
        return;
    // The first appearance only loads the data, so there is no selection yet to clear.
    if (!hasAppeared_) {
        hasAppeared_ = true;
        table->reloadData();
        return;
    }
    if (clearsSelectionOnViewWillAppear_) {
        if (const auto selected = table->indexPathForSelectedRow())
            table->deselectRowAtIndexPath(*selected, animated);
    }
}

} // namespace platform
