#pragma once

#include "banking/BKPaymentScreens.h"
#include "payments/BKAccountBillPaymentStepOneServiceDelegate.h"
#include "payments/BKCardBillPaymentStepOneServiceDelegate.h"
#include "payments/BKPaymentIdentifiersFormViewController.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class Account;
class BKAccountBillPaymentStepOneService;
class BKCardBillPaymentStepOneService;

// The bill payment form ("billpaymentViewController"). The customer gives the bill's two identifiers
// (typed, taken from the saved bills or read from the bill's bar code by the camera) and pays either by
// card (the card number, grouped by four while typed, with the saved cards offered) or from one of the
// stored accounts, as the opener says before the view loads (BillPaymentType). The form checks the
// values and sends the inquiry, "pg1" by card or "pg4" from an account; the server's text is shown in
// an alert, and a bill the server knows opens the confirmation ("billPaymentStepTwoViewController")
// with the numbers the server named, under that alert. The values stay when the customer comes back.
// Main thread only.
class BKBillPaymentViewController : public BKPaymentIdentifiersFormViewController,
                                    public BKBillPaymentScreen,
                                    public BKAccountBillPaymentStepOneServiceDelegate,
                                    public BKCardBillPaymentStepOneServiceDelegate,
                                    public BKAccountManagementViewControllerDelegate {
public:
    enum Section : int { kIdentifierSection = 0, kPayerSection = 1, kSendSection = 2 };
    // The field tags; the identifiers' tags are also their rows.
    enum FieldTag : int {
        kBillIDTag = kFirstIdentifierTag,
        kPaymentIDTag = kSecondIdentifierTag,
        kCardNumberTag = kPayingCardTag
    };
    static constexpr std::size_t kShortestIdentifier = 6;
    static constexpr std::size_t kLongestIdentifier = 18;

    BKBillPaymentViewController();
    std::string className() const override { return "BKBillPaymentViewController"; }

    // --- Set by the opener before the view loads ---------------------------------------------------
    // kBKPayByCard or kBKPayFromAccount (the default); picks the rows of the mode.
    void setBillPaymentType(int type) override;
    int BillPaymentType() const override { return billPaymentType_; }

    // --- State ("" when the view loads) ------------------------------------------------------------
    const std::string& billid() const { return form().value(kBillIDTag); }
    const std::string& paymentid() const { return form().value(kPaymentIDTag); }
    // The card as typed, without "-" (the command takes it as BKCardNumber reads it).
    const std::string& cardnumber() const { return form().value(kCardNumberTag); }
    const std::shared_ptr<::Account>& selectedAccount() const { return selectedAccount_; }
    const std::shared_ptr<BKCardBillPaymentStepOneService>& cardBillPaymentStepOneService() const {
        return cardBillPaymentStepOneService_;
    }
    const std::shared_ptr<BKAccountBillPaymentStepOneService>& accountBillPaymentStepOneService() const {
        return accountBillPaymentStepOneService_;
    }

    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    // The identifiers' section has the hint and the bar-code button above it; no other section has a
    // header.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Checks -----------------------------------------------------------------------------------
    // The texts of every failed check, joined without separator ("" when all pass), in this order: no
    // account (account mode), the bill identifier, the payment identifier, the card (card mode).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();

    // --- Bar code ---------------------------------------------------------------------------------
    // Presents the scanner for a bill's bar code, in a navigation controller of its own; what it reads
    // fills both identifiers (the base's barcodeScannerViewControllerWithData).
    void btnbarcodereader_tap();

    // --- Account (the saved entries and the fields are the base's) ------------------------------------
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;

    // --- Outcomes ---------------------------------------------------------------------------------
    // The inquiry's text or the server's message, in an alert; alone it leaves the form as it is.
    void cardBillPaymentStepOneServiceSeccessWithString(BKCardBillPaymentStepOneService& service,
                                                        const std::string& text) override;
    void accountBillPaymentStepOneServiceSeccessWithString(BKAccountBillPaymentStepOneService& service,
                                                           const std::string& text) override;
    // The bill the server knows: the confirmation is pushed with the numbers the server named.
    void cardBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndCardnumberAndBillidAndPaymentid(
        BKCardBillPaymentStepOneService& service, const std::string& billType, const std::string& amount,
        const std::string& cardNumber, const std::string& billID, const std::string& paymentID) override;
    void accountBillPaymentStepOneServiceSeccessWithBilltypeAndAmountAndAccountnumberAndBillidAndPaymentid(
        BKAccountBillPaymentStepOneService& service, const std::string& billType, const std::string& amount,
        const std::string& accountNumber, const std::string& billID, const std::string& paymentID) override;

protected:
    void sendForm() override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    // The account row: none stored shows "APPLICATION_UI_NOACCOUNT", one is chosen at once, more open
    // the account picker.
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // The send row shares its prototype with the account row.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;

private:
    std::shared_ptr<BKBillPaymentViewController> self();
    bool payByCard() const { return billPaymentType_ == kBKPayByCard; }
    void showAccount(std::shared_ptr<::Account> account);
    void styleAccountRow(platform::TableViewCell& cell) const;
    void openConfirmation(const std::string& number, const std::string& billType, const std::string& amount,
                          const std::string& billID, const std::string& paymentID);

    int billPaymentType_ = kBKPayFromAccount;
    std::shared_ptr<::Account> selectedAccount_;
    std::shared_ptr<BKCardBillPaymentStepOneService> cardBillPaymentStepOneService_;
    std::shared_ptr<BKAccountBillPaymentStepOneService> accountBillPaymentStepOneService_;
};
