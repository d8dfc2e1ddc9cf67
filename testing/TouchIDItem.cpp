#include "testing/TouchIDItem.h"

#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/Keychain.h"

namespace testing_support {

std::optional<std::string> storedTouchIdPasscode(TestEnvironment& env, platform::FakeBiometricPrompt& prompt,
                                                 const std::string& mobile) {
    prompt.setAnswer(platform::BiometricResult::Approved);
    bool answered = false;
    std::optional<std::string> value;
    platform::Keychain::shared().copyMatching(mobile + "047", "read by the test",
                                              [&](platform::OSStatus status, std::string stored) {
                                                  if (status == platform::errSecSuccess)
                                                      value = std::move(stored);
                                                  answered = true;
                                              });
    env.runUntil([&] { return answered; });
    return value;
}

} // namespace testing_support
