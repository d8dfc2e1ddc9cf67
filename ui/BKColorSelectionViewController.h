#pragma once

#include "platform/view/Color.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class TableViewCell;
class View;
} // namespace platform

// The chooser of one theme colour: section 0 holds the bank's organisation colour of the item,
// section 1 a fixed palette of eleven colours. Each row is painted with its colour, and the row
// whose colour has the same components as the item's colour in the settings carries the checkmark
// (so the mark survives a relaunch, which brings the stored colour back as a new object). A choice
// is stored at once as a new colour object, and this screen's background and the bars of its
// navigation controller are restyled from the settings; the title colour is left alone. Main thread
// only.
class BKColorSelectionViewController : public BKTableViewController {
public:
    // The colour items, by `ColorSelection`.
    static constexpr std::int32_t kTopColor = 0;
    static constexpr std::int32_t kBackgroundColor = 1;
    static constexpr std::int32_t kFontColor = 2;
    static constexpr std::int32_t kMenuColor = 3;

    explicit BKColorSelectionViewController(
        platform::TableViewStyle style = platform::TableViewStyle::Grouped)
        : BKTableViewController(style) {}
    std::string className() const override { return "BKColorSelectionViewController"; }

    // The colour item this screen edits: 0 top colour (navigation bar and toolbar), 1 background,
    // 2 text, 3 menu. Any other value shows the rows but stores nothing; set it before the screen
    // is shown.
    std::int32_t ColorSelection() const { return colorSelection_; }
    void setColorSelection(std::int32_t selection) { colorSelection_ = selection; }

    // The organisation colour of a colour item, as a new object; null for a value that names no item.
    static platform::ColorRef organizationColor(std::int32_t selection);
    // The number of palette rows and a new object of the palette colour of a row (null out of range).
    static int paletteCount();
    static platform::ColorRef paletteColor(int row);

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    static constexpr int kOrganizationSection = 0;
    static constexpr int kPaletteSection = 1;

    // The colour a row shows, as a new object; null for a row that is not in the table.
    platform::ColorRef colorForRow(platform::IndexPath indexPath) const;
    // The item's colour in the settings now; null when ColorSelection names no item.
    platform::ColorRef currentColor() const;
    // Hands `color` to the item's setter in the settings; nothing when ColorSelection names no item.
    void storeColor(platform::ColorRef color) const;

    std::int32_t colorSelection_ = 0;
};
