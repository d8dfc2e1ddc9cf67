#pragma once

#include "platform/net/ReachabilityProvider.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

// The observer list of a reachability provider. It holds each observer's function until the
// observer's token goes; a token that outlives the list does nothing. Safe from any thread.
class ReachabilityObservers {
public:
    ReachabilityProvider::ChangeToken add(std::function<void()> changed);
    // Calls every observer registered now, outside the lock, so an observer may add or drop one.
    void notifyAll() const;
    std::size_t count() const;

private:
    struct State {
        std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<std::function<void()>>> observers;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform
