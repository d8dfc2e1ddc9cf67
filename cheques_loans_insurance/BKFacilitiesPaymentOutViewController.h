#pragma once

#include "cheques_loans_insurance/BKFacilitiesPaymentServiceDelegate.h"
#include "cheques_loans_insurance/BKOtherBankLoanFormViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKFacilitiesPaymentStepOneService;

// The first step of paying a loan held in another bank ("facilitiespaymentoutViewController", the third
// button of the account services' loans sheet): the customer chooses an account, types the loan's IBAN
// (or takes a saved one), the amount and an optional payment identifier; the checks name every failure in
// one alert and "ln1" asks the bank about the loan. Its answer opens the confirmation
// ("facilitiesPaymentOutStepTwoViewController") with the payment as the bank words it; a text is shown in
// an alert. The form keeps its values for another try and for the way back. Main thread only.
class BKFacilitiesPaymentOutViewController : public BKOtherBankLoanFormViewController,
                                             public BKFacilitiesPaymentServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiespaymentoutViewController";
    enum Section : int { kIBANSection = 1, kAmountSection = 2, kSendSection = 3 };

    BKFacilitiesPaymentOutViewController();
    std::string className() const override { return "BKFacilitiesPaymentOutViewController"; }

    // The command of the last send.
    const std::shared_ptr<BKFacilitiesPaymentStepOneService>& facilitiesPaymentService() const {
        return facilitiesPaymentService_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the amount, the IBAN, a blank in the payment identifier.
    std::string failedChecks() const;
    bool checkFiled();
    // The send row: the checks, then "ln1" with its values screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // A text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void facilitiesPaymentStepOneServiceSuccessWithString(BKFacilitiesPaymentStepOneService& service,
                                                          const std::string& text) override;
    // The loan as the bank will pay it: the confirmation gets it (the token types only in token mode)
    // and is pushed.
    void
    facilitiesPaymentStepOneServiceSuccessWithAccountCodeAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPin(
        BKFacilitiesPaymentStepOneService& service, const std::string& accountCode,
        const std::string& accountNo, const std::string& sheba, const std::string& paymentId,
        const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_FILLBELOWFIELDS"; }

private:
    std::shared_ptr<BKFacilitiesPaymentStepOneService> facilitiesPaymentService_;

    static const BKFormRow kFieldRows[];
};
