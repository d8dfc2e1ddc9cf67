#include "settings_info/BKSettingsInfoServices.h"

#include "core/BKServiceRegistry.h"
#include "settings_info/BKUpdateServiceInfoService.h"

void BKRegisterSettingsInfoServices() {
    BKServiceRegistry::shared().registerService<BKUpdateServiceInfoService>();
}
