#pragma once

#include "platform/view/AlertViewDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstdint>
#include <optional>
#include <string>

// Changes the name, the number or both of one saved entry (storyboard identifier
// "editAutoCompleteViewController"). The list hands over the entry's name (none when it has no name),
// its number as stored and its type before the push. The first section shows the entry, the second
// takes the new name and number (an empty field keeps the saved value, an empty saved name too), the OK
// row checks them and replaces the entry; after the change has been told, its alert's button closes the
// screen. A change that cannot be saved is told and the screen keeps what she typed; an entry that is no
// longer there leaves the screen silent. Main thread only.
class BKEditAutoCompleteViewController : public BKFormTableViewController,
                                         public platform::AlertViewDelegate {
public:
    static constexpr const char* kIdentifier = "editAutoCompleteViewController";
    static constexpr int kNewNameTag = 0;
    static constexpr int kNewNumberTag = 1;
    static constexpr int kStoredSection = 0;
    static constexpr int kNewValuesSection = 1;
    static constexpr int kOkSection = 2;
    static constexpr double kNewValuesHeaderHeight = 60;
    static constexpr double kOtherHeaderHeight = 20;

    BKEditAutoCompleteViewController();
    std::string className() const override { return "BKEditAutoCompleteViewController"; }

    // --- Given by the list (before the view loads) ------------------------------------------------
    const std::optional<std::string>& numberStoredName() const { return numberStoredName_; }
    void setNumberStoredName(std::optional<std::string> name) { numberStoredName_ = std::move(name); }
    const std::string& numberStoredNumber() const { return numberStoredNumber_; }
    void setNumberStoredNumber(std::string number) { numberStoredNumber_ = std::move(number); }
    std::int32_t numberStoredType() const { return numberStoredType_; }
    // Chooses the new number's placeholder and length with the kind.
    void setNumberStoredType(std::int32_t type);

    // --- Typed ---------------------------------------------------------------------------------------
    const std::string& newName() const { return form().value(kNewNameTag); }
    const std::string& newValue() const { return form().value(kNewNumberTag); }

    void viewDidLoad() override;

    // Every failing rule's text in one alert; true when there is none.
    bool checkField();
    // The success alert's button closes the screen.
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // The form's cells; the new number takes the ASCII digit pad on every system version.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    // The OK row: checks, then the update and what its result shows.
    void sendForm() override;
    std::string_view sendRowTitleKey() const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    // The failing rules' texts, joined.
    std::string failedChecks() const;
    // The new number as it would be stored (an IBAN's digits in the stored form).
    std::string newNumberInStoredForm() const;

    std::optional<std::string> numberStoredName_;
    std::string numberStoredNumber_;
    std::int32_t numberStoredType_ = 0;
};
