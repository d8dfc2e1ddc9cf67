#pragma once

#include "banking/BKGetTransferLimitServiceDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Control;
class ManagedObjectContext;
class TableViewCell;
} // namespace platform

// The settings list (storyboard identifier "settingViewController", the main menu's settings tile).
// Four sections: the registered mobile number (its row opens the change of number); the tap sound's
// switch, the language, the reset to the first-run settings, emptying the inbox and account management;
// the theme; the passcode, the saved entries, erasing the server data and deactivating the financial
// services. It sends no command of its own and keeps nothing: every row reads the settings when drawn,
// and the list is drawn anew whenever it appears.
//
// The reset and emptying the inbox ask first. Each deletes its rows as one change saved on its own:
// when the store refuses it, nothing is deleted, nothing of it stays pending for a later save, and the
// customer is told ("APPLICATION_UI_DELETENOTSAVED"). The reset leaves the tap sound, the mobile
// number and the user code as they are.
//
// It also hears the transfer limits ("gtl") when it is made their delegate. Main thread only.
class BKSettingViewController : public BKTableViewController,
                                public platform::AlertViewDelegate,
                                public BKGetTransferLimitServiceDelegate {
public:
    static constexpr const char* kIdentifier = "settingViewController";

    // Sections, and the rows of each.
    enum Section : int { kNumberSection = 0, kGeneralSection = 1, kThemeSection = 2, kSecuritySection = 3 };
    enum GeneralRow : int {
        kSilentRow = 0,
        kLanguageRow = 1,
        kResetRow = 2,
        kEmptyInboxRow = 3,
        kAccountManagementRow = 4
    };
    enum SecurityRow : int { kPasscodeRow = 0, kSavedEntriesRow = 1, kEraseRow = 2, kDeactivateRow = 3 };
    // The tags of the two confirmations.
    static constexpr std::int64_t kResetConfirmationTag = 0;
    static constexpr std::int64_t kEmptyInboxConfirmationTag = 1;

    static constexpr double kRowHeight = 44;
    static constexpr double kHeaderHeight = 30;
    static constexpr double kFooterHeight = 40;

    BKSettingViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKSettingViewController"; }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;
    // Titles the screen "SETTING_TITLE" and draws the rows again, so that what a pushed screen changed
    // shows on return.
    void viewWillAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The tap sound's switch: on means the sound plays, so `silent` becomes its opposite.
    void changeSwitch(platform::Control& sender);
    // The confirmations' answer: only OK (index 1) acts.
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // --- The transfer limits ----------------------------------------------------------------------
    // Pushes the limits table of the language's storyboard with the records.
    void getTransferLimitServiceSuccessInList(BKGetTransferLimitService& service,
                                              const std::vector<std::vector<std::string>>& list) override;
    // Pops one screen and shows the text under "APPLICATION_UI_ATTENTION".
    void getTransferLimitServiceSuccessWithString(BKGetTransferLimitService& service,
                                                  const std::string& text) override;

    // --- Table ------------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKSettingViewController> self();
    void confirm(std::int64_t tag, std::string_view messageKey);
    // Back to the first-run look and language, then every account, stored reply and saved entry goes,
    // and every note of a money order whose end she has seen.
    void resetToDefaultSettings();
    void emptyInbox();
    // Deletes every row of the entities, and what `alsoDelete` deletes in the context, as one change;
    // false (and the customer told) when it could not be saved.
    bool deleteEveryRow(std::initializer_list<std::string_view> entities,
                        const std::function<bool(platform::ManagedObjectContext&)>& alsoDelete = {});
    // Pushes the language storyboard's screen `identifier`, set up through `configure` when it plays
    // the role `Role`.
    template <class Role, class Configure>
    void pushScreen(std::string_view identifier, Configure&& configure);
    void pushScreen(std::string_view identifier);
    void push(std::shared_ptr<platform::ViewController> screen);
};
