/*
 * Adds eleven payment command service types to the process-wide BKServiceRegistry, one
 * registerService call per type. The bill inquiry and bill payment steps go in card then account
 * order. Then come the bill-paid listing, the top-up, the SIM charge by card and by account, the
 * charges bought on a date, and the special bill payment's two steps.
 */
#include "payments/BKPaymentsServices.h"

#include "core/BKServiceRegistry.h"
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKBillPaidService.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKChargeBoughtInDateService.h"
#include "payments/BKSpecialBillPaymentStepOneService.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"

void BKRegisterPaymentsServices() {
    // Taken by reference so every call adds to the one shared registry, not to a copy.
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKCardBillPaymentStepOneService>();
    registry.registerService<BKAccountBillPaymentStepOneService>();
    registry.registerService<BKCardBillPaymentStepTwoService>();
    registry.registerService<BKAccountBillPaymentStepTwoService>();
    registry.registerService<BKBillPaidService>();
    registry.registerService<BKCardChargeTopupService>();
    registry.registerService<BKCardSimChargeService>();
    registry.registerService<BKAccountSimChargeService>();
    registry.registerService<BKChargeBoughtInDateService>();
    registry.registerService<BKSpecialBillPaymentStepOneService>();
    registry.registerService<BKSpecialBillPaymentStepTwoService>();
}
