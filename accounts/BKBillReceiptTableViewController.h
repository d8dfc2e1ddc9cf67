#pragma once

#include "banking/BKStatementReceiptScreen.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class View;
}

// The read-only statement receipt (storyboard identifier "billReceiptTableViewController"): a header
// text on top and one section of three rows (description, amount, date) per movement. The caller
// makes it from its storyboard, fills the three parallel lists and the header, and pushes it; the
// screen formats nothing, sends nothing and stores nothing. The number of movements is the length of
// `amounts`; a description or date missing from a shorter list shows as "". A statement without
// movements shows the header with her balance and says that the period had none. Main thread only.
class BKBillReceiptTableViewController : public BKTableViewController, public BKStatementReceiptScreen {
public:
    // The rows of every section.
    enum Row : int { kDescriptionRow = 0, kAmountRow = 1, kDateRow = 2 };
    static constexpr int kRowCount = 3;

    BKBillReceiptTableViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKBillReceiptTableViewController"; }

    // Set by the caller before the screen is pushed.
    const std::vector<std::string>& descreptions() const { return descreptions_; }
    void setDescreptions(std::vector<std::string> texts) override { descreptions_ = std::move(texts); }
    const std::vector<std::string>& amounts() const { return amounts_; }
    void setAmounts(std::vector<std::string> texts) override { amounts_ = std::move(texts); }
    const std::vector<std::string>& times() const { return times_; }
    void setTimes(std::vector<std::string> texts) override { times_ = std::move(texts); }
    const std::string& titleDesc() const { return titleDesc_; }
    void setTitleDesc(std::string text) override { titleDesc_ = std::move(text); }

    void viewDidLoad() override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

private:
    // The text of a row: the entry of its list for the section, or "" past the list's end.
    std::string valueForRow(platform::IndexPath indexPath) const;

    std::vector<std::string> descreptions_;
    std::vector<std::string> amounts_;
    std::vector<std::string> times_;
    std::string titleDesc_;
};
