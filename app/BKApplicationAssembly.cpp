#include "app/BKApplicationAssembly.h"

#include "onboarding/BKOnboardingScreens.h"

void BKAssembleApplication() {
    BKRegisterOnboardingScreens();
}
