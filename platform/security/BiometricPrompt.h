#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class BiometricResult {
    // The enrolled fingerprint matched.
    Approved,
    // The fingerprint did not match.
    Refused,
    // The user dismissed the prompt.
    Cancelled,
    // No prompt can be shown (no sensor, nothing enrolled, locked out).
    Unavailable,
};

// The fingerprint check that guards the keychain's protected items. The keychain calls it on its
// own queue (any thread), one operation at a time; implementations are thread-safe.
class BiometricPrompt {
public:
    virtual ~BiometricPrompt() = default;

    // Whether a check can be made now: a sensor is present and fingerprints are enrolled. A
    // protected item cannot be stored while it answers false.
    virtual bool canEvaluate() = 0;

    // Asks the user, showing `reason`, and answers through `reply` exactly once, later or at once,
    // on any thread. It must not block: an on-screen prompt shows itself on the main thread and
    // replies from there.
    virtual void evaluate(const std::string& reason, std::function<void(BiometricResult)> reply) = 0;

    // The prompt of a device without a fingerprint sensor: it cannot evaluate and answers
    // Unavailable. The keychain uses it until a real one is installed.
    static std::shared_ptr<BiometricPrompt> unavailable();
};

} // namespace platform
