/*
 * Registers each banking command type once with the shared service registry, so that stored
 * replies of those commands can be replayed like any other.
 */
#include "banking/BKBankingCommands.h"

#include "banking/BKAddAccountService.h"
#include "banking/BKChangeAccountPasswordService.h"
#include "banking/BKChargeLastTreeService.h"
#include "banking/BKGetInsuranceListService.h"
#include "banking/BKGetTransferLimitService.h"
#include "core/BKServiceRegistry.h"

void BKRegisterBankingCommands() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKAddAccountService>();
    registry.registerService<BKChangeAccountPasswordService>();
    registry.registerService<BKGetInsuranceListService>();
    registry.registerService<BKChargeLastTreeService>();
    registry.registerService<BKGetTransferLimitService>();
}
