#pragma once

#include "transfers/BKTransferToMyAccountServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <optional>
#include <string>

class BKTransferToMyAccountService;

// The transfer from one of the customer's accounts to another account of the bank in one step
// (storyboard identifier "toaccountViewController"): the source account, its 4-character password,
// the amount, the 13-digit destination (typed, or taken from the saved entries, which here list the
// customer's own accounts too) and an optional settlement identifier or description. The form checks
// them, sends "tn0" and shows the server's text, a booked transfer's as a refusal's, in an alert over
// the unchanged form, so the customer may send again. The rules it shares with the other transfer
// forms are BKSourceAccountFormViewController's. Main thread only.
class BKTransferToAccountViewController : public BKSourceAccountFormViewController,
                                          public BKTransferToMyAccountServiceDelegate {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    // The field tags, also their rows in kFieldSection.
    enum FieldTag : int { kPasswordTag = 0, kAmountTag = 1, kDestinationTag = 2, kSettlementTag = 3 };
    static constexpr std::size_t kPasswordLength = 4;
    static constexpr std::size_t kSettlementMaximumLength = 20;

    BKTransferToAccountViewController();
    std::string className() const override { return "BKTransferToAccountViewController"; }

    // What was typed ("" at start; the amount without its separators); the settlement as it would be
    // sent ("-" for none); the command of the last send.
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& destinationaccount() const { return form().value(kDestinationTag); }
    std::string settlementId() const;
    const std::shared_ptr<BKTransferToMyAccountService>& transferToMyAccountService() const {
        return transferToMyAccountService_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the password, the amount, the destination, the source against the destination, then
    // the settlement text.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "tn0" with the typed amount and sends it with the password and
    // the destination screened.
    void sendData();

    // The server's text, whatever came of the transfer: shown under "APPLICATION_UI_ATTENTION"; the
    // form keeps its values.
    void transferToMyAccountServiceSeccessWithString(BKTransferToMyAccountService& service,
                                                     const std::string& text) override;

protected:
    void sendForm() override { sendData(); }
    // The destination offers the saved account numbers and the customer's registered accounts.
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    std::shared_ptr<BKTransferToMyAccountService> transferToMyAccountService_;

    static const BKFormRow kFieldRows[];
};
