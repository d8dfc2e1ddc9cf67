#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKPaymentScreens.h"
#include "core/BKAmount.h"
#include "payments/BKAccountSimChargeServiceDelegate.h"
#include "payments/BKCardSimChargeServiceDelegate.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKOperatorCellDelegate.h"
#include "payments/BKSelectSIMPriceViewControllerDelegate.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Account;
class BKAccountSimChargeService;
class BKCardSimChargeService;

// The purchase of a prepaid charge code ("simchargeViewController"). The customer picks the operator
// in the operator cell, then one of the operator's prices in the price picker, and pays either by card
// (the card number, grouped by four while typed, with the saved cards offered, and the card's second
// password) or from one of the stored accounts with its password, as the opener says before the view
// loads (SIMChargePaymentType). The buy row checks the values and sends "scc" by card or "sca" from an
// account. A refusal is shown in an alert and leaves every value as it is; a bought code is shown in
// an alert whose OK leaves the screen and whose other button hands the code's text to the message
// composer, the screen leaving once the composer has finished. Main thread only.
class BKSIMChargeViewController : public BKFormTableViewController,
                                  public BKSIMChargeScreen,
                                  public BKOperatorCellDelegate,
                                  public BKSelectSIMPriceViewControllerDelegate,
                                  public BKAccountManagementViewControllerDelegate,
                                  public BKSearchTableViewControllerDelegate,
                                  public BKCardSimChargeServiceDelegate,
                                  public BKAccountSimChargeServiceDelegate,
                                  public platform::AlertViewDelegate,
                                  public platform::MessageComposeViewControllerDelegate {
public:
    enum Section : int { kOperatorSection = 0, kPaymentSection = 1, kSendSection = 2 };
    // The rows of the payment section: the price, the card or the account, the password.
    enum PaymentRow : int { kAmountRow = 0, kPayerRow = 1, kPasswordRow = 2 };
    enum FieldTag : int { kCardNumberTag = 0, kPasswordTag = 1 };
    static constexpr std::int32_t kNoOperator = -1;
    static constexpr std::size_t kShortestCardPassword = 5;
    static constexpr std::size_t kLongestCardPassword = 12;
    // The operator cell's own height: its logos and captions fill it without a gap below.
    static constexpr double kOperatorRowHeight = BKOperatorCell::kPrototypeHeight;

    BKSIMChargeViewController();
    std::string className() const override { return "BKSIMChargeViewController"; }

    // --- Set by the opener before the view loads ---------------------------------------------------
    // kBKPayByCard or kBKPayFromAccount (the default); picks the rows of the mode.
    void setSIMChargePaymentType(int type) override;
    int SIMChargePaymentType() const override { return simChargePaymentType_; }

    // --- State (empty, and no operator, when the view loads) ----------------------------------------
    std::int32_t selectedOperator() const { return selectedOperator_; }
    // The chosen price (empty until one is).
    const BKAmount& amount() const { return amount_; }
    // The card as typed, without "-" (the command takes it as BKCardNumber reads it).
    const std::string& cardnumber() const { return form().value(kCardNumberTag); }
    const std::string& password() const { return form().value(kPasswordTag); }
    const std::shared_ptr<::Account>& selectedAccount() const { return selectedAccount_; }
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }
    const std::shared_ptr<BKCardSimChargeService>& cardSimChargeService() const {
        return cardSimChargeService_;
    }
    const std::shared_ptr<BKAccountSimChargeService>& accountSimChargeService() const {
        return accountSimChargeService_;
    }

    // The base's, the operator cell's prototype, and the back button stays beside the left bar items.
    void viewDidLoad() override;
    // The saved-entry list has gone: it may open again.
    void viewDidAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;

    // --- Checks -----------------------------------------------------------------------------------
    // The texts of every failed check, joined without separator ("" when all pass), in this order: no
    // account (account mode), no price, the card (card mode), the password. The operator needs no
    // check: a price can only be picked after it, and it cannot be cleared.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();

    // --- Choices --------------------------------------------------------------------------------------
    // Another operator leaves the chosen price as it is.
    void operatorCellDidSelectedOperator(BKOperatorCell& cell, std::int32_t operatorIndex) override;
    // The price row shows the price.
    void selectSIMPriceViewControllerDidSelectedPrice(BKSelectSIMPriceViewController& picker,
                                                      const std::string& price) override;
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;
    // The list's card becomes the card's value, without its "-".
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;

    // --- Fields ---------------------------------------------------------------------------------------
    // The card field offers the saved cards; every field plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The card keeps the field's digits; the field is aligned to the language's reading side.
    void textFieldDidEndEditing(platform::TextField& field) override;

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text in an alert; the screen stays as it is.
    void cardSimChargeServiceSeccessWithString(BKCardSimChargeService& service,
                                               const std::string& text) override;
    void accountSimChargeServiceSeccessWithString(BKAccountSimChargeService& service,
                                                  const std::string& text) override;
    // The code bought, in an alert that offers it as an SMS.
    void cardSimChargeServiceSeccessNSendSMSWithString(BKCardSimChargeService& service,
                                                       const std::string& text) override;
    void accountSimChargeServiceSeccessNSendSMSWithString(BKAccountSimChargeService& service,
                                                          const std::string& text) override;
    // The code's alert: its other button opens the message composer with the alert's text, OK leaves
    // the screen.
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    // A composer cancelled, sent or failed closes and the screen leaves; any other ending changes
    // nothing.
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

protected:
    void sendForm() override;
    std::string_view sendRowTitleKey() const override;
    // The operator's caption above the operator cell.
    std::string sectionHeaderText(int section) const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    // The price row opens the price picker of the chosen operator (none chosen: an alert says so); the
    // account row runs the account choice.
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKSIMChargeViewController> self();
    bool payByCard() const { return simChargePaymentType_ == kBKPayByCard; }
    void openPricePicker();
    void showAccount(std::shared_ptr<::Account> account);
    void styleAmountRow(platform::TableViewCell& cell) const;
    void offerBoughtCode(const std::string& text);
    void leave();

    int simChargePaymentType_ = kBKPayFromAccount;
    std::int32_t selectedOperator_ = kNoOperator;
    BKAmount amount_;
    std::shared_ptr<::Account> selectedAccount_;
    std::shared_ptr<BKCardSimChargeService> cardSimChargeService_;
    std::shared_ptr<BKAccountSimChargeService> accountSimChargeService_;
    BKSavedEntryList savedEntries_;

    static const BKFormRow kCardRows[];
    static const BKFormRow kAccountRows[];
};
