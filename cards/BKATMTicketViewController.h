#pragma once

#include "cards/BKTicketATMServiceDelegate.h"
#include "ui/BKContactNumberPicking.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKTicketATMService;

// The cardless withdrawal form (storyboard identifier "atmTicketViewController"), opened from the
// account services' transfer sheet: the mobile number that is to receive the code (typed, or picked
// from the contacts through BKContactNumberPicking), the amount, a card of the bank itself (typed or
// taken from the saved cards) and its second password. The form checks them, sends "wpa" and, when
// the ticket is issued, pushes the withdrawal receipt ("atmTicketReceiptViewController") with it. A
// server text is shown in an alert and the form keeps its values. Main thread only.
class BKATMTicketViewController : public BKFormTableViewController,
                                  public BKContactNumberPicking,
                                  public BKSearchTableViewControllerDelegate,
                                  public BKTicketATMServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "atmTicketViewController";
    enum Section : int { kMobileSection = 0, kAmountSection = 1, kCardSection = 2, kSendSection = 3 };
    // The row of kMobileSection below the field that opens the contacts.
    static constexpr int kContactsRow = 1;
    // The field tags.
    enum FieldTag : int { kMobileTag = 0, kAmountTag = 2, kCardTag = 3, kPasswordTag = 4 };
    static constexpr std::size_t kMobileMaxLength = 11;
    static constexpr std::size_t kPasswordMaxLength = 12;

    BKATMTicketViewController();
    std::string className() const override { return "BKATMTicketViewController"; }

    // What the form sends ("" at start): the mobile number with "+98" turned into "0" (and, once
    // checked, without blanks), the amount as typed without its separators (sent as the digits of its
    // BKAmount), the card as typed without its "-" (sent as the digits BKCardNumber reads) and the
    // password.
    const std::string& destinationMobileNumber() const { return form().value(kMobileTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& cardnumber() const { return form().value(kCardTag); }
    const std::string& password() const { return form().value(kPasswordTag); }
    // The command of the last send.
    const std::shared_ptr<BKTicketATMService>& ticketATMService() const { return ticketATMService_; }
    // The saved-card list's two flags.
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }

    // The texts of the failed checks joined: the first failure of the card, password and amount, then
    // the first of the mobile number's. Keeps the mobile number as it will be sent (see
    // BKLocalMobileNumber) unless it is empty.
    std::string failedChecks();
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then "wpa" with the typed amount and the other values screened.
    void sendData();

    void viewDidLoad() override;
    // The saved-card list has gone: it may open again.
    void viewDidAppear(bool animated) override;
    void menuAnimated(bool opening) override;

    // --- Fields ---------------------------------------------------------------------------------
    // The mobile field takes at most 11 characters and keeps them with "+98" turned into "0" (the
    // field shows them as typed); the amount and card are grouped as they are typed ("," and "-"),
    // with no cap; the password takes at most 12.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // The card field opens the saved cards unless the list has just filled it; every field plays the
    // tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    // The saved-card list's value becomes the card number, without its "-".
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;

    // --- Outcomes -------------------------------------------------------------------------------
    void ticketATMServiceSuccessWithString(BKTicketATMService& service, const std::string& text) override;
    void
    ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDateAndSMSContent(
        BKTicketATMService& service, const std::string& sourceCard, const std::string& withdrawCode,
        const std::string& amount, const std::string& expiry, const std::string& transactionDate,
        const std::string& smsContent) override;

    // --- Table ----------------------------------------------------------------------------------
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    // Below the mobile number: the owner line of the picked contact.
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view sendRowCellIdentifier() const override { return "defaultTopupChargeCell"; }
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

    platform::ViewController& contactPickingScreen() override { return *this; }
    void takePickedNumber(const std::string& number) override;

private:
    std::shared_ptr<BKTicketATMService> ticketATMService_;
    BKSavedEntryList savedEntries_;

    static const BKFormRow kFieldRows[];
};
