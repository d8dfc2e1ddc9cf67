#pragma once

#include "banking/BKIBANConfirmationViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoServiceDelegate.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKSMSOfferThenBack.h"

#include <memory>
#include <string>
#include <string_view>

class BKFacilitiesPaymentStepTwoService;

// What the inquiry about a loan held in another bank hands to its confirmation: the payment as the bank
// will make it, the owner being the loan's.
using BKOtherBankLoanConfirmation = BKIBANConfirmationValues;

// The confirmation of a payment towards a loan held in another bank
// ("facilitiesPaymentOutStepTwoViewController"). The inquiry fills it (setConfirmation) and pushes it. Its
// header words the payment ("ln1.a": amount, account, owner, IBAN), below it asks for the confirmation
// the bank wants (BKIBANConfirmationViewController; neither password capped while typed) and sends "lon".
// The bank's text is shown over it for another try; the paid loan's confirmation comes with the offer to
// send it by SMS, after which (or after "OK") the screen goes back to the inquiry. Main thread only.
class BKFacilitiesPaymentOutStepTwoViewController : public BKIBANConfirmationViewController,
                                                    public BKFacilitiesPaymentStepTwoServiceDelegate,
                                                    public platform::AlertViewDelegate,
                                                    public platform::MessageComposeViewControllerDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiesPaymentOutStepTwoViewController";

    BKFacilitiesPaymentOutStepTwoViewController();
    std::string className() const override { return "BKFacilitiesPaymentOutStepTwoViewController"; }

    void setConfirmation(BKOtherBankLoanConfirmation values) { takeConfirmation(std::move(values)); }
    // The command of the last send; the SMS text of the last paid loan.
    const std::shared_ptr<BKFacilitiesPaymentStepTwoService>& facilitiesPaymentService() const {
        return facilitiesPaymentService_;
    }
    const std::string& smsContent() const { return sms_.smsContent(); }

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
    // "lon" takes no owner.
    BKService& commandFor(const BKIBANOrder& order) override;

private:
    std::shared_ptr<BKFacilitiesPaymentStepTwoService> facilitiesPaymentService_;
    BKSMSOfferThenBack sms_{*this};
};
