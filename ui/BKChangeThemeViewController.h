#pragma once

#include "ui/BKTableViewController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class TableViewCell;
}

// The theme chooser. Section 0 names the four theme colours (top, background, text, menu); a row
// opens the colour screen for that colour item. Section 1 offers four text sizes for the device,
// each row shown at its own size; a choice is stored in the settings, and shows in the screen's bar
// and in the bars of the screens opened afterwards, at once. The table is reloaded whenever the
// screen appears, so a colour chosen on the colour screen shows on return. Main thread only.
class BKChangeThemeViewController : public BKTableViewController {
public:
    explicit BKChangeThemeViewController(platform::TableViewStyle style = platform::TableViewStyle::Grouped)
        : BKTableViewController(style) {}
    std::string className() const override { return "BKChangeThemeViewController"; }

    // Fixes the row texts in the language of the moment and the sizes for the device; a language
    // chosen later elsewhere does not change them.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The texts of the colour rows and of the size rows, and the point size of each size row; empty
    // until the view has loaded.
    const std::vector<std::string>& themeitem() const { return themeitem_; }
    const std::vector<std::string>& fontitem() const { return fontitem_; }
    const std::vector<std::int64_t>& fontsize() const { return fontsize_; }

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    static constexpr int kColorSection = 0;
    static constexpr int kFontSizeSection = 1;

    std::vector<std::string> themeitem_;
    std::vector<std::string> fontitem_;
    std::vector<std::int64_t> fontsize_;
};
