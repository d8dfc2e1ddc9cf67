#pragma once

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneServiceDelegate.h"
#include "cheques_loans_insurance/BKLoanNumberFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKFacilitiesBankPaymentStepOneService;

// The first step of paying a loan of the own bank from an account ("facilitiespaymentinViewController",
// the second button of the account services' loans sheet): the customer chooses an account and types
// the loan number (which must begin with "6") and the account's password; "il1" fetches the loan. A loan
// that owes only its fee opens the fee payment, any other loan its details (eleven rows, eight for a
// civil-participation loan), each with the chosen account's code; the bank's text is shown in an alert.
// The form keeps its values for the way back. Main thread only.
class BKFacilitiesPaymentInViewController : public BKLoanNumberFormViewController,
                                            public BKFacilitiesBankPaymentStepOneServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiespaymentinViewController";

    BKFacilitiesPaymentInViewController();
    std::string className() const override { return "BKFacilitiesPaymentInViewController"; }

    // The command of the last send.
    const std::shared_ptr<BKFacilitiesBankPaymentStepOneService>&
    facilitiesBankPaymentStepOneService() const {
        return facilitiesBankPaymentStepOneService_;
    }

    // The send row: the checks, then "il1" with its values screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    void facilitiesBankPaymentStepOneServiceSeccessWithString(BKFacilitiesBankPaymentStepOneService& service,
                                                              const std::string& text) override;
    void
    facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCountAndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat(
        BKFacilitiesBankPaymentStepOneService& service, const std::string& accountCode,
        const std::string& facilitiesID, const std::string& amount, const std::string& count,
        const std::string& customerName, const std::string& tarikhAghsat, const std::string& currentAmount,
        const std::string& tarikhSarresidTashilat) override;
    void
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVaJarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon(
        BKFacilitiesBankPaymentStepOneService& service, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string& bedehiBaghimandeKoleTashilat, const std::string& traikhSarresidAkharinGhest,
        const std::string& tedadKoleAghsat, const std::string& tedadAghsatPardakhtshode,
        const std::string& mandeBedehiVaJarimeTaKonun,
        const std::string& jameAghsatVaJarimePardakhtShodeTaKonoon) override;
    void
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode(
        BKFacilitiesBankPaymentStepOneService& service, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string& bedehiBaghimandeKoleTashilat, const std::string& traikhSarresidAkharinGhest,
        const std::string& tedadKoleAghsat, const std::string& tedadAghsatPardakhtshode) override;

protected:
    void sendForm() override { sendData(); }

private:
    void showDetails(std::vector<std::string> titles, std::vector<std::string> values);

    std::shared_ptr<BKFacilitiesBankPaymentStepOneService> facilitiesBankPaymentStepOneService_;
};
