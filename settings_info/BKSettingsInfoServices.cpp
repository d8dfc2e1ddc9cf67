/*
 * Registers the five settings and information command types with the shared service registry, each
 * by its type, so that a service can be created there without its screen. It has to run before the
 * registry is asked for any of them.
 */
#include "settings_info/BKSettingsInfoServices.h"

#include "core/BKServiceRegistry.h"
#include "settings_info/BKDeactiveFinancialServicesService.h"
#include "settings_info/BKEraseAllServerDataService.h"
#include "settings_info/BKExchangeRateService.h"
#include "settings_info/BKGetLastResponseService.h"
#include "settings_info/BKUpdateServiceInfoService.h"

void BKRegisterSettingsInfoServices() {
    BKServiceRegistry::shared().registerService<BKUpdateServiceInfoService>();
    BKServiceRegistry::shared().registerService<BKExchangeRateService>();
    BKServiceRegistry::shared().registerService<BKGetLastResponseService>();
    BKServiceRegistry::shared().registerService<BKEraseAllServerDataService>();
    BKServiceRegistry::shared().registerService<BKDeactiveFinancialServicesService>();
}
