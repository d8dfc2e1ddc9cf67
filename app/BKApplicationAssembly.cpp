#include "app/BKApplicationAssembly.h"

#include "onboarding/BKOnboardingScreens.h"
#include "platform/view/ToolkitAlertPresenter.h"

void BKAssembleApplication() {
    BKRegisterOnboardingScreens();
}

void BKInstallToolkitBackEnds() {
    platform::AlertPresenter::setShared(std::make_shared<platform::ToolkitAlertPresenter>());
}
