#pragma once

#include "cheques_loans_insurance/BKFacilitiesInfoServiceDelegate.h"
#include "cheques_loans_insurance/BKLoanNumberFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKFacilitiesInfoService;

// The loan information ("facilitiesInfoViewController", the first button of the account services' loans
// sheet): the customer chooses an account and types a loan number and the account's password; "loi"
// asks for the loan and its text, or the bank's refusal, is shown in an alert. Any valid loan number
// goes, of the own bank or not. The form keeps its values for the next request. Main thread only.
class BKFacilitiesInfoViewController : public BKLoanNumberFormViewController,
                                       public BKFacilitiesInfoServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiesInfoViewController";

    BKFacilitiesInfoViewController();
    std::string className() const override { return "BKFacilitiesInfoViewController"; }

    // The command of the last send.
    const std::shared_ptr<BKFacilitiesInfoService>& facilitiesInfoService() const {
        return facilitiesInfoService_;
    }

    // The send row: the checks, then "loi" with its values screened.
    void sendData();
    // The loan's text or the bank's, under "APPLICATION_UI_ATTENTION".
    void facilitiesInfoServiceSeccessWithString(BKFacilitiesInfoService& service,
                                                const std::string& text) override;

protected:
    void sendForm() override { sendData(); }

private:
    std::shared_ptr<BKFacilitiesInfoService> facilitiesInfoService_;
};
