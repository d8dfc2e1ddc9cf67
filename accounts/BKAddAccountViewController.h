#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKAddAccountServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKAddAccountService;

// Registers one more account for mobile banking ("new") from its 13-digit number and its password
// (storyboard identifier "addaccountViewController"). The management list presents it modally as the
// root of a navigation controller of its own and passes the store's context; the answer, an added
// account and a refusal alike, is shown and the screen closes, so that the list comes back into view
// and reads the accounts again. In the first-run variant (initialSettings) the screen is the window's
// root: its action row offers the screen that gets an account password with a card, its toolbar sends
// or ends the first run, and it stays after an answer.
//
// The screen owns the command it sent last; the typed values live in memory only. Main thread only.
class BKAddAccountViewController : public BKFormTableViewController, public BKAddAccountServiceDelegate {
public:
    // The field tags, which are also the sections of the two fields.
    static constexpr int kAccountNumberTag = 0;
    static constexpr int kAccountPasswordTag = 1;
    static constexpr int kActionSection = 2;
    // The longest password the field accepts, in UTF-16 units (the account number's is its type's).
    static constexpr double kInitialSettingsHeaderHeight = 40;

    BKAddAccountViewController();
    std::string className() const override { return "BKAddAccountViewController"; }

    // Set by the opener before the screen loads.
    bool initialSettings() const { return initialSettings_; }
    void setInitialSettings(bool on) { initialSettings_ = on; }

    // The typed values ("" when the view loads) and the command sent last; the account number goes to
    // the bank as the digits BKAccountNumber reads from it.
    const std::string& accountNumber() const { return form().value(kAccountNumberTag); }
    const std::string& password() const { return form().value(kAccountPasswordTag); }
    const std::shared_ptr<BKAddAccountService>& addAccountService() const { return addAccountService_; }

    void viewDidLoad() override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // The localised texts of every failed check, in the form's order and without separator ("" when
    // every check passes): an empty or invalid account number, then an empty password.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and answers false, or answers true.
    bool checkFiled();
    // Checks, screens and sends "new"; the keyboard closes.
    void sendData();
    // First run: the toolbar's send button.
    void btnSend_tap();
    // Outside the first run: closes the modal screen.
    void btnCancel_tap();
    // First run: the main menu becomes the window's root by the flip.
    void btnContinue_tap();

    // --- Outcomes ------------------------------------------------------------------------------------
    // A connection failure shows its description under "APPLICATION_UI_ATTENTION", whatever its code.
    void serviceFailedWithError(BKService& service, const platform::Error& error) override;
    // Shows the text and closes the modal screen (in the first run the screen stays).
    void addAccountServiceSeccessWithString(BKAddAccountService& service, const std::string& text) override;

    // --- Table ---------------------------------------------------------------------------------------
    // In the first run a caption stands above the account number.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    // The send row sends the form, or in the first run presents the card-password screen.
    void sendForm() override;
    std::string_view sendRowTitleKey() const override;

private:
    std::shared_ptr<BKAddAccountViewController> self();
    void buildBars();
    void presentPasswordWithCard();
    // Closes the modal navigation controller the screen stands in; nothing when it is not presented.
    void closeModal();

    bool initialSettings_ = false;
    std::shared_ptr<BKAddAccountService> addAccountService_;

    static const BKFormRow kFieldRows[];
};
