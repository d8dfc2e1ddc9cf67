#pragma once

#include "payments/BKPaymentIdentifiersFormViewController.h"
#include "payments/BKSpecialBillPaymentStepOneServiceDelegate.h"
#include "ui/BKAccountManagementViewControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Account;
class BKSpecialBillPaymentStepOneService;

// The special payment form ("specialBillPaymentViewController"): an organisation's charge named by a
// service identifier and a settlement identifier (typed, the service identifier picked from the saved
// bills, or both read from a bar code) and paid by card (grouped by four while typed, with the saved
// cards offered). The form checks the lengths, screens the values and sends the inquiry "sp1"; the
// server's text is shown in an alert over the form, and a charge the server knows opens the
// confirmation ("specialPaymentStep2ViewController") with the values the server returned. The form
// keeps its values under the confirmation. Main thread only.
class BKSpecialBillPaymentViewController : public BKPaymentIdentifiersFormViewController,
                                           public BKSpecialBillPaymentStepOneServiceDelegate,
                                           public BKAccountManagementViewControllerDelegate {
public:
    static constexpr std::string_view kIdentifier = "specialBillPaymentViewController";
    enum Section : int { kIdentifierSection = 0, kCardSection = 1, kSendSection = 2 };
    // The field tags; the identifiers' tags are also their rows.
    enum FieldTag : int {
        kServiceIDTag = kFirstIdentifierTag,
        kPaymentIDTag = kSecondIdentifierTag,
        kCardNumberTag = kPayingCardTag
    };
    static constexpr std::size_t kShortestIdentifier = 9;
    static constexpr std::size_t kLongestIdentifier = 18;

    BKSpecialBillPaymentViewController();
    std::string className() const override { return "BKSpecialBillPaymentViewController"; }

    // --- State ("" when the view loads) ------------------------------------------------------------
    const std::string& serviceid() const { return form().value(kServiceIDTag); }
    // The settlement identifier, sent as the payment identifier.
    const std::string& paymentid() const { return form().value(kPaymentIDTag); }
    // The card as typed, without "-" (the command takes it as BKCardNumber reads it).
    const std::string& cardnumber() const { return form().value(kCardNumberTag); }
    const std::shared_ptr<::Account>& selectedAccount() const { return selectedAccount_; }
    const std::shared_ptr<BKSpecialBillPaymentStepOneService>& specialBillPaymentStepOneService() const {
        return specialBillPaymentStepOneService_;
    }

    // --- Table ----------------------------------------------------------------------------------
    // Only the identifiers' section has a header: the step's hint.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Checks -----------------------------------------------------------------------------------
    // The texts of every failed check, joined without separator ("" when all pass), in this order: the
    // service identifier, the settlement identifier, the card. Only lengths are tested.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();

    // --- Bar code ---------------------------------------------------------------------------------
    // Presents the camera scanner with its default usage; what it reads fills both identifiers (the
    // base's barcodeScannerViewControllerWithData). No control of the form calls it.
    void btnbarcodereader_tap();

    // --- Account ----------------------------------------------------------------------------------
    // Keeps the account and names it in the card row's label. The form itself never opens the picker.
    void accountManagementViewControllerDidSelectedAccount(BKAccountListScreen& picker,
                                                           std::shared_ptr<::Account> account) override;

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text in an alert; the form keeps its values.
    void specialBillPaymentStepOneServiceSuccessWithString(BKSpecialBillPaymentStepOneService& service,
                                                           const std::string& text) override;
    // The charge the server knows: the confirmation is pushed with the values the server returned.
    void
    specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentidAndOrgNameAndServiceNameAndCustomerDesc(
        BKSpecialBillPaymentStepOneService& service, const std::string& amount, const std::string& cardNumber,
        const std::string& serviceID, const std::string& paymentID, const std::string& orgName,
        const std::string& serviceName, const std::string& customerDesc) override;

protected:
    void sendForm() override;

private:
    std::shared_ptr<::Account> selectedAccount_;
    std::shared_ptr<BKSpecialBillPaymentStepOneService> specialBillPaymentStepOneService_;

    static const BKFormRow kFieldRows[];
};
