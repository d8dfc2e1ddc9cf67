#pragma once

#include "core/BKLocalization.h"
#include "onboarding/BKDeviceDescription.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/StandInScreen.h"
#include "testing/TouchIDItem.h"
#include "tests/ui/ScreenTestSupport.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

// A registered customer in English in front of the login screens: scripted network and reachability,
// a keychain with a fingerprint prompt the test answers, and stand-ins for the first account list and
// the reset screen (other screens, opened here only by identifier).
class PasscodeScreenFixture : public ScreenTest {
protected:
    PasscodeScreenFixture() {
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        registerStandIn("initialSettingsAccList", "BKInitialSettingsAccountListViewController");
        registerStandIn("newResetPasscodeViewController", "BKNewResetPasscodeViewController");
    }
    ~PasscodeScreenFixture() override { platform::Keychain::setShared(nullptr); }

    static void registerStandIn(const std::string& identifier, const std::string& className) {
        platform::Storyboard::registerScreenInAllLanguages(identifier, [className] {
            return platform::ViewController::make<testing_support::StandInScreen>(className);
        });
    }

    // A new screen of the registered identifier, shown as the root of a navigation controller.
    template <class Screen> std::shared_ptr<Screen> show(const std::string& identifier) {
        auto board = platform::Storyboard::named("Storyboard_en");
        auto screen = std::dynamic_pointer_cast<Screen>(
            board ? board->instantiateViewControllerWithIdentifier(identifier) : nullptr);
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // Taps the button row of a passcode form.
    template <class Screen> void tapButtonRow(const std::shared_ptr<Screen>& screen) {
        driver.tapRow(screen->tableView(), {1, 0});
    }

    static std::string text(const char* key) { return BKLocalizedString(key); }

    static std::string signedIn() { return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg="; }
    static std::string lgn(const std::string& passcode) { return signedIn() + "lgn " + passcode; }
    static std::string save(const std::string& passcode) {
        return std::string("mobile=") + kMobile + "&user=&msg=save+" + passcode;
    }
    static std::string lif(const std::string& code = kCode) {
        return std::string("mobile=") + kMobile + "&user=" + code + "&msg=lif|4.0";
    }
    static std::string resetRequest() {
        return signedIn() + "reset+" + BKResetDeviceDescription(platform::DeviceProfile::current()) + "|4.0";
    }

    static bool isCovered() { return testing_support::isCovered(); }

    std::size_t vibrations() {
        const auto& sounds = env.sounds().systemSounds();
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), 4095u));
    }
    std::size_t lockSounds() {
        const auto& played = env.sounds().played();
        return static_cast<std::size_t>(std::count_if(
            played.begin(), played.end(), [](const auto& file) { return file.filename() == "lock.mp3"; }));
    }

    // The passcode of the Touch ID item of the registered number, read with the fingerprint approved.
    std::optional<std::string> storedTouchIdPasscode() {
        return testing_support::storedTouchIdPasscode(env, *prompt, kMobile);
    }

    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
};
