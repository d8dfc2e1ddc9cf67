#pragma once

#include "testing/TestEnvironment.h"

#include <optional>
#include <string>

namespace platform {
class FakeBiometricPrompt;
}

namespace testing_support {

// The value of the keychain item of `service`, nothing when there is none. The read joins the keychain's
// queue behind every operation issued before it, and the application runs until it answers, so their
// answers have reached the main queue too. `prompt` is the text a protected item's prompt would show.
std::optional<std::string> storedKeychainValue(TestEnvironment& env, const std::string& service,
                                               const std::string& prompt = {});

// The passcode in the Touch ID item of `mobile` (the application names the item by the number and
// the bank code "047"), read with `prompt` approving the fingerprint; nothing when there is no item.
std::optional<std::string> storedTouchIdPasscode(TestEnvironment& env, platform::FakeBiometricPrompt& prompt,
                                                 const std::string& mobile);

// The user code in its keychain item (core/BKUserCodeStore.h); nothing when there is no item.
std::optional<std::string> storedUserCode(TestEnvironment& env);

} // namespace testing_support
