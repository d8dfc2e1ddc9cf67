#pragma once

#include "platform/net/ReachabilityObservers.h"
#include "platform/net/ReachabilityProvider.h"

#include <mutex>
#include <thread>

namespace platform {

// Reachability from this machine's interfaces and routes (see reachabilityFlagsOnNetwork). Changes
// are learnt from the kernel's routing messages on a thread of its own, started with the first
// observer and stopped by the destructor; observers are called on that thread.
class SystemReachabilityProvider final : public ReachabilityProvider {
public:
    SystemReachabilityProvider() = default;
    ~SystemReachabilityProvider() override;
    SystemReachabilityProvider(const SystemReachabilityProvider&) = delete;
    SystemReachabilityProvider& operator=(const SystemReachabilityProvider&) = delete;

    std::optional<ReachabilityFlags> flagsForTarget(const ReachabilityTarget& target) override;
    ChangeToken observeChanges(std::function<void()> changed) override;

private:
    void startWatching();
    void watch(int routingSocket);

    ReachabilityObservers observers_;
    std::mutex mutex_;
    std::thread watcher_;
    // Written to stop the watcher; -1 until it runs.
    int stopSignal_ = -1;
};

} // namespace platform
