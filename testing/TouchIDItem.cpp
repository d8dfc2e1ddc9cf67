/*
 * Reads keychain items back for assertions. Each read is an asynchronous keychain call, and the
 * run loop is driven until its callback has run.
 */
#include "testing/TouchIDItem.h"

#include "core/BKUserCodeStore.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/Keychain.h"

#include <gtest/gtest.h>

namespace testing_support {

std::optional<std::string> storedKeychainValue(TestEnvironment& env, const std::string& service,
                                               const std::string& prompt) {
    // answered is kept apart from value because a missing item still answers, leaving value empty.
    bool answered = false;
    std::optional<std::string> value;
    platform::Keychain::shared().copyMatching(service, prompt,
                                              [&](platform::OSStatus status, std::string stored) {
                                                  if (status == platform::errSecSuccess)
                                                      value = std::move(stored);
                                                  answered = true;
                                              });
    // If the keychain does not answer within runUntil's guard, the test fails here and an empty
    // value is returned.
    EXPECT_TRUE(env.runUntil([&] { return answered; })) << "the keychain did not answer";
    return value;
}

std::optional<std::string> storedTouchIdPasscode(TestEnvironment& env, platform::FakeBiometricPrompt& prompt,
                                                 const std::string& mobile) {
    // Approving in advance lets the protected item's biometric prompt pass, so the read reaches
    // the stored passcode.
    prompt.setAnswer(platform::BiometricResult::Approved);
    // The service name is the mobile number followed by "047"; for example, mobile "0912" reads
    // the service "0912047".
    return storedKeychainValue(env, mobile + "047", "read by the test");
}

std::optional<std::string> storedUserCode(TestEnvironment& env) {
    return storedKeychainValue(env, std::string(BKUserCodeStore::kServiceName));
}

} // namespace testing_support
