#pragma once

#include "onboarding/BKLoginFeedback.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SoundPlayer;
class Storyboard;
} // namespace platform

// The passcode form that the passcode screen, the Touch ID enrolment and the SIM-card passcode screen
// are built on: section 0 holds the passcode rows ("passcodeCell", tag = row; as many as
// passcodeRowCount), section 1 the form's send row. Every passcode field hides what is typed, returns
// with Go and is not cleared when editing begins; each keystroke is kept as passcode() (row 0) or
// confirmpasscode() (row 1). A tap on the send row and the return key do the same: the screen's own
// reachability test, then sendData(). The drop-down menu is hidden.
//
// By default section 0 has a 110-point header with the subclass's text and section 1 a 300-point empty
// footer; a subclass may lay out its own. Main thread only.
class BKPasscodeFormViewController : public BKFormTableViewController {
public:
    static constexpr std::string_view kPasscodeCellIdentifier = "passcodeCell";

    // What the customer has typed: "" when the view loads.
    const std::string& passcode() const { return form().value(0); }
    const std::string& confirmpasscode() const { return form().value(1); }
    // The player of the login sound, kept so that the sound plays to its end.
    const std::shared_ptr<platform::SoundPlayer>& player() const { return player_; }
    // The field of passcode row `row` while that row is on screen; null otherwise.
    std::shared_ptr<platform::TextField> passcodeField(int row) const;

    // Hides the menu, then runs the form's set-up.
    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    // Section 0 shows passcodeRowCount rows.
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // The form's cells; a passcode field has the screen's caption and returns with Go.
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

    // --- Fields ---------------------------------------------------------------------------------
    // Plays the tap sound and allows editing.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The same as a tap on the send row.
    bool textFieldShouldReturn(platform::TextField& field) override;

    // --- Actions --------------------------------------------------------------------------------
    // The screen's own network test: false, after the "APPLICATION_UI_NOCONNECTION" alert, when the
    // network cannot be reached.
    bool testInternetConnection();
    // Puts the cursor into the field of row 0.
    void setPassCodeTextFieldFirstResponder();
    // Checks what was typed and sends the screen's command; the check alerts stop it.
    virtual void sendData() = 0;

protected:
    BKPasscodeFormViewController();

    // The send row: buttonRowTapped.
    void sendForm() override;

    // --- What a screen supplies (and sendRowTitleKey) ---------------------------------------------
    // The passcode rows shown: 1, or 2 with the confirmation.
    virtual int passcodeRowCount() const = 0;
    // The caption of passcode row `row`: the form's ("APPLICATION_UI_PASSCODE", then
    // "APPLICATION_UI_CONFIRMPASSCODE").
    virtual std::string_view captionKeyForRow(int row) const;
    // Whether the back button stands beside the logo when a screen lies below this one; read when the
    // view loads. Every passcode screen pushed over another can be left by it but the login itself.
    virtual bool leftItemsSupplementBackButton() const { return true; }
    // The text of the default 110-point header over the passcode rows.
    virtual std::string_view headerTextKey() const { return {}; }

    // --- Helpers ----------------------------------------------------------------------------------
    // The send row's action: the network test, then sendData().
    void buttonRowTapped();
    // Ends editing and runs the checks of a passcode that is sent to log in and must meet the
    // eight-character pattern: the character screen (BKScreeningRefusal), emptiness
    // ("APPLICATION_UI_PLEASEENTERPASSCODE"), then the pattern ("APPLICATION_UI_PASSCODELENGTH"). The first
    // failure shows its alert, puts the cursor back and answers false.
    bool passesLoginPasscodeChecks();
    // The plain check alert under "APPLICATION_UI_ATTENTION1" with `message`.
    static void showCheckAlert(const std::string& message);
    // Empties the field of row 0 and passcode().
    void clearPasscodeField();
    // The login's vibration and sound, held in player().
    void playLoginFeedback(BKVibration vibration) { BKPlayLoginFeedback(player_, vibration); }
    // A new main menu, which refreshes the account list in the background, becomes the window's root
    // by the flip.
    static void enterMainMenu();
    // The screen's own storyboard, or the language's when it was made in code.
    std::shared_ptr<platform::Storyboard> ownStoryboard() const;
    // Instantiates `identifier` from `storyboard` and pushes it, animated; nothing when either is
    // missing.
    void pushScreen(const std::shared_ptr<platform::Storyboard>& storyboard, const std::string& identifier);

    std::shared_ptr<platform::SoundPlayer> player_;

private:
    static const BKFormRow kPasscodeRows[];
};
