#pragma once

#include "transfers/BKTransferToAnotherAccountStepOneServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKTransferToAnotherAccountStepOneService;

// The first form of a transfer to another account of the bank (storyboard identifier
// "transfertootherViewController"): the customer chooses the source account, types the 13-digit
// destination (or takes a saved account number) and the amount; the form checks them, sends the
// inquiry "tn1" and, on the server's answer, pushes the confirmation ("transfertoothertwoViewController")
// with the transfer as the server will book it. A server text is shown in an alert and the form keeps its
// values, as it does when the customer comes back from the confirmation. The rules it shares with the
// other transfer forms are BKSourceAccountFormViewController's. Main thread only.
class BKTransferToOtherViewController : public BKSourceAccountFormViewController,
                                        public BKTransferToAnotherAccountStepOneServiceDelegate {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    // The field tags.
    enum FieldTag : int { kDestinationTag = 0, kAmountTag = 1 };

    BKTransferToOtherViewController();
    std::string className() const override { return "BKTransferToOtherViewController"; }

    // The destination as typed or taken from the saved entries, and the amount as typed without its
    // separators ("" at start); the command of the last send.
    const std::string& destinationaccount() const { return form().value(kDestinationTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::shared_ptr<BKTransferToAnotherAccountStepOneService>&
    transferToAnotherAccountStepOneService() const {
        return transferToAnotherAccountStepOneService_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount, the destination, then the source against the destination.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "tn1" with the typed amount and sends it with the other values
    // screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void
    transferToAnotherAccountStepOneServiceSeccessWithString(BKTransferToAnotherAccountStepOneService& service,
                                                            const std::string& text) override;
    // The inquiry: the confirmation screen gets the source account and the transfer as the server
    // decoded it (its destination and amount, not the typed ones) and is pushed.
    void
    transferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKTransferToAnotherAccountStepOneService& service, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin, bool allowDuplicate,
        const std::string& trace) override;

protected:
    void sendForm() override { sendData(); }
    // The destination offers the saved account numbers, without the customer's own accounts.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    std::shared_ptr<BKTransferToAnotherAccountStepOneService> transferToAnotherAccountStepOneService_;

    static const BKFormRow kFieldRows[];
};
