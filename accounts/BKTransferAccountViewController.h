#pragma once

#include "accounts/BKTransferAccountServiceDelegate.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class GestureRecognizer;
}

// The form of the account transfer list: one mobile-number field and a row below it. It is made in
// code by its class name (BKScreenCatalog). The form sends nothing itself: its row only runs the check,
// which always passes, and closes the keyboard. When it is made the delegate of a "rep" command, it
// shows that command's text in an alert. The typed number lives in memory only. Main thread only.
class BKTransferAccountViewController : public BKTableViewController,
                                        public platform::TextFieldDelegate,
                                        public BKTransferAccountServiceDelegate {
public:
    // The mobile-number field's tag.
    static constexpr int kMobileTag = 0;

    BKTransferAccountViewController();
    std::string className() const override { return "BKTransferAccountViewController"; }

    // The mobile number as typed; "" when the view loads.
    const std::string& mobilenumber() const { return form_.value(kMobileTag); }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;
    // Collects no message and passes.
    bool checkFiled();

    void transferAccountServiceSeccessWithString(BKTransferAccountService& service,
                                                 const std::string& text) override;

    // --- Table ----------------------------------------------------------------------------------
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

    // --- Field ----------------------------------------------------------------------------------
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // Accepts every change and keeps the text it leaves.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;

    // The mobile-number field, or null while its row is not built.
    std::shared_ptr<platform::TextField> mobileField();

private:
    std::shared_ptr<BKTransferAccountViewController> self();

    // The mobile-number row and what was typed in it.
    BKForm form_;
};
