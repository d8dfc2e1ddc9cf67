/*
 * A test double for the fingerprint check, guarded by one mutex. The setters change what later
 * checks see. evaluate either answers a check at once or parks its reply, which answerOldest then
 * answers in first-in order.
 */
#include "platform/security/FakeBiometricPrompt.h"

namespace platform {

void FakeBiometricPrompt::setCanEvaluate(bool can) {
    std::lock_guard lock(mutex_);
    canEvaluate_ = can;
}

void FakeBiometricPrompt::setAnswer(BiometricResult answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

void FakeBiometricPrompt::setHoldsAnswers(bool holds) {
    std::lock_guard lock(mutex_);
    holds_ = holds;
}

bool FakeBiometricPrompt::answerOldest(BiometricResult answer) {
    std::function<void(BiometricResult)> reply;
    {
        std::lock_guard lock(mutex_);
        if (open_.empty())
            return false;
        // The reply is taken out under the lock but run after the lock is released, so a reply
        // that calls back into this prompt does not block on the same, non-recursive mutex.
        reply = std::move(open_.front());
        open_.pop_front();
    }
    reply(answer);
    return true;
}

std::size_t FakeBiometricPrompt::openChecks() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

std::vector<std::string> FakeBiometricPrompt::reasons() const {
    std::lock_guard lock(mutex_);
    return reasons_;
}

bool FakeBiometricPrompt::canEvaluate() {
    std::lock_guard lock(mutex_);
    return canEvaluate_;
}

void FakeBiometricPrompt::evaluate(const std::string& reason, std::function<void(BiometricResult)> reply) {
    BiometricResult answer;
    {
        std::lock_guard lock(mutex_);
        // The reason is recorded for held checks and answered checks alike.
        reasons_.push_back(reason);
        if (holds_) {
            open_.push_back(std::move(reply));
            return;
        }
        // The answer is copied under the lock, so a setAnswer racing with this check gives either
        // the old answer or the new one, never a torn one.
        answer = answer_;
    }
    reply(answer);
}

} // namespace platform
