#pragma once

#include "banking/BKSavedEntriesScreen.h"
#include "platform/view/AlertViewDelegate.h"
#include "platform/view/IndexPath.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <string>
#include <vector>

class NumberStorage;

// The saved entries (storyboard identifier "deleteAutoCompletesViewController"): every kind but the
// bills, or the bills alone (useForSavedBills, set by the opener before the push). A row shows the
// number and its kind with the entry's name; a tap asks whether to edit the entry and opens the edit
// screen; the bar's plus opens the add screen; the toolbar switches the delete mode and deletes every
// entry of the mode (in the general mode every saved entry, bills included).
//
// The list is read from the store each time the screen is about to be shown. The IBAN entries are
// settled as the list is read (BKSavedEntries::settleSavedIBANs, by the rule of core/BKSavedIBANForms.h);
// one that holds no IBAN is deleted from the store and shown once as invalid data, so no drawing pass
// changes the row count. Deleting one entry and deleting all are each one change saved on its own: when
// the save fails nothing is deleted, the rows stay as the file holds them and the error is shown. Main
// thread only.
class BKDeleteAutoCompletesViewController : public BKTableViewController,
                                            public BKSavedEntriesScreen,
                                            public platform::AlertViewDelegate {
public:
    static constexpr double kRowHeight = 84;
    // The alerts, by tag: the question before deleting all, and the edit question (also the tag of the
    // message after deleting all, which has no delegate).
    static constexpr std::int64_t kDeleteAllAlertTag = 0;
    static constexpr std::int64_t kEditAlertTag = 1;

    BKDeleteAutoCompletesViewController() = default;
    std::string className() const override { return "BKDeleteAutoCompletesViewController"; }

    // --- BKSavedEntriesScreen ------------------------------------------------------------------------
    void setUseForSavedBills(bool savedBillsOnly) override { useForSavedBills_ = savedBillsOnly; }
    bool useForSavedBills() const override { return useForSavedBills_; }

    // --- State ---------------------------------------------------------------------------------------
    // The listed entries, in the store's order; row i of the table is element i.
    const std::vector<std::shared_ptr<NumberStorage>>& allNumbers() const { return allNumbers_; }
    const std::shared_ptr<NumberStorage>& selectedNumberStored() const { return selectedNumberStored_; }

    // --- Life cycle ----------------------------------------------------------------------------------
    void viewDidLoad() override;
    // Bars, title, toolbar and the list read again; the toolbar shows.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Reads the entries of the mode; settles the IBAN entries, then purges those that hold no IBAN from
    // the store (they stay listed until the next reading). An unreadable store lists none.
    void loadData();

    // --- Actions -------------------------------------------------------------------------------------
    // Pushes the add screen in this screen's mode.
    void btnADD_tap();
    void btnEdit_tap();
    // Asks whether to delete every entry of the mode.
    void btnSearch_tap();
    // The question's OK: deletes them in one save and tells how it went.
    void deleteAllEntries();

    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // --- Table ---------------------------------------------------------------------------------------
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;
    std::optional<std::string>
    tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(platform::TableView& tableView,
                                                      platform::TableViewCellEditingStyle style,
                                                      platform::IndexPath indexPath) override;

protected:
    // The bills' own help in the bills mode.
    std::string helpKey() const override;

private:
    std::shared_ptr<BKDeleteAutoCompletesViewController> self();
    void setUpScreen();
    void buildBarItems();
    void buildToolbar();
    void pushEditScreen();
    std::shared_ptr<NumberStorage> entryAt(platform::IndexPath indexPath) const;

    bool useForSavedBills_ = false;
    std::vector<std::shared_ptr<NumberStorage>> allNumbers_;
    std::shared_ptr<NumberStorage> selectedNumberStored_;
};
