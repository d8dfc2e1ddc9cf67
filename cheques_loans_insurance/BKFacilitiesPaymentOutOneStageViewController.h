#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoServiceDelegate.h"
#include "cheques_loans_insurance/BKOtherBankLoanFormViewController.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKSMSOfferThenBack.h"

#include <memory>
#include <string>
#include <string_view>

class BKFacilitiesPaymentStepTwoService;

// A payment towards a loan held in another bank on one screen, without the inquiry: the account, the
// loan's IBAN (or a saved one), the amount, an optional payment identifier and the account password (at
// most 4 characters) or a token (at most 6), whichever the customer types: typing one empties the other.
// The checks name every failure in one alert, and "lon" goes at once, with no token type. The bank's text
// is shown for another try; the paid loan's confirmation comes with the offer to send it by SMS, after
// which (or after "OK") the screen goes back to the one that opened it. Made by its class name. Main
// thread only.
class BKFacilitiesPaymentOutOneStageViewController : public BKOtherBankLoanFormViewController,
                                                     public BKFacilitiesPaymentStepTwoServiceDelegate,
                                                     public platform::AlertViewDelegate,
                                                     public platform::MessageComposeViewControllerDelegate {
public:
    enum Section : int { kFieldSection = 1, kSendSection = 2 };
    // The confirmation's tags, after the shared fields; each tag is also its row in the field section.
    enum ConfirmationTag : int { kPasswordTag = kFirstOwnTag, kTokenTag = kFirstOwnTag + 1 };
    static constexpr std::size_t kTokenPasswordLength = 6;

    BKFacilitiesPaymentOutOneStageViewController();
    std::string className() const override { return "BKFacilitiesPaymentOutOneStageViewController"; }

    // What was typed ("" at load); at most one of the two holds text.
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    const std::string& tokenpassword() const { return form().value(kTokenTag); }
    // The command of the last send; the SMS text of the last paid loan.
    const std::shared_ptr<BKFacilitiesPaymentStepTwoService>& facilitiesPaymentService() const {
        return facilitiesPaymentService_;
    }
    const std::string& smsContent() const { return sms_.smsContent(); }

    // The form's caps; typing a password empties the token and the other way round.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the password or token, the amount, the IBAN, a payment identifier a request field cannot
    // carry (a blank included).
    std::string failedChecks() const;
    bool checkFiled();
    // The send row: the checks, then "lon" (five fields) with its values screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    void facilitiesPaymentStepTwoServiceSuccessWithString(BKFacilitiesPaymentStepTwoService& service,
                                                          const std::string& text) override;
    void facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(
        BKFacilitiesPaymentStepTwoService& service, const std::string& text,
        const std::string& smsContent) override;
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

protected:
    void sendForm() override { sendData(); }

private:
    std::shared_ptr<BKFacilitiesPaymentStepTwoService> facilitiesPaymentService_;
    BKSMSOfferThenBack sms_{*this};

    static const BKFormRow kFieldRows[];
};
