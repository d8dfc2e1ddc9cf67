#pragma once

#include "core/BKAmount.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmation.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What tells one kind of signed transfer form from the other (the digital-signature and the
// multi-signatory transfer). Every member is given.
struct BKSignedTransferFormVariant {
    // The destination row (tag kDestinationTag; BKFormNumber::Account where it takes an account number
    // only) and the amount row (kAmountTag, grouped by thousands), both in kTransferSection.
    std::span<const BKFormRow> rows;
    // The saved entries the destination field offers.
    BKSavedEntryKind savedDestinations;
    // False: a destination taken from the saved entries loses its blanks; true: it is kept as listed.
    bool keepsBlanksOfPickedDestination;
    // True: the destination must be a 13-digit account with a valid check digit, in the source's
    // currency and other than the source; false: it need only be given.
    bool checksDestinationAccount;
    // The confirmation pushed when the server has answered the inquiry.
    std::string_view confirmationIdentifier;
};

// The form of a transfer that the customer signs on the device: the source account, the destination
// (typed, or taken from the saved entries) and the amount. It checks them, sends the inquiry (the
// screen's command) and, on the server's answer, pushes the confirmation with the transfer as the
// server will book it; a server text is shown in an alert and the form keeps its values. The two kinds
// differ only as their BKSignedTransferFormVariant says. Main thread only.
class BKSignedTransferFormViewController : public BKSourceAccountFormViewController {
public:
    enum Section : int { kTransferSection = 1, kSendSection = 2 };
    enum FieldTag : int { kDestinationTag = 0, kAmountTag = 1 };
    // What the inquiry carries as the customer's language.
    static constexpr std::string_view kInquiryLanguage = "3";

    // The destination as typed or picked, and the amount as typed without its "," ("" at start).
    const std::string& destination() const { return form().value(kDestinationTag); }
    // The destination as the inquiry carries it: an account number row's digits as BKAccountNumber reads
    // them (Persian digits as ASCII), any other destination as typed.
    std::string destinationToSend() const;
    const std::string& amount() const { return form().value(kAmountTag); }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount (only "0" is zero), then the destination.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: the checks, then the inquiry with its values screened.
    void sendData();

    // The saved entry goes into the destination, cleaned of its blanks where the variant says so.
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;

protected:
    explicit BKSignedTransferFormViewController(const BKSignedTransferFormVariant& variant);

    // Makes the screen's inquiry, keeps it and sends it with sendFilledInquiry.
    virtual void sendInquiry(const std::string& accountCode, const BKAmount& amount) = 0;
    // Fills `inquiry` (either kind) from the form and the checked amount and sends it, the account's
    // code screened with the typed values.
    template <class Inquiry>
    void sendFilledInquiry(Inquiry& inquiry, const std::string& accountCode, const BKAmount& amount) {
        inquiry.setAccountNumber(accountCode);
        inquiry.setAmount(amount);
        inquiry.setDestinationAccountNumber(destinationToSend());
        inquiry.setLanguage(std::string(kInquiryLanguage));
        sendFormCommand(inquiry, {accountCode});
    }

    // --- Outcomes, as the screen's inquiry tells them ---------------------------------------------
    // A server text, under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void showInquiryText(const std::string& text);
    // The server's answer: the confirmation gets the source and the transfer as the server decoded it
    // (not the typed values) and is pushed; this form stays beneath it.
    void pushConfirmation(const std::string& accountCodeNo, const std::string& accountNo,
                          const BKAmount& amount, const std::string& owner, const std::string& tokenOrPin);

    void sendForm() override { sendData(); }
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;

private:
    const BKSignedTransferFormVariant& variant_;
};
