#pragma once

#include "onboarding/BKLoginFeedback.h"
#include "platform/view/TextField.h"
#include "ui/BKForm.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class SoundPlayer;
class Storyboard;
} // namespace platform

// The passcode form that the passcode screen, the Touch ID enrolment and the SIM-card passcode screen
// are built on: section 0 holds the passcode rows ("passcodeCell", tag = row), section 1 one button row
// ("defaultCell") on the bar colour. Every passcode field hides what is typed, returns with Go and is
// not cleared when editing begins; each keystroke is copied into passcode() (row 0) or confirmpasscode()
// (row 1). A tap on the button row and the return key do the same: the screen's own reachability test,
// then sendData(). The drop-down menu is hidden and a tap anywhere on the table closes the keyboard.
//
// By default section 0 has a 110-point header with the subclass's text and section 1 a 300-point empty
// footer; a subclass may lay out its own. Main thread only.
class BKPasscodeFormViewController : public BKTableViewController, public platform::TextFieldDelegate {
public:
    static constexpr std::string_view kPasscodeCellIdentifier = "passcodeCell";
    static constexpr std::string_view kButtonCellIdentifier = "defaultCell";

    // What the customer has typed: "" when the view loads.
    const std::string& passcode() const { return form_.value(0); }
    const std::string& confirmpasscode() const { return form_.value(1); }
    // The player of the login sound, kept so that the sound plays to its end.
    const std::shared_ptr<platform::SoundPlayer>& player() const { return player_; }
    // The field of passcode row `row` while that row is on screen; null otherwise.
    std::shared_ptr<platform::TextField> passcodeField(int row) const;

    // Empties both texts, hides the menu, then runs the base's set-up.
    void viewDidLoad() override;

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
    // Section 1: the button row (buttonRowTapped).
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Fields ---------------------------------------------------------------------------------
    // Plays the tap sound and allows editing.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // Accepts every change, without a length limit, and copies the field's new text.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // The same as a tap on the button row.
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

    // --- What a screen supplies -------------------------------------------------------------------
    virtual int passcodeRowCount() const = 0;
    virtual std::string_view captionKeyForRow(int row) const = 0;
    virtual std::string_view placeholderKeyForRow(int row) const = 0;
    virtual std::string_view buttonTitleKey() const = 0;
    // Whether the navigation item's left items stand beside the back button; read when the view loads.
    virtual bool leftItemsSupplementBackButton() const = 0;
    // The text of the default 110-point header over the passcode rows.
    virtual std::string_view headerTextKey() const { return {}; }

    // --- Helpers ----------------------------------------------------------------------------------
    // The button row's action: the network test, then sendData().
    void buttonRowTapped();
    // Ends editing and runs the checks of a passcode that is sent to log in and must meet the
    // eight-character pattern: the character screen ("APPLICATION_UI_NONASCII"), emptiness
    // ("APPLICATION_UI_PLEASEENTERPASSCODE"), then the pattern ("APPLICATION_UI_PASSCODELENGTH"). The first
    // failure shows its alert, puts the cursor back and answers false.
    bool passesLoginPasscodeChecks();
    // The plain check alert under "APPLICATION_UI_ATTENTION1" with the text of `messageKey`.
    static void showCheckAlert(std::string_view messageKey);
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

    // The passcode rows (tags 0 and 1, the row numbers) and what was typed in them; the captions and
    // placeholders are the screen's own.
    BKForm form_;
    std::shared_ptr<platform::SoundPlayer> player_;
};
