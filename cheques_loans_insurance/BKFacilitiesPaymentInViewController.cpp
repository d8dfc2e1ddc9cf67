/*
 * Drives the first step of paying an own-bank loan. sendData checks the form and the chosen
 * account, then sends "il1" with the account's code, its password and the loan number. The service
 * answers through one of four delegate messages. A plain text goes to an alert; a fee-only loan
 * pushes the fee payment screen, filled with the account, loan number, fee and holder; and the two
 * instalment shapes push the general details screen with matching title and value lists plus the
 * account code. Each push reads the account selected at the time the reply arrives.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentInViewController.h"

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "core/BKAmount.h"
#include "core/model/Account.h"
#include "platform/view/View.h"
#include "ui/BKStoryboardPush.h"

#include <vector>

// The own-bank prefix rule is handed to the loan-number form base, while the information screen
// passes Any.
BKFacilitiesPaymentInViewController::BKFacilitiesPaymentInViewController()
    : BKLoanNumberFormViewController(BKLoanNumberPrefix::OwnBank) {}

void BKFacilitiesPaymentInViewController::sendData() {
    // Nothing is sent when a check fails or when no account is chosen.
    if (!checkFiled() || !selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send builds a new command. It replaces the last one and is what
    // facilitiesBankPaymentStepOneService() returns.
    facilitiesBankPaymentStepOneService_ = BKFacilitiesBankPaymentStepOneService::create();
    facilitiesBankPaymentStepOneService_->setAccountCode(accountCode);
    facilitiesBankPaymentStepOneService_->setAccountPassword(accountpassword());
    facilitiesBankPaymentStepOneService_->setFacilitiesID(facilitiescode());
    // Only the account code goes in the list passed beside the command.
    sendFormCommand(*facilitiesBankPaymentStepOneService_, {accountCode});
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKFacilitiesPaymentInViewController::facilitiesBankPaymentStepOneServiceSeccessWithString(
    BKFacilitiesBankPaymentStepOneService&, const std::string& text) {
    // Refusals and other plain texts only raise an alert, so the form keeps its values.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKFacilitiesPaymentInViewController::
    facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCountAndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat(
        BKFacilitiesBankPaymentStepOneService&, const std::string&, const std::string& facilitiesID,
        const std::string& amount, const std::string&, const std::string& customerName, const std::string&,
        const std::string&, const std::string&) {
    // With no account selected when the reply comes, nothing is pushed and the reply is dropped.
    if (!selectedAccount())
        return;
    // The account that pays is the one chosen here; the record's own mark is no account.
    const std::string accountCode = selectedAccount()->accountcode();
    // Of the record's fields, only the loan number, the fee amount and the holder go on; its
    // account code, count, instalment date, current amount and maturity are ignored.
    BKPushStoryboardScreen<BKFacilitiesPaymentInStepTwoViewController>(
        *this, BKFacilitiesPaymentInStepTwoViewController::kIdentifier,
        [&](BKFacilitiesPaymentInStepTwoViewController& fee) {
            // The paying account is the one read above. A fee text that BKAmount::fromText cannot
            // read becomes an empty BKAmount, and the screen opens anyway.
            fee.setAccountCode(accountCode);
            fee.setFacilitiesID(facilitiesID);
            // The command has read the fee as a number already.
            fee.setAvailableAmount(BKAmount::fromText(amount).value_or(BKAmount()));
            fee.setCustomerName(customerName);
        });
}

// Titles and values pair by position, so title i labels value i. For example,
// APPLICATION_UI_AMOUNT_JARI at index 7 labels ghestAmount. The values are not in parameter order:
// bedehiBaghimandeKoleTashilat, the sixth parameter, is moved to the end. Reordering one list
// without the other mislabels the rows.
void BKFacilitiesPaymentInViewController::
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVaJarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon(
        BKFacilitiesBankPaymentStepOneService&, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string& bedehiBaghimandeKoleTashilat, const std::string& traikhSarresidAkharinGhest,
        const std::string& tedadKoleAghsat, const std::string& tedadAghsatPardakhtshode,
        const std::string& mandeBedehiVaJarimeTaKonun,
        const std::string& jameAghsatVaJarimePardakhtShodeTaKonoon) {
    // The remaining debt comes last: the details screen takes it from row 10 as the payable amount.
    showDetails({"APPLICATION_UI_FACILITIESNUMBER", "APPLICATION_UI_FACILITIESOWNER",
                 "APPLICATION_UI_SARRESID_PARDAKHTSHODE", "APPLICATION_UI_AGHSAT",
                 "APPLICATION_UI_DELAYEDFACILITY", "APPLICATION_UI_PAIDGHEST", "APPLICATION_UI_ALLAGHSAT",
                 "APPLICATION_UI_AMOUNT_JARI", "APPLICATION_UI_ALLREMAINAMOUNTTODAY",
                 "APPLICATION_UI_ALLGHESTJARIME", "APPLICATION_UI_ALLREMAINAMOUNT"},
                {facilityID, facilityOwner, tarikhAvalinGhestPardkhtShode, traikhSarresidAkharinGhest,
                 tedadAghsatMoavagheh, tedadAghsatPardakhtshode, tedadKoleAghsat, ghestAmount,
                 mandeBedehiVaJarimeTaKonun, jameAghsatVaJarimePardakhtShodeTaKonoon,
                 bedehiBaghimandeKoleTashilat});
}

// This is the eight-row shape, and its sixth parameter is unused. As an example of the pairing,
// index 4, APPLICATION_UI_MOAVAGHE_COUNT, labels tedadAghsatMoavagheh, and ghestAmount sits at
// index 7 under APPLICATION_UI_MANDEBEDEHI_JARI.
void BKFacilitiesPaymentInViewController::
    facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode(
        BKFacilitiesBankPaymentStepOneService&, const std::string& facilityID,
        const std::string& facilityOwner, const std::string& ghestAmount,
        const std::string& tarikhAvalinGhestPardkhtShode, const std::string& tedadAghsatMoavagheh,
        const std::string&, const std::string& traikhSarresidAkharinGhest, const std::string& tedadKoleAghsat,
        const std::string& tedadAghsatPardakhtshode) {
    // A civil-participation loan hands its remaining debt in the instalment amount's place; it stands
    // last, in row 7, where the details screen takes the payable amount from.
    showDetails({"APPLICATION_UI_FACILITIESNUMBER", "APPLICATION_UI_FACILITIESOWNER",
                 "APPLICATION_UI_SARRESID_JARI", "APPLICATION_UI_SARRESIDLAST_JARI",
                 "APPLICATION_UI_MOAVAGHE_COUNT", "APPLICATION_UI_PAIDGHEST_JARI",
                 "APPLICATION_UI_ALLMARAHEL", "APPLICATION_UI_MANDEBEDEHI_JARI"},
                {facilityID, facilityOwner, tarikhAvalinGhestPardkhtShode, traikhSarresidAkharinGhest,
                 tedadAghsatMoavagheh, tedadAghsatPardakhtshode, tedadKoleAghsat, ghestAmount});
}

// Both lists are taken by value and moved into the details screen as given, still paired by index.
void BKFacilitiesPaymentInViewController::showDetails(std::vector<std::string> titles,
                                                      std::vector<std::string> values) {
    // As with the fee push, no selected account means no details screen.
    if (!selectedAccount())
        return;
    const std::string accountCode = selectedAccount()->accountcode();
    BKPushStoryboardScreen<BKGeneralFacilityInfoController>(
        *this, BKGeneralFacilityInfoController::kIdentifier, [&](BKGeneralFacilityInfoController& details) {
            details.setTitles(std::move(titles));
            details.setValues(std::move(values));
            // The chosen account's code goes along, so the details screen knows which account was
            // picked on this form.
            details.setAccountCode(accountCode);
        });
}
