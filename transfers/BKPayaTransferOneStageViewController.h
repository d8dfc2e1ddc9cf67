#pragma once

#include "transfers/BKTransferPayaStepTwoServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKTransferPayaStepTwoService;

// An interbank transfer by IBAN on one screen, without the inquiry: the customer chooses the source
// account and types the account password, the 24 digits of the destination IBAN behind the fixed "IR"
// (or takes a saved IBAN), the amount and an optional payment identifier. The form checks them, the
// IBAN's mod-97 check digits included, sends "tn5" at once and opens the transfer receipt on success;
// the receipt names no owner, as no inquiry asked for one. It has no token entry. No storyboard
// identifier names it; it needs nothing set before it shows. Main thread only.
class BKPayaTransferOneStageViewController : public BKSourceAccountFormViewController,
                                             public BKTransferPayaStepTwoServiceDelegate {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    // The field tags, also the rows of the field section.
    enum FieldTag : int { kPasswordTag = 0, kIBANTag = 1, kAmountTag = 2, kPaymentIdTag = 3 };

    BKPayaTransferOneStageViewController();
    std::string className() const override { return "BKPayaTransferOneStageViewController"; }

    // What was typed ("" at start): the account password, the IBAN's 24 digits without "IR" and blanks,
    // the amount without its separators and the payment identifier. The token value stays empty: the screen
    // has no token field. The command of the last send; the SMS text of the last booked transfer.
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    const std::string& tokenpassword() const { return tokenpassword_; }
    const std::string& destinationSHEBA() const { return form().value(kIBANTag); }
    const std::string& transferAmount() const { return form().value(kAmountTag); }
    const std::string& paymentid() const { return form().value(kPaymentIdTag); }
    const std::shared_ptr<BKTransferPayaStepTwoService>& transferBetweenBankService() const {
        return transferBetweenBankService_;
    }
    const std::string& smsContent() const { return smsContent_; }

    // The base's, then the keyboard closes.
    void viewDidAppear(bool animated) override;

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the password, the amount, the IBAN (its check digits, then the source against it), the
    // payment identifier.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "tn5" with the typed amount and sends it with the other values
    // screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the values stay for another attempt.
    void transferBetweenBankServiceSeccessWithString(BKTransferPayaStepTwoService& service,
                                                     const std::string& text) override;
    // The booked transfer: its receipt is pushed.
    void
    transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferPayaStepTwoService& service, const std::string& source, const std::string& destination,
        const std::optional<std::string>& ownerName, const std::string& amount,
        const std::optional<std::string>& time, const std::string& traceNo,
        const std::string& smsContent) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD"; }
    // The IBAN offers the saved IBANs.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    const std::string tokenpassword_;
    std::shared_ptr<BKTransferPayaStepTwoService> transferBetweenBankService_;
    std::string smsContent_;

    static const BKFormRow kFieldRows[];
};
