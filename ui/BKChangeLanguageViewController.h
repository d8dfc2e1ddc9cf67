#pragma once

#include "ui/BKTableViewController.h"

#include <cstdint>
#include <string>

namespace platform {
class TableViewCell;
}

// The language chooser: one section with a Persian row (0) and an English row (1), the row number
// being the `Language` value it stands for. A choice is stored in the settings at once and both rows
// and the title switch to the new language, the bar's title in its font; screens already built keep
// theirs, screens built afterwards take the new one. Main thread only.
class BKChangeLanguageViewController : public BKTableViewController {
public:
    explicit BKChangeLanguageViewController(
        platform::TableViewStyle style = platform::TableViewStyle::Grouped)
        : BKTableViewController(style) {}
    std::string className() const override { return "BKChangeLanguageViewController"; }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    // Shows the row's language name in the current language, font and alignment, without accessory.
    static void dressCell(platform::TableViewCell& cell, int row);
};
