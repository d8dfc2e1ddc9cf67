/*
 * Binds three storyboard identifiers to factories for the passcode, Touch ID passcode and SIM-card
 * passcode view controllers, so the storyboard of every language can build them by name.
 */
#include "onboarding/BKLoginScreens.h"

#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKPasscode4SimCardViewController.h"
#include "onboarding/BKPasscode4TouchIDViewController.h"
#include "platform/view/Storyboard.h"

void BKRegisterLoginScreens() {
    // Each lambda makes a fresh controller every time the screen is instantiated; no instance is
    // shared.
    platform::Storyboard::registerScreenInAllLanguages(
        "passcodeView", [] { return platform::ViewController::make<BKPassCodeViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages("passcode4TouchIDViewController", [] {
        return platform::ViewController::make<BKPasscode4TouchIDViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("passcode4SimCardViewController", [] {
        return platform::ViewController::make<BKPasscode4SimCardViewController>();
    });
}
