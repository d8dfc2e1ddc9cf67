#pragma once

#include "platform/net/ReachabilityFlags.h"
#include "platform/net/ReachabilityTarget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

// Where reachability flags come from. The system's provider looks at the machine's interfaces and
// routes; the setting $ROVANTA_REACHABILITY ("wifi", "cellular" or "none") forces an answer, so
// that the client can talk to a local bank on a machine without a network; tests install their own.
class ReachabilityProvider {
public:
    // Registration of an observer: dropping it stops the calls. The provider holds the observer's
    // function (and what it captures) until then.
    using ChangeToken = std::shared_ptr<void>;

    virtual ~ReachabilityProvider() = default;

    // The flags of `target` now, or nothing when they cannot be had. Any thread; never blocks on
    // the network (no name lookups).
    virtual std::optional<ReachabilityFlags> flagsForTarget(const ReachabilityTarget& target) = 0;

    // Calls `changed`, from any thread, whenever the flags of any target may have changed, until
    // the token is dropped. A null token means the provider cannot tell changes.
    [[nodiscard]] virtual ChangeToken observeChanges(std::function<void()> changed) = 0;

    // The provider in use: the one installed, else the one $ROVANTA_REACHABILITY forces, else the
    // system's.
    static std::shared_ptr<ReachabilityProvider> shared();
    // Installs a provider; nullptr goes back to the default above.
    static void setShared(std::shared_ptr<ReachabilityProvider> provider);

    // The provider a setting forces: "wifi" reachable, "cellular" reachable over the cellular
    // network, "none" not reachable; nullptr for an empty or unknown setting.
    static std::shared_ptr<ReachabilityProvider> forcedBySetting(std::string_view setting);
};

} // namespace platform
