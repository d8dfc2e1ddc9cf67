/*
 * Answers reachability questions for one target by reading the shared provider's flags on demand
 * and classifying them, and optionally watches for changes. startNotifier() seeds lastFlags_ and
 * registers a callback that holds a shared reference. Each provider report hops to the serial
 * queue. There the new flags are exchanged against lastFlags_, and only on a difference does
 * reachabilityChanged() run the blocks and queue the notification on the main queue.
 * notifierRunning_ gates that path, and the blocks are read under blocksMutex_ because setters and
 * the serial queue may run at once.
 */
#include "core/Reachability.h"

#include "core/BKLocalization.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/DispatchQueue.h"

#include <arpa/inet.h>
#include <cstdio>

using platform::ReachabilityFlags;

Reachability::Reachability(platform::ReachabilityTarget reachabilityRef)
    : reachabilityRef_(std::move(reachabilityRef)) {}

Reachability::~Reachability() {
    // The provider kept the object while its notifier ran, so no notifier runs now; drop the
    // registration all the same.
    notifierToken_.reset();
}

std::shared_ptr<Reachability>
Reachability::initWithReachabilityRef(platform::ReachabilityTarget reachabilityRef) {
    return std::make_shared<Reachability>(std::move(reachabilityRef));
}

// An empty name gives null without building a target, so callers must check the result.
std::shared_ptr<Reachability> Reachability::reachabilityWithHostname(const std::string& hostname) {
    if (hostname.empty())
        return nullptr;
    return initWithReachabilityRef(platform::ReachabilityTarget::hostName(hostname));
}

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(const std::string& hostname) {
    return reachabilityWithHostname(hostname);
}

// The family must match the overload: a zeroed sockaddr_in whose family was never set, for
// example, gives null.
std::shared_ptr<Reachability> Reachability::reachabilityWithAddress(const sockaddr_in& address) {
    if (address.sin_family != AF_INET)
        return nullptr;
    return initWithReachabilityRef(platform::ReachabilityTarget::address(address));
}

std::shared_ptr<Reachability> Reachability::reachabilityWithAddress(const sockaddr_in6& address) {
    if (address.sin6_family != AF_INET6)
        return nullptr;
    return initWithReachabilityRef(platform::ReachabilityTarget::address(address));
}

// All-zero apart from the family, which is set so the check in reachabilityWithAddress() passes.
std::shared_ptr<Reachability> Reachability::reachabilityForInternetConnection() {
    sockaddr_in zero{};
    zero.sin_family = AF_INET;
    return reachabilityWithAddress(zero);
}

std::shared_ptr<Reachability> Reachability::reachabilityForLocalWiFi() {
    sockaddr_in linkLocal{};
    linkLocal.sin_family = AF_INET;
    linkLocal.sin_addr.s_addr = htonl(0xA9FE0000u); // 169.254.0.0
    return reachabilityWithAddress(linkLocal);
}

platform::DispatchQueue& Reachability::reachabilitySerialQueue() const {
    return platform::DispatchQueue::serial(kSerialQueueLabel);
}

// A second call returns true without registering again.
bool Reachability::startNotifier() {
    if (notifierRunning_)
        return true;
    // Seeded with the current flags so the first report compares against the state at start.
    // Seeded with 0 instead, a first report with unchanged non-zero flags would still fire the
    // blocks. No flags count as 0.
    lastFlags_ = currentFlags().value_or(0);
    // The provider holds this function, and so the object, until the token goes.
    auto token = platform::ReachabilityProvider::shared()->observeChanges(
        [self = shared_from_this()] { self->providerReportedChange(); });
    // A null token means the provider cannot report changes; notifierRunning_ stays false, so a
    // later call tries again.
    if (!token)
        return false;
    notifierToken_ = std::move(token);
    notifierRunning_ = true;
    return true;
}

void Reachability::stopNotifier() {
    if (!notifierRunning_)
        return;
    // The registration may hold the last reference to the object.
    auto self = shared_from_this();
    // Cleared before the token goes, so a serial-queue block already queued by
    // providerReportedChange() sees it and returns without reporting.
    notifierRunning_ = false;
    notifierToken_.reset();
}

std::shared_ptr<Reachability> Reachability::reachabilityObject() {
    return notifierRunning_ ? shared_from_this() : nullptr;
}

void Reachability::providerReportedChange() {
    // The block holds its own reference, so the object lives until the block runs. It checks
    // notifierRunning_ again because the notifier may have stopped while the block waited.
    reachabilitySerialQueue().async([self = shared_from_this()] {
        if (!self->notifierRunning_)
            return;
        const ReachabilityFlags flags = self->currentFlags().value_or(0);
        // exchange stores the new flags and returns the old ones in one step, and only a change is
        // reported. Example: last flags Reachable and new flags Reachable report nothing. New
        // flags 0 store 0 and run reachabilityChanged(0), which calls the unreachable block.
        if (self->lastFlags_.exchange(flags) == flags)
            return;
        self->reachabilityChanged(flags);
    });
}

void Reachability::reachabilityChanged(ReachabilityFlags flags) {
    // The blocks are copied out under the mutex and called without it. A block may therefore call
    // a setter without deadlock, and a setter on another thread cannot swap a block mid-call.
    const ReachabilityBlock reachable = reachableBlock();
    const ReachabilityBlock unreachable = unreachableBlock();
    const ReachabilityFlagsBlock every = reachabilityBlock();
    if (isReachableWithFlags(flags)) {
        if (reachable)
            reachable(*this);
    } else if (unreachable) {
        unreachable(*this);
    }
    if (every)
        every(*this, flags);
    // Posted asynchronously, so observers run on the main queue after the blocks. The captured
    // reference keeps the sender alive until the post.
    platform::DispatchQueue::mainQueue().async([self = shared_from_this()] {
        platform::NotificationCenter::defaultCenter().postNotification(
            platform::Notification{kReachabilityChangedNotification, self.get(), {}});
    });
}

std::optional<ReachabilityFlags> Reachability::currentFlags() const {
    return platform::ReachabilityProvider::shared()->flagsForTarget(reachabilityRef_);
}

bool Reachability::isReachableWithFlags(ReachabilityFlags flags) const {
    using namespace platform;
    // Worked cases: Reachable alone is reachable. Reachable with both ConnectionRequired and
    // TransientConnection is not, while Reachable with only ConnectionRequired still is. Reachable
    // with IsWWAN is not once setReachableOnWWAN(false) was called.
    if ((flags & ReachabilityFlagReachable) == 0)
        return false;
    const ReachabilityFlags connectionOnlyLater =
        ReachabilityFlagConnectionRequired | ReachabilityFlagTransientConnection;
    if ((flags & connectionOnlyLater) == connectionOnlyLater)
        return false;
    if ((flags & ReachabilityFlagIsWWAN) != 0 && !reachableOnWWAN_)
        return false;
    return true;
}

bool Reachability::isReachable() const {
    // No flags from the provider means not reachable.
    const auto flags = currentFlags();
    return flags && isReachableWithFlags(*flags);
}

// Looks only at Reachable and IsWWAN, not at the connection flags or reachableOnWWAN_, so it can
// be true where isReachable() is false.
bool Reachability::isReachableViaWWAN() const {
    const ReachabilityFlags both = platform::ReachabilityFlagReachable | platform::ReachabilityFlagIsWWAN;
    return (reachabilityFlags() & both) == both;
}

bool Reachability::isReachableViaWiFi() const {
    const ReachabilityFlags flags = reachabilityFlags();
    return (flags & platform::ReachabilityFlagReachable) != 0 &&
           (flags & platform::ReachabilityFlagIsWWAN) == 0;
}

bool Reachability::isConnectionRequired() const {
    return (reachabilityFlags() & platform::ReachabilityFlagConnectionRequired) != 0;
}

bool Reachability::connectionRequired() const {
    return isConnectionRequired();
}

// Needs ConnectionRequired plus at least one of ConnectionOnTraffic or ConnectionOnDemand.
bool Reachability::isConnectionOnDemand() const {
    const ReachabilityFlags flags = reachabilityFlags();
    return (flags & platform::ReachabilityFlagConnectionRequired) != 0 &&
           (flags & (platform::ReachabilityFlagConnectionOnTraffic |
                     platform::ReachabilityFlagConnectionOnDemand)) != 0;
}

bool Reachability::isInterventionRequired() const {
    const ReachabilityFlags flags = reachabilityFlags();
    return (flags & platform::ReachabilityFlagConnectionRequired) != 0 &&
           (flags & platform::ReachabilityFlagInterventionRequired) != 0;
}

Reachability::NetworkStatus Reachability::currentReachabilityStatus() const {
    // One reading of the flags answers all three questions.
    const auto flags = currentFlags();
    // NotReachable covers both missing flags and flags rejected by isReachableWithFlags(),
    // including cellular when reachableOnWWAN_ is off. Otherwise IsWWAN alone picks cellular over
    // WiFi.
    if (!flags || !isReachableWithFlags(*flags))
        return NotReachable;
    return (*flags & platform::ReachabilityFlagIsWWAN) == 0 ? ReachableViaWiFi : ReachableViaWWAN;
}

ReachabilityFlags Reachability::reachabilityFlags() const {
    return currentFlags().value_or(0);
}

std::string Reachability::currentReachabilityString() const {
    switch (currentReachabilityStatus()) {
    case ReachableViaWiFi:
        return BKLocalizedString("WiFi");
    case ReachableViaWWAN:
        return BKLocalizedString("Cellular");
    case NotReachable:
        break;
    }
    return BKLocalizedString("No Connection");
}

std::string Reachability::currentReachabilityFlags() const {
    using namespace platform;
    const ReachabilityFlags flags = reachabilityFlags();
    // Example: flags with only Reachable set give "-R -------".
    const auto mark = [flags](ReachabilityFlags flag, char set) { return (flags & flag) != 0 ? set : '-'; };
    std::string text;
    text += mark(ReachabilityFlagIsWWAN, 'W');
    text += mark(ReachabilityFlagReachable, 'R');
    text += ' ';
    text += mark(ReachabilityFlagConnectionRequired, 'c');
    text += mark(ReachabilityFlagTransientConnection, 't');
    text += mark(ReachabilityFlagInterventionRequired, 'i');
    text += mark(ReachabilityFlagConnectionOnTraffic, 'C');
    text += mark(ReachabilityFlagConnectionOnDemand, 'D');
    text += mark(ReachabilityFlagIsLocalAddress, 'l');
    text += mark(ReachabilityFlagIsDirect, 'd');
    return text;
}

std::string Reachability::description() const {
    char address[32];
    // %#llx prints the object's address with a 0x prefix; 32 bytes hold any 64-bit value in that
    // form.
    std::snprintf(address, sizeof address, "%#llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(this)));
    return std::string("<Reachability: ") + address + " (" + currentReachabilityFlags() + ")>";
}

Reachability::ReachabilityBlock Reachability::reachableBlock() const {
    std::lock_guard lock(blocksMutex_);
    return reachableBlock_;
}

void Reachability::setReachableBlock(ReachabilityBlock block) {
    std::lock_guard lock(blocksMutex_);
    reachableBlock_ = std::move(block);
}

Reachability::ReachabilityBlock Reachability::unreachableBlock() const {
    std::lock_guard lock(blocksMutex_);
    return unreachableBlock_;
}

void Reachability::setUnreachableBlock(ReachabilityBlock block) {
    std::lock_guard lock(blocksMutex_);
    unreachableBlock_ = std::move(block);
}

Reachability::ReachabilityFlagsBlock Reachability::reachabilityBlock() const {
    std::lock_guard lock(blocksMutex_);
    return reachabilityBlock_;
}

void Reachability::setReachabilityBlock(ReachabilityFlagsBlock block) {
    std::lock_guard lock(blocksMutex_);
    reachabilityBlock_ = std::move(block);
}
