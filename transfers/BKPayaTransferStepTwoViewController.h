#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKTransferPayaStepTwoServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BKTransferPayaStepTwoService;

// The confirmation of an interbank transfer by IBAN (storyboard identifier
// "payaTransferStepTwoViewController"). The IBAN form fills it with the inquiry's answer
// (setConfirmation) and pushes it. Its header words the transfer as the server will book it (amount,
// source, owner, IBAN and the destination bank's name); below it asks for the confirmation the server
// wants (the account password, a kind of token and its password, or either;
// BKConfirmationFormViewController, the first failed check alone, the token's length held by the check
// only) and sends "tn5". A booked transfer opens the transfer receipt over it; a server text is shown
// over it and the customer may correct the password and send again. Main thread only.
class BKPayaTransferStepTwoViewController : public BKConfirmationFormViewController,
                                            public BKPayaTransferConfirmationScreen,
                                            public BKTransferPayaStepTwoServiceDelegate {
public:
    enum Section : int { kPasswordSection = 0, kSendSection = 1 };

    BKPayaTransferStepTwoViewController();
    std::string className() const override { return "BKPayaTransferStepTwoViewController"; }

    // --- What the form gave -------------------------------------------------------------------------
    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names.
    void setConfirmation(BKPayaTransferConfirmation values) override;
    const BKPayaTransferConfirmation& values() const { return values_; }
    // The command of the last send; the SMS text of the last booked transfer.
    const std::shared_ptr<BKTransferPayaStepTwoService>& transferBetweenBankService() const {
        return transferBetweenBankService_;
    }
    const std::string& smsContent() const { return smsContent_; }

    // The header's text: the transfer worded by "tn6.a" (amount, source, owner, and the IBAN followed by
    // its bank's name), then the request for a password.
    std::string headerText() const;

    // --- Table ----------------------------------------------------------------------------------
    // The header above the password section grows with large fonts; the send row has none.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Sending ------------------------------------------------------------------------------------
    // The send row: the checks, then "tn5" with the source's code, the IBAN's digits, the amount, the
    // payment identifier, the password and, in token mode, the kind's code; the owner rides along for the
    // receipt.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text, shown over the confirmation.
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
    std::string_view confirmationMode() const override { return values_.tokenOrPin; }
    std::vector<std::string> offeredTokenTypes() const override;
    void sendForm() override { sendData(); }

private:
    BKPayaTransferConfirmation values_;
    std::shared_ptr<BKTransferPayaStepTwoService> transferBetweenBankService_;
    std::string smsContent_;
};
