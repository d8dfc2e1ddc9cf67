#include "onboarding/BKRegistrationScreens.h"

#include "onboarding/BKInitialSettingsWelcomeViewController.h"
#include "onboarding/BKInitialSettingsWelcomeViewController_Style2.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/view/Storyboard.h"

void BKRegisterRegistrationScreens() {
    // The application start shows "welcomeViewController" on a device without a user code; only the
    // table style leads on to the registration, so it stands there.
    platform::Storyboard::registerScreenInAllLanguages("welcomeViewController", [] {
        return platform::ViewController::make<BKInitialSettingsWelcomeViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("welcomeViewController_Style2", [] {
        return platform::ViewController::make<BKInitialSettingsWelcomeViewController_Style2>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        "mobileViewController", [] { return platform::ViewController::make<BKMobileViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        "verifyController", [] { return platform::ViewController::make<BKVerifyViewController>(); });
}
