/*
 * Holds one scripted set of reachability flags under a mutex and returns it for every target. An
 * installer makes a fresh provider the shared one while it lives, and passes null to setShared
 * when it is destroyed.
 */
#include "testing/ScriptedReachability.h"

namespace testing_support {

std::optional<platform::ReachabilityFlags>
ScriptedReachability::flagsForTarget(const platform::ReachabilityTarget&) {
    std::lock_guard lock(mutex_);
    return flags_;
}

void ScriptedReachability::setFlags(std::optional<platform::ReachabilityFlags> flags) {
    std::lock_guard lock(mutex_);
    flags_ = flags;
}

// setFlags releases its lock before observers run, so an observer that calls flagsForTarget from
// its callback sees the new value and does not deadlock.
void ScriptedReachability::changeFlags(std::optional<platform::ReachabilityFlags> flags) {
    setFlags(flags);
    observers_.notifyAll();
}

InstalledScriptedReachability::InstalledScriptedReachability(std::optional<platform::ReachabilityFlags> flags)
    : provider_(std::make_shared<ScriptedReachability>(flags)) {
    platform::ReachabilityProvider::setShared(provider_);
}

InstalledScriptedReachability::~InstalledScriptedReachability() {
    platform::ReachabilityProvider::setShared(nullptr);
}

} // namespace testing_support
