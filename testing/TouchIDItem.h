#pragma once

#include "testing/TestEnvironment.h"

#include <optional>
#include <string>

namespace platform {
class FakeBiometricPrompt;
}

namespace testing_support {

// The passcode in the Touch ID item of `mobile` (the application names the item by the number and
// the bank code "047"), read with `prompt` approving the fingerprint; nothing when there is no item.
// The read joins the keychain's queue behind every operation issued before it, and the application
// runs until it answers, so their answers have reached the main queue too.
std::optional<std::string> storedTouchIdPasscode(TestEnvironment& env, platform::FakeBiometricPrompt& prompt,
                                                 const std::string& mobile);

} // namespace testing_support
