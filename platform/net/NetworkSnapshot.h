#pragma once

#include "platform/net/ReachabilityFlags.h"
#include "platform/net/ReachabilityTarget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The machine's network as the system reachability provider sees it: interfaces with their state
// and the routing tables. Read from the system by readNetworkSnapshot(); built by hand in tests.
struct NetworkSnapshot {
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
    };
    // One line of the IPv4 routing table. Destination and mask are network-order addresses as
    // stored in in_addr::s_addr.
    struct IPv4Route {
        std::string interface;
        std::uint32_t destination = 0;
        std::uint32_t mask = 0;
        bool up = false;
        bool viaGateway = false;
    };

    std::vector<Interface> interfaces;
    std::vector<IPv4Route> ipv4Routes;
    // Interfaces that carry an IPv6 default route.
    std::vector<std::string> ipv6DefaultRouteInterfaces;
};

// The routes of /proc/net/route text. Lines that do not parse are skipped.
std::vector<NetworkSnapshot::IPv4Route> parseIPv4RouteTable(std::string_view text);
// The interfaces of the usable default routes in /proc/net/ipv6_route text.
std::vector<std::string> parseIPv6DefaultRoutes(std::string_view text);

// The flags of a target on this network:
// - a loopback address, or the host name "localhost": reachable, local address, direct;
// - the zero address, an IPv6 address and any other host name (names are not looked up):
//   reachable when a default route (IPv4 or IPv6) leaves through an interface that is up and
//   running and not the loopback one;
// - the link-local network 169.254.0.0: reachable and direct when such an interface exists;
// - another IPv4 address: reachable when a route of such an interface covers it, direct when that
//   route needs no gateway.
// A machine offers no cellular network here, so the WWAN flag is never set.
ReachabilityFlags reachabilityFlagsOnNetwork(const ReachabilityTarget& target,
                                             const NetworkSnapshot& network);

// The snapshot of this machine now (interfaces from getifaddrs, routes from /proc/net). A part that
// cannot be read is left empty.
NetworkSnapshot readNetworkSnapshot();

} // namespace platform
