#pragma once

#include "banking/BKTokenSelectionViewControllerDelegate.h"
#include "banking/BKTransferConfirmation.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The base of the transfer confirmation screens: a form whose password section and settlement row
// are those of a BKTransferConfirmation in the mode the inquiry named. It draws the token-kind row
// (opening the token picker), hides the token row where the mode says so, empties one password
// field when the other is typed, keeps the chosen kind and runs the confirmation's checks
// (checkFiled). The screen adds its own rows above (the transfer's summary), its headers, and what
// it sends and does with the outcome; BKTransferConfirmation::entry gives what to send. Main thread
// only.
//
// A confirmation screen says its confirmationMode and offeredTokenTypes, adds the summary through
// screenRowCount / screenRowCell and, in sendForm, runs checkFiled and then sends
// confirmation().entry(form()) with sendCommand and the typed codes (the settlement text is checked,
// not screened). A confirmation without a settlement row, or whose token or account password takes
// any length while typed, says so with the layout's asksSettlement, capsTokenPassword and
// capsAccountPassword. A choice the screen makes itself (a destination among several) is checked first
// through screenCheckFailures. A confirmation without account password or token derives
// BKFormTableViewController instead and answers its summary with ownRowCell. After the outcome: a
// server text that ends the step goes back with BKGoBackWithText (ui/BKGoBackWithText.h), an offer to
// send the result by SMS is ui/BKSMSOffer.h (ui/BKSMSOfferThenBack.h when the screen then goes back),
// and a booked transfer between two accounts pushes its receipt with BKPushAccountTransferReceipt
// (banking/BKTransferReceiptPush.h).
class BKConfirmationFormViewController : public BKFormTableViewController,
                                         public BKTokenSelectionViewControllerDelegate {
public:
    const BKTransferConfirmation& confirmation() const { return *confirmation_; }
    // What was typed ("" when the view loads) and the chosen kind of token (kBKNoTokenType until one
    // is chosen).
    const std::string& accountpassword() const {
        return form().value(BKTransferConfirmation::kAccountPasswordTag);
    }
    const std::string& tokenpassword() const {
        return form().value(BKTransferConfirmation::kTokenPasswordTag);
    }
    const std::string& settlementId() const { return form().value(BKTransferConfirmation::kSettlementTag); }
    int token() const { return confirmation_->token(); }

    // The back button stands beside the bar's left items.
    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The form's cells; the token password row is hidden while the account password alone confirms.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // The hidden token password row takes no room, so that no gap stands where nothing is asked.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // The confirmation's caps; typing one password empties the other.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // Plays the tap sound and lets the field edit.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The chosen kind of token; the token-kind row names it.
    void tokenSelectionViewControllerDidSelectedToken(BKTokenPickerScreen& picker, int index) override;

    // Shows every failed check, the screen's own first, in one alert (the first alone where the
    // layout says so) and answers false, or answers true.
    bool checkFiled();

protected:
    BKConfirmationFormViewController(const BKConfirmationLayout& layout, int sendSection);

    // --- What a screen says -----------------------------------------------------------------------
    // The confirmation mode and the kinds of token offered, as the inquiry gave them.
    virtual std::string_view confirmationMode() const = 0;
    virtual std::vector<std::string> offeredTokenTypes() const = 0;
    // The localised texts of the screen's own failed checks (a choice of its rows not made), reported
    // before the confirmation's; none by default.
    virtual std::vector<std::string> screenCheckFailures() const;
    // The screen's rows outside the confirmation (a summary of the transfer), in sections of their
    // own: the password and settlement sections are the confirmation's.
    virtual int screenRowCount(int section) const;
    virtual std::shared_ptr<platform::TableViewCell> screenRowCell(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath);

    // A new confirmation in the mode the screen names, and a form of its rows, empty; the table is
    // reloaded when the view has loaded (a mode given afterwards).
    void restartConfirmation();

    // --- The form's parts ---------------------------------------------------------------------------
    void clearFormOnLoad() override;
    // The send row shares its prototype with the token-kind row.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    // The token-kind row opens the token picker with the kinds offered.
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    void newConfirmation();
    void styleTokenTypeRow(platform::TableViewCell& cell) const;
    // The field of the row tagged `tag` while it is on screen, emptied.
    void emptyField(int tag);

    BKConfirmationLayout layout_;
    int sendSection_;
    std::unique_ptr<BKTransferConfirmation> confirmation_;
};
