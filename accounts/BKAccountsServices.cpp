/*
 * Adds twelve account command classes to the shared service registry, one registerService call per
 * class. Nothing is sent or read here; the calls only make each class known to the registry.
 */
#include "accounts/BKAccountsServices.h"

#include "accounts/BKAccountBalanceService.h"
#include "accounts/BKAccountBillsService.h"
#include "accounts/BKDeleteAccountService.h"
#include "accounts/BKDeleteOneWayService.h"
#include "accounts/BKGetAccountPasswordService.h"
#include "accounts/BKGetCustomerIDService.h"
#include "accounts/BKGetIBANNameService.h"
#include "accounts/BKOneWayService.h"
#include "accounts/BKServiceTransferService.h"
#include "accounts/BKSetDefaultAccountService.h"
#include "accounts/BKTotalAccountsBalanceService.h"
#include "accounts/BKTransferAccountService.h"
#include "core/BKServiceRegistry.h"

void BKRegisterAccountsServices() {
    // Bound once by reference, so every call below fills the same shared registry rather than a
    // copy of it.
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKDeleteAccountService>();
    registry.registerService<BKSetDefaultAccountService>();
    registry.registerService<BKAccountBalanceService>();
    registry.registerService<BKTotalAccountsBalanceService>();
    registry.registerService<BKGetCustomerIDService>();
    registry.registerService<BKAccountBillsService>();
    registry.registerService<BKTransferAccountService>();
    registry.registerService<BKGetAccountPasswordService>();
    registry.registerService<BKGetIBANNameService>();
    registry.registerService<BKOneWayService>();
    registry.registerService<BKDeleteOneWayService>();
    registry.registerService<BKServiceTransferService>();
}
