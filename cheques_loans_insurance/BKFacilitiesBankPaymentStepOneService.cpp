/*
 * Reads the il1 reply and passes it to the delegate. decode turns the reply into a loan record
 * plus the payment-style text kept for replays, and refuses a record whose remaining debt is not a
 * number. report then picks one delegate message by the record's kind. A failed decode reaches the
 * delegate as its text alone.
 */
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"

#include "core/BKAmount.h"

BKDecoded<BKLoanPaymentInquiry> BKFacilitiesBankPaymentStepOneService::decode(const BKReply& reply) const {
    auto record = BKDecodeLoanRecord(reply);
    // A record that cannot be read passes its error straight through.
    if (!record) {
        return record.error();
    }
    // The payment sends the remaining debt back (as the fee, or as the payable amount): a record whose
    // debt is no number cannot be paid.
    if (!BKAmount::fromText(record->remainingDebt)) {
        return BKReplyError::badFormat();
    }
    // The Payment choice lists the remaining debt where the loan information text lists the
    // instalment amount.
    std::string text = BKLoanRecordText(*record, reply.parts, BKLoanTextValues::Payment);
    return BKLoanPaymentInquiry{*record, std::move(text)};
}

void BKFacilitiesBankPaymentStepOneService::report(BKFacilitiesBankPaymentStepOneServiceDelegate& delegate,
                                                   const BKDecoded<BKLoanPaymentInquiry>& decoded) {
    if (!decoded) {
        // The bank's refusal and "ERR_BAD_FORMAT" both arrive here as plain text.
        delegate.facilitiesBankPaymentStepOneServiceSeccessWithString(*this, decoded.error().text);
        return;
    }
    const BKLoanRecord& r = decoded->record;
    switch (r.kind) {
    // Fee only: the leading mark goes in the account-code slot, the remaining debt is the fee, and
    // the instalment dates are always an empty text.
    case BKLoanRecord::Kind::FeeOnly:
        delegate
            .facilitiesBankPaymentStepOneServiceSeccessWithAccountCodeAndFacilitiesIDAndAmountAndCountAndCustomerNameAndTarikhAghsatAndCurrentAmountAndTarikhSarresidTashilat(
                *this, r.leadingMark, r.facilityID, r.remainingDebt, r.overdueInstalments, r.owner, "",
                r.instalmentAmount, r.firstInstalmentPaidOn);
        return;
    // Civil participation passes remainingDebt twice: once in the instalment amount's place and
    // once as the remaining debt.
    case BKLoanRecord::Kind::CivilParticipation:
        delegate
            .facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshode(
                *this, r.facilityID, r.owner, r.remainingDebt, r.firstInstalmentPaidOn, r.overdueInstalments,
                r.remainingDebt, r.lastInstalmentDueOn, r.totalInstalments, r.paidInstalments);
        return;
    // Instalment loans add the debt with penalties to date and the total paid with penalties.
    case BKLoanRecord::Kind::Instalments:
        delegate
            .facilitiesBankPaymentStepOneServiceSuccessWithFacilityIDAndFacilityOwnerAndGhestAmountAndTarikhAvalinGhestPardkhtShodeAndTedadAghsatMoavaghehAndBedehiBaghimandeKoleTashilatAndTraikhSarresidAkharinGhestAndTedadKoleAghsatAndTedadAghsatPardakhtshodeAndMandeBedehiVaJarimeTaKonunAndJameAghsatVaJarimePardakhtShodeTaKonoon(
                *this, r.facilityID, r.owner, r.instalmentAmount, r.firstInstalmentPaidOn,
                r.overdueInstalments, r.remainingDebt, r.lastInstalmentDueOn, r.totalInstalments,
                r.paidInstalments, r.debtAndPenaltyToDate, r.paidWithPenaltiesToDate);
        return;
    }
}
