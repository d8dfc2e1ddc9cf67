/*
 * Puts every cheque, loan and insurance command type into the shared service registry, one
 * registerService call per type. This lets a stored reply be read again by the command type that
 * made it.
 */
#include "cheques_loans_insurance/BKChequesLoansServices.h"

#include "cheques_loans_insurance/BKChequeDeterminAmountService.h"
#include "cheques_loans_insurance/BKChequeInquiryService.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateService.h"
#include "cheques_loans_insurance/BKChequeTranferDateService.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKFacilitiesInfoService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "core/BKServiceRegistry.h"

void BKRegisterChequesLoansServices() {
    // A command type left out of this list cannot be found by its class name or command word when
    // a stored reply is read back.
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKChequeDeterminAmountService>();
    registry.registerService<BKChequeInquiryService>();
    registry.registerService<BKChequeMaturitySetDateService>();
    registry.registerService<BKChequeTranferDateService>();
    // The loan commands follow the four cheque commands. Each step of a payment is its own command
    // type, so each step is registered on its own.
    registry.registerService<BKFacilitiesInfoService>();
    registry.registerService<BKFacilitiesBankPaymentStepOneService>();
    registry.registerService<BKFacilitiesBankPaymentStepTwoService>();
    registry.registerService<BKFacilitiesPaymentStepOneService>();
    registry.registerService<BKFacilitiesPaymentStepTwoService>();
    registry.registerService<BKInsurancePayoutService>();
    registry.registerService<BKSuratHesabDasteCheckService>();
}
