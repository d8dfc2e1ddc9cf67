#include "onboarding/BKOnboardingScreens.h"

#include "onboarding/BKLoginScreens.h"
#include "onboarding/BKPasscodeRecoveryScreens.h"
#include "onboarding/BKRegistrationScreens.h"
#include "platform/view/Storyboard.h"
#include "ui/BKMainViewController.h"
#include "ui/BKPlaceholderViewController.h"
#include "ui/BKRootFlip.h"

namespace {

void registerPlaceholder(const char* identifier, const char* className) {
    platform::Storyboard::registerScreenInAllLanguages(identifier, [className] {
        return platform::ViewController::make<BKPlaceholderViewController>(className);
    });
}

} // namespace

void BKRegisterOnboardingScreens() {
    // Placeholders until the registration, login and passcode screens are built; the real screens
    // registered below replace them.
    registerPlaceholder("welcomeViewController", "BKInitialSettingsWelcomeViewController");
    registerPlaceholder("mobileViewController", "BKMobileViewController");
    // The passcode placeholder logs in at once, as the passcode screen will after a right passcode:
    // a new main menu becomes the window's root by the flip.
    platform::Storyboard::registerScreenInAllLanguages("passcodeView", [] {
        return platform::ViewController::make<BKPlaceholderViewController>(
            "BKPassCodeViewController", "Log in",
            [] { BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>()); });
    });
    BKRegisterRegistrationScreens();
    BKRegisterLoginScreens();
    BKRegisterPasscodeRecoveryScreens();
}
