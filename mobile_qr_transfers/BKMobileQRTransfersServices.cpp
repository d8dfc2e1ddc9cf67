#include "mobile_qr_transfers/BKMobileQRTransfersServices.h"

#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKQRCodePayaTransferStepOneBankService.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferCardtoCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferFromAccountToCardStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferPayaStepTwoService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepOneService.h"
#include "mobile_qr_transfers/BKQRCodeTransferToAnotherAccountStepTwoService.h"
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
    registry.registerService<BKQRCodeTransferToAnotherAccountStepOneService>();
    registry.registerService<BKQRCodeTransferFromAccountToCardStepOneService>();
    registry.registerService<BKQRCodeTransferToAnotherAccountStepTwoService>();
    registry.registerService<BKQRCodeTransferFromAccountToCardStepTwoService>();
    registry.registerService<BKQRCodeTransferCardtoCardStepOneService>();
    registry.registerService<BKQRCodeTransferCardtoCardStepTwoService>();
    registry.registerService<BKQRCodePayaTransferStepOneBankService>();
    registry.registerService<BKQRCodeTransferPayaStepTwoService>();
}
