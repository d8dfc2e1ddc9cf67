#pragma once

#include "core/BKAmount.h"
#include "payments/BKCardChargeTopupServiceDelegate.h"
#include "payments/BKSelectSIMPriceViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKContactNumberPicking.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

// What the two top-up screens share: a form of the mobile number (typed, or picked from the contacts
// with blanks and "-" cleaned on the contacts path and only "+98" turned into "0" on the address-book
// path), the amount (typed, or chosen from the operator-0 price list in the row below, one of the two
// rows shown; a hidden row keeps its height), a card (typed or from the saved cards) and its second
// password; the checks (the first failure of the card chain, then of the mobile number); the fee
// confirmation of "APPLICATION_UI_TOPUPCHARGE_IRANCELL_FEE_CONFIRM" with the total of
// BKTopupTotalWithFee; and "tcc", whose every text is shown in one alert, the form kept. A screen lays
// its sections out, says when its amount comes from the list, and fills the command. Every send, the
// one after the fee confirmation too, goes through the frame's sendCommand, whose start puts up the
// overlay: a request refused before it leaves leaves none behind. Main thread only.
class BKTopupFormViewController : public BKFormTableViewController,
                                  public BKContactNumberPicking,
                                  public BKSearchTableViewControllerDelegate,
                                  public BKSelectSIMPriceViewControllerDelegate,
                                  public BKCardChargeTopupServiceDelegate,
                                  public platform::AlertViewDelegate {
public:
    // The field tags.
    enum FieldTag : int { kMobileTag = 0, kAmountTag = 2, kCardTag = 3, kPasswordTag = 4 };
    static constexpr std::size_t kMobileMaxLength = 11;
    static constexpr std::size_t kPasswordMaxLength = 12;
    // The rows of the contacts and of the price list, below the mobile and the typed amount.
    static constexpr int kContactsRow = 1;
    static constexpr int kPriceListRow = 1;
    static constexpr double kHeaderViewHeight = 30;
    static constexpr double kHeaderLabelTop = 10;
    static constexpr double kOwnerLineFooterHeight = 30;

    // What the form holds ("" at start): the mobile number with "+98" turned into "0" (and, once checked,
    // without blanks), the amount as typed without its "," (or the chosen price; once checked, its
    // digits as BKAmount reads them), the card as typed without its "-" (the command and the screening
    // take it as BKCardNumber reads it), the password.
    const std::string& destinationMobileNumber() const { return form().value(kMobileTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& cardnumber() const { return form().value(kCardTag); }
    const std::string& password() const { return form().value(kPasswordTag); }
    // Whether the amount comes from the price list (its row shown, the typed amount's hidden).
    bool choosesAmountFromList() const { return choosesAmountFromList_; }
    // The text of the price-list row: "APPLICATION_UI_CHOOSEAMOUNT" or the chosen price with "rial".
    const std::string& priceListRowText() const { return priceListRowText_; }
    // The command of the last send (made when the checks passed).
    const std::shared_ptr<BKCardChargeTopupService>& cardChargeTopupService() const {
        return cardChargeTopupService_;
    }
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }

    // The texts of the failed checks joined: the first failure of the card, password and amount, then
    // the first of the mobile number's. Keeps the mobile number as it will be sent (BKLocalMobileNumber)
    // unless it is empty.
    std::string failedChecks();
    bool checkFiled();
    // The send row: checks, the command made with the amount as BKAmount reads it, its values screened,
    // then sent at once or after the fee confirmation.
    void sendData();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void menuAnimated(bool opening) override;

    // --- Fields ---------------------------------------------------------------------------------
    // The mobile field takes at most 11 characters and keeps them with "+98" turned into "0" (the field
    // shows them as typed), emptying the owner line; the amount and card are grouped as they are typed
    // ("," and "-"), with no cap; the password takes at most 12. A screen may refuse all typing
    // (acceptsTyping).
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;

    // --- Price list, fee confirmation, outcome ----------------------------------------------------
    // The chosen price becomes the amount and the price-list row's text.
    void selectSIMPriceViewControllerDidSelectedPrice(BKSelectSIMPriceViewController& picker,
                                                      const std::string& price) override;
    // The fee confirmation: "APPLICATION_UI_OK" (index 1) sends the prepared command, the other nothing.
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void cardChargeTopupServiceSeccessWithString(BKCardChargeTopupService& service,
                                                 const std::string& text) override;

    // --- Table ----------------------------------------------------------------------------------
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    // Below the mobile number: the owner line of the picked contact.
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    // `rows` holds the four fields; the send row is row 0 of `sendSection`.
    BKTopupFormViewController(std::span<const BKFormRow> rows, int mobileSection, int amountSection,
                              int sendSection);

    int mobileSection() const { return mobileSection_; }
    int amountSection() const { return amountSection_; }

    // --- What a screen says -------------------------------------------------------------------------
    // Whether typing is taken now (false: the screen has said why).
    virtual bool acceptsTyping() { return true; }
    // The number to send has changed (typed or picked).
    virtual void mobileNumberChanged() {}
    // Whether the checked form sends only after the fee confirmation.
    virtual bool asksForFee() const = 0;
    // A new command filled with the form's values and the checked amount.
    virtual std::shared_ptr<BKCardChargeTopupService> makeCommand(const BKAmount& amount) = 0;
    // The tap on the mobile field's row (the field itself takes its own taps).
    virtual void mobileRowSelected() {}
    // Whether every value may go into the request; otherwise the screen has shown the
    // "APPLICATION_UI_NONASCII" alert (the frame's, with one button).
    virtual bool valuesPassScreening();

    // Shows the price list (true) or the typed amount, both rows reset and the amount emptied; nothing
    // when it is shown already.
    void showAmountFromList(bool fromList);
    // A caption band as wide as the screen and kHeaderViewHeight high, the key's text grey and centred
    // 10 points down ("" for an empty band).
    std::shared_ptr<platform::View> captionHeader(std::string_view key);

    void sendForm() override { sendData(); }
    std::string_view sendRowCellIdentifier() const override { return "defaultTopupChargeCell"; }
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

    platform::ViewController& contactPickingScreen() override { return *this; }
    void takePickedNumber(const std::string& number) override;

private:
    void openPriceList();
    // The prepared command's mobile number, amount and total with the fee.
    void showFeeConfirmation();
    void sendPreparedCommand();
    void setFieldText(platform::IndexPath indexPath, const std::string& text);

    int mobileSection_;
    int amountSection_;
    bool choosesAmountFromList_ = false;
    std::string priceListRowText_;
    std::shared_ptr<BKCardChargeTopupService> cardChargeTopupService_;
    BKSavedEntryList savedEntries_;
};
