#pragma once

#include "core/model/NumberStorage.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"
#include "ui/BKTableViewController.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Adds one saved entry (storyboard identifier "addAutoCompleteViewController"): in the general mode a
// card, an account, an IBAN or a loan, in the bills mode (useForSavedBills, handed on by the list) a
// bill. Each kind is a section whose first row opens it; the open kind shows its number and name
// fields. Done checks the open kind, stores it (an IBAN's digits in the stored form, one change saved on
// its own) and closes the screen, also when it was saved already ("APPLICATION_UI_SAME"); an entry the
// store could not keep is told ("ERR_NOT_SAVED") and the screen stays with what she typed. With no kind
// open Done only closes. The IBAN's field shows it as the forms' IBAN rows do, "IR" and groups of four,
// while the screen holds its digits alone.
//
// What was typed for a kind is held until the screen goes, also while another kind is open, though a
// field drawn again shows empty. Main thread only.
class BKAddAutoCompleteViewController : public BKTableViewController, public platform::TextFieldDelegate {
public:
    static constexpr const char* kIdentifier = "addAutoCompleteViewController";
    static constexpr int kAddRow = 0;
    static constexpr int kNumberRow = 1;
    static constexpr int kNameRow = 2;

    BKAddAutoCompleteViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKAddAutoCompleteViewController"; }

    bool useForSavedBills() const { return useForSavedBills_; }
    void setUseForSavedBills(bool savedBillsOnly) { useForSavedBills_ = savedBillsOnly; }

    // --- State ---------------------------------------------------------------------------------------
    // The open kind (a NumberStorage type), none when the screen opens.
    std::optional<std::int64_t> openType() const { return openType_; }
    // What is held for a kind (a NumberStorage type).
    const std::string& numberValue(std::int64_t type) const;
    const std::string& nameValue(std::int64_t type) const;
    // The kind of a section in the mode, and the field tags of a kind: card and bill 1 and 2, account
    // 3 and 4, IBAN 5 and 6, loan 7 and 8.
    std::int64_t typeOfSection(int section) const;
    static constexpr int numberTagOf(std::int64_t type) {
        return type == NumberStorage::Bill ? 1 : static_cast<int>(2 * type + 1);
    }
    static constexpr int nameTagOf(std::int64_t type) { return numberTagOf(type) + 1; }

    // --- Life cycle and actions ----------------------------------------------------------------------
    void viewDidLoad() override;
    // The title of the mode.
    void viewWillAppear(bool animated) override;
    // The open kind's checks, the first failing one in an alert; true with no kind open.
    bool checkFiled();
    // Stores the open kind when it passes and closes the screen.
    void btnDone_tap();
    void menuAnimated(bool opening) override;

    // --- Table ---------------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    // Opens the row's kind when it is not open.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Fields --------------------------------------------------------------------------------------
    // The tap sound; editing begins.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // A number is refused past its kind's length; a name takes everything. The new text is held; the
    // IBAN's field is written by the IBAN row, which holds its digits.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;

protected:
    std::string helpKey() const override;

private:
    // The kind whose number or name field carries `tag` in the mode, none for another tag.
    std::optional<std::int64_t> typeOfTag(int tag) const;
    // The localised text of the first check the kind's number and name fail, "" when both pass.
    std::string failedCheck(std::int64_t type);

    // The IBAN's number field as a form row, grouping what is typed or pasted and keeping its digits.
    static BKForm makeIBANNumberForm();

    bool useForSavedBills_ = false;
    BKForm ibanNumber_ = makeIBANNumberForm();
    std::optional<std::int64_t> openType_;
    std::array<std::string, 5> numbers_;
    std::array<std::string, 5> names_;
};
