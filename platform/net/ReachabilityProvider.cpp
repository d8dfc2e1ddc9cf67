/*
 * Chooses and holds the process-wide reachability provider. shared() builds the default lazily
 * under one mutex: the provider the environment setting forces when it names a known value, else
 * the system's provider. setShared() swaps in another provider. With nullptr it clears the slot,
 * so the next shared() builds the default again and rereads the environment.
 */
#include "platform/net/ReachabilityProvider.h"

#include "platform/foundation/Log.h"
#include "platform/net/FixedReachabilityProvider.h"
#include "platform/net/SystemReachabilityProvider.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace platform {

namespace {

// Function-local statics, so the slot and its lock exist before any caller uses them, whatever the
// order of static initialisation.
std::mutex& slotMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<ReachabilityProvider>& reachabilitySlot() {
    static std::shared_ptr<ReachabilityProvider> provider;
    return provider;
}

std::shared_ptr<ReachabilityProvider> makeDefault() {
    const char* setting = std::getenv("ROVANTA_REACHABILITY");
    // An empty value counts as unset and goes straight to the system's provider.
    if (setting && *setting) {
        if (auto forced = ReachabilityProvider::forcedBySetting(setting))
            return forced;
        // An unknown value is logged each time a default is built, then falls through to the
        // system's provider.
        log(std::string("reachability: ROVANTA_REACHABILITY=") + setting +
            " is not one of wifi, cellular, none; the system's reachability is used");
    }
    return std::make_shared<SystemReachabilityProvider>();
}

} // namespace

std::shared_ptr<ReachabilityProvider> ReachabilityProvider::shared() {
    std::lock_guard lock(slotMutex());
    auto& slot = reachabilitySlot();
    // Only the first call after start-up, or after setShared(nullptr), builds a provider; later
    // calls share it.
    if (!slot)
        slot = makeDefault();
    return slot;
}

void ReachabilityProvider::setShared(std::shared_ptr<ReachabilityProvider> provider) {
    std::shared_ptr<ReachabilityProvider> old;
    {
        std::lock_guard lock(slotMutex());
        old = std::exchange(reachabilitySlot(), std::move(provider));
    }
    // The old provider goes outside the lock: the observers it releases may reach for shared().
}

// Matched exactly and case-sensitively, so "WiFi" counts as unknown and gives nullptr.
std::shared_ptr<ReachabilityProvider> ReachabilityProvider::forcedBySetting(std::string_view setting) {
    if (setting == "wifi")
        return std::make_shared<FixedReachabilityProvider>(ReachabilityFlagReachable);
    if (setting == "cellular")
        return std::make_shared<FixedReachabilityProvider>(ReachabilityFlagReachable |
                                                           ReachabilityFlagIsWWAN);
    if (setting == "none")
        return std::make_shared<FixedReachabilityProvider>(0);
    return nullptr;
}

} // namespace platform
