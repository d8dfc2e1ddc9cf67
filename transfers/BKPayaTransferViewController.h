#pragma once

#include "transfers/BKPayaTransferStepOneBankServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKPayaTransferStepOneBankService;

// The first form of an interbank transfer by IBAN (storyboard identifier "payatransferViewController"):
// the customer chooses the source account, types the 24 digits of the destination IBAN behind the fixed
// "IR" (or takes a saved IBAN), the amount and an optional payment identifier; the form checks them,
// sends the inquiry "tn6" and, on the server's answer, pushes the confirmation
// ("payaTransferStepTwoViewController") with the transfer as the server will book it. The IBAN's check
// digits are left to the server. A server text is shown in an alert and the form keeps its values, as it
// does when the customer comes back from the confirmation. Main thread only.
class BKPayaTransferViewController : public BKSourceAccountFormViewController,
                                     public BKPayaTransferStepOneBankServiceDelegate {
public:
    enum Section : int { kIBANSection = 1, kAmountSection = 2, kSendSection = 3 };
    // The field tags.
    enum FieldTag : int { kIBANTag = 0, kAmountTag = 1, kPaymentIdTag = 2 };

    BKPayaTransferViewController();
    std::string className() const override { return "BKPayaTransferViewController"; }

    // The IBAN's 24 digits as typed or picked, without "IR" and blanks; the amount and the payment
    // identifier as typed, the amount without its separators ("" at start). The command of the last send.
    const std::string& destinationSHEBA() const { return form().value(kIBANTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& paymentid() const { return form().value(kPaymentIdTag); }
    const std::shared_ptr<BKPayaTransferStepOneBankService>& transferBetweenBankService() const {
        return transferBetweenBankService_;
    }

    // --- Table ----------------------------------------------------------------------------------
    // Sections below the caption are 2 points apart.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount, the IBAN (and the source against it), the payment identifier.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "tn6" with the typed amount and sends it with the other values
    // screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void payaTransferStepOneBankServiceSuccessWithString(BKPayaTransferStepOneBankService& service,
                                                         const std::string& text) override;
    // The inquiry: the confirmation gets the transfer as the server decoded it (its IBAN, amount and
    // source number, not the typed ones) and is pushed. The trace of a like order the
    // bank marked goes to the confirmation (BKHandEarlierOrderTrace).
    void
    payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKPayaTransferStepOneBankService& service, const std::string& accountNo, const std::string& sheba,
        const std::string& paymentId, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin, bool allowDuplicate, const std::string& trace) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_FILLBELOWFIELDS"; }
    // The IBAN offers the saved IBANs.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    std::shared_ptr<BKPayaTransferStepOneBankService> transferBetweenBankService_;

    static const BKFormRow kFieldRows[];
};
