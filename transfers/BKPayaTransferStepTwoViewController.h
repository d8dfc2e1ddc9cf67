#pragma once

#include "banking/BKIBANConfirmationViewController.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKTransferPayaStepTwoServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>

class BKTransferPayaStepTwoService;

// The confirmation of an interbank transfer by IBAN (storyboard identifier
// "payaTransferStepTwoViewController"). The IBAN form fills it with the inquiry's answer
// (setConfirmation) and pushes it. Its header words the transfer by "tn6.a" as the server will book it
// (amount, source, owner, IBAN and the destination bank's name); below it asks for the confirmation the
// server wants (BKIBANConfirmationViewController) and sends "tn5", the owner riding along for the
// receipt. A booked transfer opens the transfer receipt over it; a server text is shown over it and the
// customer may correct the password and send again. Main thread only.
class BKPayaTransferStepTwoViewController : public BKIBANConfirmationViewController,
                                            public BKPayaTransferConfirmationScreen,
                                            public BKTransferPayaStepTwoServiceDelegate {
public:
    BKPayaTransferStepTwoViewController();
    std::string className() const override { return "BKPayaTransferStepTwoViewController"; }

    void setConfirmation(BKPayaTransferConfirmation values) override { takeConfirmation(std::move(values)); }
    // The command of the last send; the SMS text of the last booked transfer.
    const std::shared_ptr<BKTransferPayaStepTwoService>& transferBetweenBankService() const {
        return transferBetweenBankService_;
    }
    const std::string& smsContent() const { return smsContent_; }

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
    BKService& commandFor(const BKIBANOrder& order) override;

private:
    std::shared_ptr<BKTransferPayaStepTwoService> transferBetweenBankService_;
    std::string smsContent_;
};
