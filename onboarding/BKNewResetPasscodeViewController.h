#pragma once

#include "onboarding/BKResetConfirmServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKResetConfirmService;

// The passcode reset form (storyboard identifier "newResetPasscodeViewController"), opened once the
// server has started a reset ("reset+"): the customer types the verification code, one of the
// account numbers, the card number with the card's second PIN, and a new passcode twice. The form
// checks them (the first failed check is shown alone), sends "rstfin" and, when the bank has issued
// the new user code, empties the saved entries and the inbox, deletes the Touch ID item and enters
// the system: the first account list while the user code is empty, else the main menu. A refused
// reset changes nothing and the form stays with what was typed. The card field shows its digits (16
// at most) in groups of four joined by "-"; the account number takes 13 characters at most. The screen owns
// the command it sent last; the typed values live in memory only. Main thread only.
class BKNewResetPasscodeViewController : public BKFormTableViewController,
                                         public BKResetConfirmServiceDelegate {
public:
    // The field tags.
    enum FieldTag : int {
        kConfirmCodeTag = 0,
        kAccountNumberTag = 1,
        kCardNumberTag = 2,
        kSecondPinTag = 3,
        kPasscodeTag = 4,
        kConfirmPasscodeTag = 5,
    };

    BKNewResetPasscodeViewController();
    std::string className() const override { return "BKNewResetPasscodeViewController"; }

    // The typed values, "" when the view loads. `card4last` holds the card's digits without the
    // separators the field shows; the account and card numbers go to the bank as the digits
    // BKAccountNumber and BKCardNumber read from them.
    const std::string& confirmCode() const { return form().value(kConfirmCodeTag); }
    const std::string& accNo() const { return form().value(kAccountNumberTag); }
    const std::string& card4last() const { return form().value(kCardNumberTag); }
    const std::string& card2pin() const { return form().value(kSecondPinTag); }
    const std::string& passcode() const { return form().value(kPasscodeTag); }
    const std::string& confirmpasscode() const { return form().value(kConfirmPasscodeTag); }
    const std::shared_ptr<BKResetConfirmService>& resetConfirmService() const { return resetConfirmService_; }

    void viewDidLoad() override;
    // The first-run title while no user code is stored.
    void viewWillAppear(bool animated) override;
    // The cursor goes into the verification-code field.
    void viewDidAppear(bool animated) override;

    // The localised text of the first check the typed values fail, or nothing when all pass.
    std::optional<std::string> firstFailedCheck() const;
    // Shows the first failed check in an alert and returns false, or returns true.
    bool checkFiled();
    // The button row: checks, screens the values and sends "rstfin".
    void sendData();

    void resetConfirmServiceWithPassCode(BKResetConfirmService& service,
                                         const std::string& passcode) override;
    void resetConfirmServiceFailedWithError(BKResetConfirmService& service, const std::string& text) override;

    // --- Table ----------------------------------------------------------------------------------
    // The new passcode's caption (what to do, then the passcode rule) takes its whole header, taller
    // than the others, in up to five lines that shrink to fit.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view sendRowTitleKey() const override { return "APPLICATION_UI_NEXTSTEP"; }
    std::string_view sendRowCellIdentifier() const override { return "Cell"; }
    // Every field section has its caption.
    std::string sectionHeaderText(int section) const override;

private:
    // Deletes every row of the entity from the application's store, saving after each deletion (a
    // failed save stays pending in the context).
    static void deleteAllRows(const char* entityName);
    // Makes the first account list (no user code) or the main menu the window's root.
    static void enterSystem();

    std::shared_ptr<BKResetConfirmService> resetConfirmService_;

    static const BKFormRow kFieldRows[];
};
