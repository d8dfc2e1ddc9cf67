#pragma once

#include "core/BKServiceDelegate.h"

#include <string>

class BKFacilitiesBankPaymentStepOneService;

// Hears how the first step of a loan payment ended. Each reply ends in exactly one of the four calls.
class BKFacilitiesBankPaymentStepOneServiceDelegate : public virtual BKServiceDelegate {
public:
    // A text to show: the bank's refusal, or "ERR_BAD_FORMAT" when the record could not be read.
    virtual void facilitiesBankPaymentStepOneServiceSeccessWithString(BKFacilitiesBankPaymentStepOneService&,
                                                                      const std::string& text) {
        serviceHeard("facilitiesBankPaymentStepOneServiceSeccessWithString", {text});
    }

    // A loan of which only a fee is due: the mark ahead of the loan number, the number, the fee, the
    // overdue count ("0"), the holder, "" (no instalment dates), the instalment amount ("0") and the
    // first instalment's date ("0000/00/00").
    virtual void
    facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCountAndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat(
        BKFacilitiesBankPaymentStepOneService&, const std::string& accountCode,
        const std::string& facilitiesID, const std::string& amount, const std::string& count,
        const std::string& customerName, const std::string& tarikhAghsat, const std::string& currentAmount,
        const std::string& tarikhSarresidTashilat) {
        serviceHeard(
            "facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCount"
            "AndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat",
            {accountCode, facilitiesID, amount, count, customerName, tarikhAghsat, currentAmount,
             tarikhSarresidTashilat});
    }

    // An instalment loan: each argument the record's value of its own name.
    virtual void
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVaJarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon(
        BKFacilitiesBankPaymentStepOneService&, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string& bedehiBaghimandeKoleTashilat, const std::string& traikhSarresidAkharinGhest,
        const std::string& tedadKoleAghsat, const std::string& tedadAghsatPardakhtshode,
        const std::string& mandeBedehiVaJarimeTaKonun,
        const std::string& jameAghsatVaJarimePardakhtShodeTaKonoon) {
        serviceHeard(
            "facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAnd"
            "TarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAnd"
            "TraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVa"
            "JarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon",
            {facilityID, facilityOwner, ghestAmount, tarikhAvalinGhestPardkhtShode, tedadAghsatMoavagheh,
             bedehiBaghimandeKoleTashilat, traikhSarresidAkharinGhest, tedadKoleAghsat,
             tedadAghsatPardakhtshode, mandeBedehiVaJarimeTaKonun, jameAghsatVaJarimePardakhtShodeTaKonoon});
    }

    // A civil-participation loan: as above without the last two, and with the remaining debt in the
    // instalment amount's place (such a loan has no instalment amount of its own).
    virtual void
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode(
        BKFacilitiesBankPaymentStepOneService&, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string& bedehiBaghimandeKoleTashilat, const std::string& traikhSarresidAkharinGhest,
        const std::string& tedadKoleAghsat, const std::string& tedadAghsatPardakhtshode) {
        serviceHeard(
            "facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAnd"
            "TarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAnd"
            "TraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode",
            {facilityID, facilityOwner, ghestAmount, tarikhAvalinGhestPardkhtShode, tedadAghsatMoavagheh,
             bedehiBaghimandeKoleTashilat, traikhSarresidAkharinGhest, tedadKoleAghsat,
             tedadAghsatPardakhtshode});
    }
};
