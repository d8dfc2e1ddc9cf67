#include "onboarding/BKOnboardingServices.h"

#include "core/BKServiceRegistry.h"
#include "onboarding/BKActivateLogin4SimCardService.h"
#include "onboarding/BKChangePasscodeService.h"
#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKLogin4TouchIDService.h"
#include "onboarding/BKLoginService.h"
#include "onboarding/BKMobileChangeStepOneService.h"
#include "onboarding/BKMobileChangeStepTwoService.h"
#include "onboarding/BKRegisterService.h"
#include "onboarding/BKResetConfirmService.h"
#include "onboarding/BKResetPasswordService.h"

void BKRegisterOnboardingServices() {
    auto& registry = BKServiceRegistry::shared();
    // The classes made with a type are registered with their default type, under the word of that type.
    registry.registerService<BKRegisterService>();
    registry.registerService<BKLoginService>();
    // "lgn" is BKLoginService's word, so the Touch ID login is known by its class name only.
    registry.registerService<BKLogin4TouchIDService>(BKServiceRegistry::ByWord::No);
    registry.registerService<BKMobileChangeStepOneService>();
    registry.registerService<BKMobileChangeStepTwoService>();
    registry.registerService<BKResetPasswordService>();
    registry.registerService<BKResetConfirmService>();
    registry.registerService<BKChangePasscodeService>();
    registry.registerService<BKLogin4SimCardService>();
    registry.registerService<BKActivateLogin4SimCardService>();
}
