/*
 * Registers the three groups of onboarding screens in turn: registration, then login, then
 * passcode recovery.
 */
#include "onboarding/BKOnboardingScreens.h"

#include "onboarding/BKLoginScreens.h"
#include "onboarding/BKPasscodeRecoveryScreens.h"
#include "onboarding/BKRegistrationScreens.h"

void BKRegisterOnboardingScreens() {
    BKRegisterRegistrationScreens();
    BKRegisterLoginScreens();
    BKRegisterPasscodeRecoveryScreens();
}
