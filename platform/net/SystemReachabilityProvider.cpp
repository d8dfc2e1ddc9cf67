/*
 * Answers each query from a fresh network snapshot and learns of changes from a netlink routing
 * socket. The first observeChanges() opens that socket and an eventfd and starts one watcher
 * thread. The watcher drains routing messages and calls every observer, until the destructor
 * writes the eventfd, joins the thread and closes the eventfd. stopSignal_ stays -1 until the
 * watcher runs, so it tells both the destructor and startWatching whether there is a thread.
 */
#include "platform/net/SystemReachabilityProvider.h"

#include "platform/foundation/Log.h"
#include "platform/net/NetworkSnapshot.h"

#include <cstdint>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

SystemReachabilityProvider::~SystemReachabilityProvider() {
    std::lock_guard lock(mutex_);
    // Never started, or the start failed: there is no thread to stop.
    if (stopSignal_ < 0)
        return;
    const std::uint64_t one = 1;
    if (write(stopSignal_, &one, sizeof one) < 0)
        log("reachability: the watcher could not be told to stop");
    // Joined before the eventfd is closed, because the watcher is still polling it.
    if (watcher_.joinable())
        watcher_.join();
    close(stopSignal_);
}

std::optional<ReachabilityFlags>
SystemReachabilityProvider::flagsForTarget(const ReachabilityTarget& target) {
    return reachabilityFlagsOnNetwork(target, readNetworkSnapshot());
}

ReachabilityProvider::ChangeToken SystemReachabilityProvider::observeChanges(std::function<void()> changed) {
    // The token is returned even when watching cannot start; the failure is only logged, and the
    // next observer tries again.
    auto token = observers_.add(std::move(changed));
    startWatching();
    return token;
}

void SystemReachabilityProvider::startWatching() {
    std::lock_guard lock(mutex_);
    if (stopSignal_ >= 0)
        return;
    const int routingSocket = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (routingSocket < 0) {
        log("reachability: no routing socket; changes will not be noticed");
        return;
    }
    sockaddr_nl groups{};
    groups.nl_family = AF_NETLINK;
    groups.nl_groups =
        RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    const int stopSignal = eventfd(0, EFD_CLOEXEC);
    if (stopSignal < 0 || bind(routingSocket, reinterpret_cast<sockaddr*>(&groups), sizeof groups) != 0) {
        log("reachability: the routing socket cannot listen; changes will not be noticed");
        close(routingSocket);
        if (stopSignal >= 0)
            close(stopSignal);
        return;
    }
    stopSignal_ = stopSignal;
    watcher_ = std::thread([this, routingSocket] { watch(routingSocket); });
}

void SystemReachabilityProvider::watch(int routingSocket) {
    pollfd waits[2] = {{routingSocket, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    for (;;) {
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (poll(waits, 2, -1) < 0)
            continue;
        if (waits[1].revents != 0)
            break;
        // After a socket error the thread ends and no further changes are reported; the destructor
        // still writes the eventfd and joins it.
        if (waits[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            break;
        // The messages themselves do not matter: any of them may change what is reachable.
        char buffer[8192];
        bool received = false;
        // Non-blocking reads empty the queue, so a burst of messages gives one round of observer
        // calls.
        while (recv(routingSocket, buffer, sizeof buffer, MSG_DONTWAIT) > 0)
            received = true;
        if (received)
            observers_.notifyAll();
    }
    close(routingSocket);
}

} // namespace platform
