#pragma once

#include "platform/net/ReachabilityObservers.h"
#include "platform/net/ReachabilityProvider.h"

#include <memory>
#include <mutex>
#include <optional>

namespace testing_support {

// Reachability as a test declares it: the same flags for every target, or none at all (the
// provider cannot tell). A change is announced to the observers when the test says so.
class ScriptedReachability final : public platform::ReachabilityProvider {
public:
    explicit ScriptedReachability(
        std::optional<platform::ReachabilityFlags> flags = platform::ReachabilityFlagReachable)
        : flags_(flags) {}

    std::optional<platform::ReachabilityFlags> flagsForTarget(const platform::ReachabilityTarget&) override;
    ChangeToken observeChanges(std::function<void()> changed) override {
        return observers_.add(std::move(changed));
    }

    // Sets the flags quietly.
    void setFlags(std::optional<platform::ReachabilityFlags> flags);
    // Sets the flags and tells every observer at once, as the system does from its own thread.
    void changeFlags(std::optional<platform::ReachabilityFlags> flags);
    std::size_t observerCount() const { return observers_.count(); }

private:
    mutable std::mutex mutex_;
    std::optional<platform::ReachabilityFlags> flags_;
    platform::ReachabilityObservers observers_;
};

// Installs a ScriptedReachability as the shared provider while it lives, and the default back
// afterwards.
class InstalledScriptedReachability {
public:
    explicit InstalledScriptedReachability(
        std::optional<platform::ReachabilityFlags> flags = platform::ReachabilityFlagReachable);
    ~InstalledScriptedReachability();
    InstalledScriptedReachability(const InstalledScriptedReachability&) = delete;
    InstalledScriptedReachability& operator=(const InstalledScriptedReachability&) = delete;

    ScriptedReachability& operator*() const { return *provider_; }
    ScriptedReachability* operator->() const { return provider_.get(); }

private:
    std::shared_ptr<ScriptedReachability> provider_;
};

} // namespace testing_support
