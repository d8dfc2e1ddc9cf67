#pragma once

#include "platform/security/BiometricPrompt.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A biometric prompt for tests. It answers every check with the answer set (Approved at first),
// at once, or, once told to hold its answers, keeps the checks open until the test answers them
// in order. It records the reason of every check. Thread-safe.
class FakeBiometricPrompt final : public BiometricPrompt {
public:
    void setCanEvaluate(bool can);
    void setAnswer(BiometricResult answer);
    void setHoldsAnswers(bool holds);
    // Answers the oldest open check; false when none is open. The reply runs on the calling thread.
    bool answerOldest(BiometricResult answer);
    std::size_t openChecks() const;
    std::vector<std::string> reasons() const;

    bool canEvaluate() override;
    void evaluate(const std::string& reason, std::function<void(BiometricResult)> reply) override;

private:
    mutable std::mutex mutex_;
    bool canEvaluate_ = true;
    BiometricResult answer_ = BiometricResult::Approved;
    bool holds_ = false;
    std::deque<std::function<void(BiometricResult)>> open_;
    std::vector<std::string> reasons_;
};

} // namespace platform
