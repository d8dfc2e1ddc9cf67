#pragma once

#include "core/BKService.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"
#include "ui/BKTableViewController.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The base of the form screens: a grouped table whose field rows come from a BKForm, a send row alone
// in its section, and one command that the send row's action makes, fills and sends. It answers the
// table (counts, field cells, the send row styled as such and its tap, section captions), registers the field
// cells and closes the keyboard on a table tap when the view loads, answers the fields' text changes from the
// form, and screens the values of the form but an amount's when the command goes (sendFormCommand).
//
// A screen declares its rows in a constant table, hands them to the constructor, and writes sendForm.
// A row of its own (a chosen account, a button row) is answered by ownRowCount, ownRowCell and
// ownRowSelected. Main thread only.
class BKFormTableViewController : public BKTableViewController, public platform::TextFieldDelegate {
public:
    // Puts the form's values back (clearFormOnLoad), loads the table screen, gives the table's rows the
    // height a caption of one line needs at the settings' size (BKCaptionRowLeastHeight), registers the
    // field cells and lets a tap on the table close the keyboard.
    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    // The form's rows of the section and the screen's own rows in it.
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // A section with a sectionHeaderText has it as its caption (BKFormSectionHeaderView, as high as
    // BKFormSectionHeaderHeight); any other section has no header.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // A field row is as high as its caption and its longest number need (BKForm::fieldRowHeight); any
    // other row is the table's rowHeight (nothing is answered).
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // The send row is deselected and runs sendForm, unless the screen has sent its money order already
    // (refuseSpentOrder); any other row goes to ownRowSelected.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Fields ---------------------------------------------------------------------------------
    // The text field of the form's row with `tag`; null when the form has no such row or it is not on
    // screen (a field of another mode).
    std::shared_ptr<platform::TextField> fieldWithTag(int tag);
    // The form's answer: the row's limits, digit grouping and the value kept.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // The form's field rows, as the screen declared them for the mode it is in.
    std::span<const BKFormRow> formRows() const { return form_.rows(); }

protected:
    // `rows` must outlive the screen (a constant table); the send row is row 0 of `sendSection`. The
    // table is grouped unless the screen asks for a plain one (no spacing between sections).
    BKFormTableViewController(std::span<const BKFormRow> rows, int sendSection,
                              std::string fieldCellIdentifier,
                              platform::TableViewStyle style = platform::TableViewStyle::Grouped);

    BKForm& form() { return form_; }
    const BKForm& form() const { return form_; }

    // --- What a screen says -----------------------------------------------------------------------
    // The send row's action: checks, then makes and fills the command and sends it with
    // sendFormCommand.
    virtual void sendForm() = 0;
    // The send row's title key.
    virtual std::string_view sendRowTitleKey() const;
    // The key of the caption above the first section; none when empty.
    virtual std::string_view formHeaderKey() const;
    // The caption above `section`, "" for none: the text of formHeaderKey above the first section.
    virtual std::string sectionHeaderText(int section) const;
    // The send row's prototype.
    virtual std::string_view sendRowCellIdentifier() const;
    // What viewDidLoad does to the values: every one back to "".
    virtual void clearFormOnLoad();
    // The send row's cell: a default cell of sendRowCellIdentifier styled with BKStyleSendRow.
    virtual std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView);
    // Rows of the screen's own that are neither fields nor the send row.
    virtual int ownRowCount(int section) const;
    virtual std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                                platform::IndexPath indexPath);
    virtual void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath);

    // --- Helpers ----------------------------------------------------------------------------------
    // sendCommand with the values of the form screened (BKForm::values: an amount row goes as the
    // digits of its BKAmount and needs none), and `extraInputs` (values the command carries that were
    // not typed into the form) with them.
    BKSendResult sendFormCommand(BKService& command,
                                 std::initializer_list<std::string_view> extraInputs = {});
    // The field cell of the form's row at `indexPath`, its field answered by this screen.
    std::shared_ptr<platform::TableViewCell> formFieldCell(platform::TableView& tableView,
                                                           platform::IndexPath indexPath);
    // The screen as the fields' delegate.
    std::shared_ptr<platform::TextFieldDelegate> fieldDelegate();

private:
    BKForm form_;
};
