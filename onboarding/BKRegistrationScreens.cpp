#include "onboarding/BKRegistrationScreens.h"

void BKRegisterRegistrationScreens() {}
