/*
 * Registers the logout, version-check and account-info commands with the shared registry.
 */
#include "core/commands/BKCoreCommands.h"

#include "core/BKServiceRegistry.h"
#include "core/commands/BKCheckVersionService.h"
#include "core/commands/BKLogoutService.h"
#include "core/commands/BKUpdateAccountInfoService.h"

void BKRegisterCoreCommands() {
    // Registration goes through the shared singleton, so this must run before replies replay.
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKLogoutService>();
    registry.registerService<BKCheckVersionService>();
    registry.registerService<BKUpdateAccountInfoService>();
}
