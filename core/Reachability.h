#pragma once

#include "platform/net/ReachabilityFlags.h"
#include "platform/net/ReachabilityProvider.h"
#include "platform/net/ReachabilityTarget.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {
class DispatchQueue;
}

// Whether a target (the internet in general, a host, an address) can be reached, from the shared
// reachability provider, as a status of three values; and an optional notifier of changes.
//
// Queries read the provider's flags at the moment they are asked, on the caller's thread; when the
// provider has no flags the answer is NO, or 0.
//
// The notifier: startNotifier() registers with the provider, which from then on keeps the object
// alive (the object holds itself, as it were) until stopNotifier(). A change runs the blocks on the
// serial queue "com.quillomar.reachability" and then posts kReachabilityChangedNotification, with
// the object as its sender, on the main queue.
class Reachability : public std::enable_shared_from_this<Reachability> {
public:
    enum NetworkStatus : int {
        NotReachable = 0,
        ReachableViaWWAN = 1,
        ReachableViaWiFi = 2,
    };

    using ReachabilityBlock = std::function<void(Reachability&)>;
    using ReachabilityFlagsBlock = std::function<void(Reachability&, platform::ReachabilityFlags)>;

    static constexpr const char* kReachabilityChangedNotification = "kReachabilityChangedNotification";
    static constexpr const char* kSerialQueueLabel = "com.quillomar.reachability";

    // Each returns null when there is nothing to watch (an empty host name, an address of another
    // family).
    static std::shared_ptr<Reachability> reachabilityWithHostname(const std::string& hostname);
    static std::shared_ptr<Reachability> reachabilityWithHostName(const std::string& hostname);
    static std::shared_ptr<Reachability> reachabilityWithAddress(const sockaddr_in& address);
    static std::shared_ptr<Reachability> reachabilityWithAddress(const sockaddr_in6& address);
    // The IPv4 zero address, which stands for the internet connection in general.
    static std::shared_ptr<Reachability> reachabilityForInternetConnection();
    // The IPv4 link-local network 169.254.0.0.
    static std::shared_ptr<Reachability> reachabilityForLocalWiFi();
    static std::shared_ptr<Reachability>
    initWithReachabilityRef(platform::ReachabilityTarget reachabilityRef);

    // YES when the notifier runs afterwards (also when it already ran); NO when the provider cannot
    // tell changes.
    bool startNotifier();
    void stopNotifier();
    // A change to `flags`: the blocks, then the notification on the main queue. Runs on the serial
    // queue.
    void reachabilityChanged(platform::ReachabilityFlags flags);

    bool isReachableWithFlags(platform::ReachabilityFlags flags) const;
    bool isReachable() const;
    bool isReachableViaWWAN() const;
    bool isReachableViaWiFi() const;
    bool isConnectionRequired() const;
    bool connectionRequired() const;
    bool isConnectionOnDemand() const;
    bool isInterventionRequired() const;
    NetworkStatus currentReachabilityStatus() const;
    platform::ReachabilityFlags reachabilityFlags() const;
    // The localised "WiFi", "Cellular" or "No Connection".
    std::string currentReachabilityString() const;
    // The flags as text: "W" or "-", "R" or "-", a blank, then c t i C D l d or "-" for each.
    std::string currentReachabilityFlags() const;
    // "<Reachability: 0x... (flags as text)>".
    std::string description() const;

    const platform::ReachabilityTarget& reachabilityRef() const { return reachabilityRef_; }
    platform::DispatchQueue& reachabilitySerialQueue() const;
    // The object itself while its notifier runs, else null.
    std::shared_ptr<Reachability> reachabilityObject();

    // Whether a route over the cellular network counts as reachable; YES at first.
    bool reachableOnWWAN() const { return reachableOnWWAN_; }
    void setReachableOnWWAN(bool value) { reachableOnWWAN_ = value; }

    ReachabilityBlock reachableBlock() const;
    void setReachableBlock(ReachabilityBlock block);
    ReachabilityBlock unreachableBlock() const;
    void setUnreachableBlock(ReachabilityBlock block);
    ReachabilityFlagsBlock reachabilityBlock() const;
    void setReachabilityBlock(ReachabilityFlagsBlock block);

    // Use the static makers: the notifier hands the object out as a shared one.
    explicit Reachability(platform::ReachabilityTarget reachabilityRef);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

private:
    std::optional<platform::ReachabilityFlags> currentFlags() const;
    // The provider may have changed something: on the serial queue, compare and report.
    void providerReportedChange();

    const platform::ReachabilityTarget reachabilityRef_;
    std::atomic<bool> reachableOnWWAN_{true};

    mutable std::mutex blocksMutex_;
    ReachabilityBlock reachableBlock_;
    ReachabilityBlock unreachableBlock_;
    ReachabilityFlagsBlock reachabilityBlock_;

    // Main thread (the caller's) only.
    platform::ReachabilityProvider::ChangeToken notifierToken_;
    std::atomic<bool> notifierRunning_{false};
    std::atomic<platform::ReachabilityFlags> lastFlags_{0};
};
