#include "onboarding/BKLoginScreens.h"

void BKRegisterLoginScreens() {}
