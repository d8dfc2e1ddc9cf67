#include "mobile_qr_transfers/BKMobileQRTransfersServices.h"

#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileService.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"

void BKRegisterMobileQRTransfersServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKTransferToMobileStepOneService>();
    registry.registerService<BKTransferToMobileStepTwoService>();
    registry.registerService<BKTransferToMobilePermissionService>();
    // "rep" belongs to the account subsystem's class: this one is known by its class name only.
    registry.registerService<BKTransferAccountsToMobileService>(BKServiceRegistry::ByWord::No);
}
