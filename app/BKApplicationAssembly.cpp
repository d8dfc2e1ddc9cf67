#include "app/BKApplicationAssembly.h"

#include "accounts/BKAccountsServices.h"
#include "onboarding/BKOnboardingScreens.h"
#include "onboarding/BKOnboardingServices.h"
#include "platform/view/ToolkitAlertPresenter.h"
#include "settings_info/BKSettingsInfoServices.h"
#include "ui/BKPlaceholderScreens.h"

void BKAssembleApplication() {
    BKRegisterPlaceholderScreens();
    BKRegisterOnboardingScreens();
    BKRegisterOnboardingServices();
    BKRegisterSettingsInfoServices();
    BKRegisterAccountsServices();
}

void BKInstallToolkitBackEnds() {
    platform::AlertPresenter::setShared(std::make_shared<platform::ToolkitAlertPresenter>());
}
