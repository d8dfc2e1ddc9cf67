#include "onboarding/BKOnboardingServices.h"

#include "core/BKServiceRegistry.h"
#include "onboarding/BKCheckVersionService.h"
#include "onboarding/BKLogoutService.h"

void BKRegisterOnboardingServices() {
    auto& registry = BKServiceRegistry::shared();
    registry.registerService<BKLogoutService>();
    registry.registerService<BKCheckVersionService>();
}
