#pragma once

#include "transfers/BKTransferFromAccountToCardStepOneServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKTransferFromAccountToCardStepOneService;

// The first form of a transfer from one of the customer's accounts to a card (storyboard identifier
// "accounttocardViewController"): the source account, the 16-digit card of the bank (typed, grouped
// by four with "-", or taken from the saved cards) and the amount. The form checks them, sends the
// inquiry "ct1" and, on the server's answer, pushes the confirmation
// ("transferAccountToCardStepTwoViewController") with the transfer as the server will book it. A
// server text is shown in an alert and the form keeps its values. Main thread only.
class BKTransferAccountToCardViewController : public BKSourceAccountFormViewController,
                                              public BKTransferFromAccountToCardStepOneServiceDelegate {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    // The field tags, also their rows in kFieldSection.
    enum FieldTag : int { kCardTag = 0, kAmountTag = 1 };

    BKTransferAccountToCardViewController();
    std::string className() const override { return "BKTransferAccountToCardViewController"; }

    // The card's bare digits and the amount as typed without its separators ("" at start); the command
    // of the last send.
    const std::string& destinationcard() const { return form().value(kCardTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::shared_ptr<BKTransferFromAccountToCardStepOneService>&
    transferFromAccountToCardStepOneService() const {
        return transferFromAccountToCardStepOneService_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount, then the card (not the bank's own, a credit card, or not 16 digits).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "ct1" with the typed amount and sends it with the card screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void transferFromAccountToCardStepOneServiceSeccessWithString(
        BKTransferFromAccountToCardStepOneService& service, const std::string& text) override;
    // The inquiry: the confirmation gets the source account and the transfer as the server decoded it
    // (its card and amount, not the typed ones) and is pushed.
    void
    transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKTransferFromAccountToCardStepOneService& service, const std::string& accountCode,
        const std::string& accountCodeNo, const std::string& accountNo, const std::string& pan,
        const BKAmount& amount, const std::string& destinationAccountOwner, const std::string& tokenOrPin,
        bool allowDuplicate, const std::string& trace) override;

protected:
    void sendForm() override { sendData(); }
    // The card offers the saved cards.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    std::shared_ptr<BKTransferFromAccountToCardStepOneService> transferFromAccountToCardStepOneService_;

    static const BKFormRow kFieldRows[];
};
