#include "accounts/BKAccountsServices.h"

#include "accounts/BKAddAccountService.h"
#include "accounts/BKChangeAccountPasswordService.h"
#include "accounts/BKDeleteAccountService.h"
#include "accounts/BKSetDefaultAccountService.h"
#include "accounts/BKUpdateAccountInfoService.h"
#include "core/BKServiceRegistry.h"

void BKRegisterAccountsServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKAddAccountService>();
    registry.registerService<BKDeleteAccountService>();
    registry.registerService<BKSetDefaultAccountService>();
    registry.registerService<BKUpdateAccountInfoService>();
    registry.registerService<BKChangeAccountPasswordService>();
}
