#pragma once

#include "platform/net/ReachabilityObservers.h"
#include "platform/net/ReachabilityProvider.h"

namespace platform {

// Answers the same flags for every target and never changes: what a forcing setting asks for.
class FixedReachabilityProvider final : public ReachabilityProvider {
public:
    explicit FixedReachabilityProvider(ReachabilityFlags flags) : flags_(flags) {}

    std::optional<ReachabilityFlags> flagsForTarget(const ReachabilityTarget&) override { return flags_; }
    ChangeToken observeChanges(std::function<void()> changed) override {
        return observers_.add(std::move(changed));
    }

private:
    ReachabilityFlags flags_;
    ReachabilityObservers observers_;
};

} // namespace platform
