/*
 * Registers the ten transfer service classes with the process-wide BKServiceRegistry in one fixed
 * sequence: both steps of each two-step transfer (to another account, from account to card, card
 * to card, Paya), plus the own-account transfer and the ceiling setting. It keeps no state of its
 * own and only forwards each class to the registry.
 */
#include "transfers/BKTransfersServices.h"

#include "core/BKServiceRegistry.h"
#include "transfers/BKPayaTransferStepOneBankService.h"
#include "transfers/BKSetTransferCeilingService.h"
#include "transfers/BKTransferCardtoCardStepOneService.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"
#include "transfers/BKTransferToMyAccountService.h"

void BKRegisterTransfersServices() {
    // The registry is fetched once by reference, so every registration below goes into the same
    // shared instance.
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKTransferToAnotherAccountStepOneService>();
    registry.registerService<BKTransferToAnotherAccountStepTwoService>();
    registry.registerService<BKTransferToMyAccountService>();
    registry.registerService<BKTransferFromAccountToCardStepOneService>();
    registry.registerService<BKTransferFromAccountToCardStepTwoService>();
    registry.registerService<BKTransferCardtoCardStepOneService>();
    registry.registerService<BKTransferCardtoCardStepTwoService>();
    registry.registerService<BKPayaTransferStepOneBankService>();
    registry.registerService<BKTransferPayaStepTwoService>();
    registry.registerService<BKSetTransferCeilingService>();
}
