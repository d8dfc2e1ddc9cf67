#include "payments/BKPaymentsServices.h"

#include "core/BKServiceRegistry.h"
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKBillPaidService.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"

void BKRegisterPaymentsServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKCardBillPaymentStepOneService>();
    registry.registerService<BKAccountBillPaymentStepOneService>();
    registry.registerService<BKCardBillPaymentStepTwoService>();
    registry.registerService<BKAccountBillPaymentStepTwoService>();
    registry.registerService<BKBillPaidService>();
}
