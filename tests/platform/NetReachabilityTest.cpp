/*
 * Tests the route-table parsers and reachabilityFlagsOnNetwork, which derives reachability flags
 * for a target from a NetworkSnapshot. Each snapshot lists interfaces, IPv4 routes and IPv6
 * default-route interfaces. The snapshots are built by hand from fixed route-table text, so
 * results do not depend on the machine running the test. The flags come from whether a route
 * covers the target and whether that route's interface is running.
 */
#include "platform/net/NetworkSnapshot.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

namespace net_reachability_test {
namespace {

using namespace platform;

constexpr const char* kRouteTable =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
    "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
    "wlan0\t00000A0A\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
    "broken line\n";

// Two IPv6 route lines, both with all-zero destinations. The parser reports only the eth1 line as
// a default route, so the lo line is left out.
constexpr const char* kIPv6Routes = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                    "fe800000000000000000000000000001 "
                                    "00000400 00000001 00000000 00000003     eth1\n"
                                    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                    "00000000000000000000000000000000 "
                                    "ffffffff 00000001 00000000 00200200       lo\n";

// Builds an IPv4 address target with port zero from the value-initialised sockaddr_in.
ReachabilityTarget ipv4(const char* text) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, text, &address.sin_addr);
    return ReachabilityTarget::address(address);
}

// In this snapshot only eth0's running state varies. The IPv4 routes are the three parsed from
// kRouteTable.
NetworkSnapshot network(bool eth0Running, bool withDefaultRoute) {
    NetworkSnapshot snapshot;
    snapshot.interfaces = {
        {"lo", true, true, true}, {"eth0", true, eth0Running, false}, {"wlan0", true, true, false}};
    snapshot.ipv4Routes = parseIPv4RouteTable(kRouteTable);
    // The parser keeps file order, so the first route is eth0's default route (destination and
    // mask zero). Erasing it leaves a snapshot with no default route.
    if (!withDefaultRoute)
        snapshot.ipv4Routes.erase(snapshot.ipv4Routes.begin());
    return snapshot;
}

TEST(NetReachabilityTest, RouteTablesAreReadAndMalformedLinesSkipped) {
    const auto routes = parseIPv4RouteTable(kRouteTable);
    // Three routes out of five lines: the header and the malformed line are skipped.
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].interface, "eth0");
    // Only the first route has flags 0003 and a gateway, and it alone is viaGateway.
    EXPECT_TRUE(routes[0].viaGateway);
    EXPECT_EQ(routes[1].destination, inet_addr("192.168.2.0"));
    EXPECT_EQ(routes[1].mask, inet_addr("255.255.255.0"));
    EXPECT_EQ(parseIPv6DefaultRoutes(kIPv6Routes), std::vector<std::string>{"eth1"});
    // Empty input gives no routes rather than an error.
    EXPECT_TRUE(parseIPv4RouteTable("").empty());
}

TEST(NetReachabilityTest, FlagsFromInterfacesAndRoutes) {
    constexpr ReachabilityFlags local =
        ReachabilityFlagReachable | ReachabilityFlagIsLocalAddress | ReachabilityFlagIsDirect;
    constexpr ReachabilityFlags direct = ReachabilityFlagReachable | ReachabilityFlagIsDirect;
    struct Case {
        const char* what;
        ReachabilityTarget target;
        NetworkSnapshot network;
        ReachabilityFlags flags;
    };
    const Case cases[] = {
        {"internet through a default route", ipv4("0.0.0.0"), network(true, true), ReachabilityFlagReachable},
        {"internet whose route's interface has no carrier", ipv4("0.0.0.0"), network(false, true), 0},
        {"internet without a default route", ipv4("0.0.0.0"), network(true, false), 0},
        {"a host name is the internet", ReachabilityTarget::hostName("bank.example"), network(true, true),
         ReachabilityFlagReachable},
        {"loopback needs no network", ipv4("127.0.0.1"), network(false, false), local},
        {"localhost by name", ReachabilityTarget::hostName("localhost"), NetworkSnapshot{}, local},
        {"a literal address by name", ReachabilityTarget::hostName("192.168.2.7"), network(true, false),
         direct},
        {"the most specific route", ipv4("10.10.3.4"), network(true, true), direct},
        {"no route covers it", ipv4("172.16.0.1"), network(true, false), 0},
        {"link-local", ipv4("169.254.0.0"), network(true, false), direct},
        {"nothing at all", ipv4("0.0.0.0"), NetworkSnapshot{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reachabilityFlagsOnNetwork(c.target, c.network), c.flags) << c.what;

    // This snapshot has no IPv4 routes. An IPv6 default route on a running interface still makes
    // the internet target reachable.
    NetworkSnapshot ipv6Only;
    ipv6Only.interfaces = {{"eth1", true, true, false}};
    ipv6Only.ipv6DefaultRouteInterfaces = parseIPv6DefaultRoutes(kIPv6Routes);
    EXPECT_EQ(reachabilityFlagsOnNetwork(ipv4("0.0.0.0"), ipv6Only), ReachabilityFlagReachable);
}

} // namespace
} // namespace net_reachability_test
