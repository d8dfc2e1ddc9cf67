/*
 * Registers the command classes of the mobile-number, signed and QR-request transfers with the
 * shared service registry, one call per class. Each registration is by type. Every class takes the
 * default except BKTransferAccountsToMobileService, which is registered with ByWord::No.
 */
#include "mobile_qr_transfers/BKMobileQRTransfersServices.h"

#include "core/BKServiceRegistry.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep1Service.h"
#include "mobile_qr_transfers/BKDigaranEmzaDigitalStep2Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep1Service.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Service.h"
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
    // The shared registry, taken once and used for every call below.
    auto& registry = BKServiceRegistry::shared();
    // The default registration, unlike ByWord::No below, also lets the command be found by its
    // word.
    registry.registerService<BKTransferToMobileStepOneService>();
    registry.registerService<BKTransferToMobileStepTwoService>();
    registry.registerService<BKTransferToMobilePermissionService>();
    // "rep" belongs to the account subsystem's class: this one is known by its class name only.
    registry.registerService<BKTransferAccountsToMobileService>(BKServiceRegistry::ByWord::No);
    // Made with type 1 the inquiry sends "tn6", which stays with the IBAN transfer's class.
    registry.registerService<BKDigitalSignatureFundTransferStep1Service>();
    registry.registerService<BKDigitalSignatureFundTransferStep2Service>();
    // The multi-signatory form's inquiry ("pl1" per its screen's header) and, next, its
    // confirmation's order ("pl2").
    registry.registerService<BKDigaranEmzaDigitalStep1Service>();
    registry.registerService<BKDigaranEmzaDigitalStep2Service>();
    // QR-request commands from here on. "cq3" and "tq6" are registered even though their headers
    // say no screen sends them yet.
    registry.registerService<BKQRCodeTransferToAnotherAccountStepOneService>();
    registry.registerService<BKQRCodeTransferFromAccountToCardStepOneService>();
    registry.registerService<BKQRCodeTransferToAnotherAccountStepTwoService>();
    registry.registerService<BKQRCodeTransferFromAccountToCardStepTwoService>();
    registry.registerService<BKQRCodeTransferCardtoCardStepOneService>();
    registry.registerService<BKQRCodeTransferCardtoCardStepTwoService>();
    registry.registerService<BKQRCodePayaTransferStepOneBankService>();
    registry.registerService<BKQRCodeTransferPayaStepTwoService>();
}
