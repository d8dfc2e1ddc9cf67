/*
 * Registers each of the seven card command classes with the shared service registry through its
 * registerService template.
 */
#include "cards/BKCardsServices.h"

#include "cards/BKCardBalanceService.h"
#include "cards/BKCardBillsService.h"
#include "cards/BKCardMissingAccountStep1Service.h"
#include "cards/BKCardMissingAccountStep2Service.h"
#include "cards/BKCardMissingService.h"
#include "cards/BKCardRelationAccountService.h"
#include "cards/BKTicketATMService.h"
#include "core/BKServiceRegistry.h"

void BKRegisterCardsServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKCardBalanceService>();
    registry.registerService<BKCardBillsService>();
    registry.registerService<BKCardMissingService>();
    registry.registerService<BKCardRelationAccountService>();
    registry.registerService<BKTicketATMService>();
    registry.registerService<BKCardMissingAccountStep1Service>();
    registry.registerService<BKCardMissingAccountStep2Service>();
}
