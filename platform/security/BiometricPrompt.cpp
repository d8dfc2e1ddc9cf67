/*
 * Provides the fallback prompt for devices without a sensor: it reports that it cannot evaluate,
 * and it answers every check with Unavailable at once on the caller's thread.
 */
#include "platform/security/BiometricPrompt.h"

namespace platform {

namespace {

class UnavailableBiometricPrompt final : public BiometricPrompt {
public:
    bool canEvaluate() override { return false; }
    void evaluate(const std::string&, std::function<void(BiometricResult)> reply) override {
        reply(BiometricResult::Unavailable);
    }
};

} // namespace

std::shared_ptr<BiometricPrompt> BiometricPrompt::unavailable() {
    return std::make_shared<UnavailableBiometricPrompt>();
}

} // namespace platform
