#pragma once

#include "core/BKAccountNumber.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class BKTransferAccountsToMobileService;

// Registers an account for transfers to the customer's mobile number (storyboard identifier
// "transferAccountsToMobileViewController"): a 13-digit account number and its password, sent as "rep".
// The answer replaces the stored account list (the command does it) and its text is shown in an alert;
// the screen stays open with what was typed. The loading overlay ends on every outcome. The screen owns
// the command of its last send; the typed values live in memory only. Main thread only.
class BKTransferAccountsToMobileViewController : public BKFormTableViewController,
                                                 public BKTransferAccountsToMobileServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "transferAccountsToMobileViewController";
    // The field tags, which are also the sections of the two fields.
    static constexpr int kAccountNumberTag = 0;
    static constexpr int kPasswordTag = 1;
    static constexpr int kSendSection = 2;
    // The longest password the field accepts, in UTF-16 units; the account number's field takes
    // BKAccountNumber::kLength.
    static constexpr std::size_t kPasswordMaxLength = 4;

    BKTransferAccountsToMobileViewController();
    std::string className() const override { return "BKTransferAccountsToMobileViewController"; }

    // The typed values ("" when the view loads; the number as typed, its digits are what goes) and the
    // command sent last (null before the first).
    const std::string& accountNumber() const { return form().value(kAccountNumberTag); }
    const std::string& password() const { return form().value(kPasswordTag); }
    const std::shared_ptr<BKTransferAccountsToMobileService>& transferAccountsToMobileService() const {
        return transferAccountsToMobileService_;
    }

    void viewDidLoad() override;

    // The localised texts of every failed check, in the form's order and without separator ("" when
    // every check passes): the account number's own rule (kBKAccountNumberWrongTexts: none, or a wrong
    // number of whatever fault), then an empty password.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and answers false, or answers true.
    bool checkFiled();
    // Checks, screens both values and sends "rep"; the keyboard closes.
    void sendData();

    // --- Outcomes ------------------------------------------------------------------------------------
    // A connection failure shows its description under "APPLICATION_UI_ATTENTION", whatever its code.
    void serviceFailedWithError(BKService& service, const platform::Error& error) override;
    void transferAccountsToMobileServiceSuccessWithString(BKTransferAccountsToMobileService& service,
                                                          const std::string& text) override;

    // --- Table and fields ----------------------------------------------------------------------------
    // Both fields take the ASCII-capable number pad, whatever the system version.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // Plays the tap sound and lets the field edit.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

protected:
    void sendForm() override;

private:
    std::shared_ptr<BKTransferAccountsToMobileService> transferAccountsToMobileService_;

    static const BKFormRow kFieldRows[];
};
