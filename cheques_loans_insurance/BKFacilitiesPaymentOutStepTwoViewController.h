#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoServiceDelegate.h"
#include "core/BKAmount.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKSMSOfferThenBack.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKFacilitiesPaymentStepTwoService;

// What the inquiry about a loan held in another bank hands to its confirmation: the payment as the bank
// will make it.
struct BKOtherBankLoanConfirmation {
    // "IR" and the loan IBAN's 24 digits.
    std::string destinationSHEBA;
    // As the bank echoed it.
    std::string paymentid;
    BKAmount amount;
    // The paying account's number and code.
    std::string accountNo;
    std::string AccountCode;
    // The loan's owner.
    std::string customerName;
    // "1" a token, "0" the account password, anything else either.
    std::string tokenOrPin;
    // Set only in token mode.
    std::optional<std::vector<std::string>> tokenArray;

    bool operator==(const BKOtherBankLoanConfirmation&) const = default;
};

// The confirmation of a payment towards a loan held in another bank
// ("facilitiesPaymentOutStepTwoViewController"). The inquiry fills it (setConfirmation) and pushes it. Its
// header words the payment ("ln1.a": amount, account, owner, IBAN), below it asks for the confirmation
// the bank wants (BKConfirmationFormViewController: the account password, a kind of token and its
// password, or either; neither capped while typed; the first failed check alone) and sends "lon". The
// bank's text is shown over it for another try; the paid loan's confirmation comes with the offer to
// send it by SMS, after which (or after "OK") the screen goes back to the inquiry. Main thread only.
class BKFacilitiesPaymentOutStepTwoViewController : public BKConfirmationFormViewController,
                                                    public BKFacilitiesPaymentStepTwoServiceDelegate,
                                                    public platform::AlertViewDelegate,
                                                    public platform::MessageComposeViewControllerDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiesPaymentOutStepTwoViewController";
    enum Section : int { kPasswordSection = 0, kSendSection = 1 };

    BKFacilitiesPaymentOutStepTwoViewController();
    std::string className() const override { return "BKFacilitiesPaymentOutStepTwoViewController"; }

    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names.
    void setConfirmation(BKOtherBankLoanConfirmation values);
    const BKOtherBankLoanConfirmation& values() const { return values_; }
    // The command of the last send; the SMS text of the last paid loan.
    const std::shared_ptr<BKFacilitiesPaymentStepTwoService>& facilitiesPaymentService() const {
        return facilitiesPaymentService_;
    }
    const std::string& smsContent() const { return sms_.smsContent(); }

    // The header's text: the payment worded by "ln1.a", then the request for a password.
    std::string headerText() const;

    // --- Table ----------------------------------------------------------------------------------
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // The send row: the check, then "lon" with the account's code, the IBAN's digits, the amount, the
    // payment identifier, the password and, in token mode, the kind's code, every value screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The bank's text, shown over the confirmation; the passwords stay for another try.
    void facilitiesPaymentStepTwoServiceSuccessWithString(BKFacilitiesPaymentStepTwoService& service,
                                                          const std::string& text) override;
    // The loan was paid: the text with "OK" (back to the inquiry) and "Send by SMS" (the composer, then
    // back as well).
    void facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(
        BKFacilitiesPaymentStepTwoService& service, const std::string& text,
        const std::string& smsContent) override;
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

protected:
    std::string_view confirmationMode() const override { return values_.tokenOrPin; }
    std::vector<std::string> offeredTokenTypes() const override;
    void sendForm() override { sendData(); }

private:
    BKOtherBankLoanConfirmation values_;
    std::shared_ptr<BKFacilitiesPaymentStepTwoService> facilitiesPaymentService_;
    BKSMSOfferThenBack sms_{*this};
};
