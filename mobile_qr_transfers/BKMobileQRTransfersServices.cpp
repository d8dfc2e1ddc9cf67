#include "mobile_qr_transfers/BKMobileQRTransfersServices.h"

#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"

void BKRegisterMobileQRTransfersServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKTransferToMobileStepOneService>();
    registry.registerService<BKTransferToMobileStepTwoService>();
}
