#include "onboarding/BKOnboardingScreens.h"

#include "platform/view/Storyboard.h"
#include "ui/BKPlaceholderViewController.h"

namespace {

void registerPlaceholder(const char* identifier, const char* className) {
    platform::Storyboard::registerScreenInAllLanguages(identifier, [className] {
        return platform::ViewController::make<BKPlaceholderViewController>(className);
    });
}

} // namespace

void BKRegisterOnboardingScreens() {
    // Placeholders until the registration, login and passcode screens are built.
    registerPlaceholder("welcomeViewController", "BKInitialSettingsWelcomeViewController");
    registerPlaceholder("passcodeView", "BKPassCodeViewController");
    registerPlaceholder("mobileViewController", "BKMobileViewController");
}
