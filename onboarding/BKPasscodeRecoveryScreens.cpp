#include "onboarding/BKPasscodeRecoveryScreens.h"

void BKRegisterPasscodeRecoveryScreens() {}
