#pragma once

#include "mobile_qr_transfers/BKTransferToMobileStepOneServiceDelegate.h"
#include "ui/BKContactNumberPicking.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKTransferToMobileStepOneService;

// The first form of a transfer to a mobile number (storyboard identifier "transferToMobileViewController"),
// opened from the account services' transfer sheet: the customer chooses the source account, gives the
// destination mobile number (typed, or picked from the contacts through BKContactNumberPicking) and types
// the amount; the form checks them, sends the inquiry "tm1" and, on the server's answer, pushes the second
// step ("transferToMobileStepTwoViewController") with the number's owner and the accounts that may
// receive the money. A server text is shown in an alert and the form keeps its values. The rules it
// shares with the other transfer forms are BKSourceAccountFormViewController's. Main thread only.
class BKTransferToMobileViewController : public BKSourceAccountFormViewController,
                                         public BKContactNumberPicking,
                                         public BKTransferToMobileStepOneServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "transferToMobileViewController";
    enum Section : int { kMobileSection = 1, kAmountSection = 2, kSendSection = 3 };
    // The row of kMobileSection below the field that opens the contacts.
    static constexpr int kContactsRow = 1;
    // The field tags.
    enum FieldTag : int { kMobileTag = 0, kAmountTag = 1 };

    BKTransferToMobileViewController();
    std::string className() const override { return "BKTransferToMobileViewController"; }

    // The mobile number as typed or picked ("" at start; once checked, its cleaned international form)
    // and the amount as typed without its ","; the command of the last send.
    const std::string& destinationMobileNumber() const { return form().value(kMobileTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::shared_ptr<BKTransferToMobileStepOneService>& transferToMobileStepOneService() const {
        return transferToMobileStepOneService_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount, then the mobile number. The number is kept cleaned and rewritten whatever
    // the verdict (BKCheckTransferMobileNumber).
    std::string failedChecks();
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "tm1" and sends it with its values screened.
    void sendData();

    // --- Fields ---------------------------------------------------------------------------------
    // The mobile field empties the owner line as it begins editing.
    void textFieldDidBeginEditing(platform::TextField& field) override;

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void transferToMobileStepOneServiceSeccessWithString(BKTransferToMobileStepOneService& service,
                                                         const std::string& text) override;
    // The inquiry: the second step gets the source account and the transfer as the server decoded it
    // (its number and amount, not the typed ones) and is pushed; this form stays beneath it.
    void
    transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestinationMobileOwnerAndDestinationAccountsAndAmountAndTokenFlag(
        BKTransferToMobileStepOneService& service, const std::string& accountCode,
        const std::string& mobileNumber, const std::string& owner, const std::vector<std::string>& accounts,
        const BKAmount& amount, const std::string& tokenFlag) override;

    // --- Table ----------------------------------------------------------------------------------
    // The mobile field takes the phone pad.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // The account caption above section 0; the other sections keep a narrow empty band.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // Below the mobile number: the owner line of the picked contact.
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

    platform::ViewController& contactPickingScreen() override { return *this; }
    void takePickedNumber(const std::string& number) override;

private:
    std::shared_ptr<BKTransferToMobileStepOneService> transferToMobileStepOneService_;

    static const BKFormRow kFieldRows[];
};
