#include "onboarding/BKPasscodeRecoveryScreens.h"

#include "onboarding/BKChangePasscodeViewController.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "onboarding/BKNewResetPasscodeViewController.h"
#include "platform/view/Storyboard.h"

// Registers factories for the passcode reset, passcode change and first account list screens under
// their storyboard identifiers in every language. Each factory makes a new controller per lookup,
// so that pushes such as the Touch ID screen's "newResetPasscodeViewController" can find them.
void BKRegisterPasscodeRecoveryScreens() {
    platform::Storyboard::registerScreenInAllLanguages("newResetPasscodeViewController", [] {
        return platform::ViewController::make<BKNewResetPasscodeViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("changePasscodeViewController", [] {
        return platform::ViewController::make<BKChangePasscodeViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("initialSettingsAccList", [] {
        return platform::ViewController::make<BKInitialSettingsAccountListViewController>();
    });
}
