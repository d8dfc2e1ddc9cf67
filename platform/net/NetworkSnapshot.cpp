/*
 * Builds a NetworkSnapshot from getifaddrs and the kernel's IPv4 and IPv6 routing tables, and
 * answers reachability flags for a target from a snapshot alone. Parsing splits the /proc text
 * into lines and whitespace-separated fields, and keeps only rows whose numeric columns parse as
 * hexadecimal. Reachability never resolves names or opens sockets. Tests can feed handmade
 * snapshots and table text to the same functions.
 */
#include "platform/net/NetworkSnapshot.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <optional>
#include <sstream>

namespace platform {

namespace {

constexpr std::uint32_t kRouteUp = 0x0001;      // RTF_UP
constexpr std::uint32_t kRouteGateway = 0x0002; // RTF_GATEWAY
constexpr std::uint32_t kRouteReject = 0x0200;  // RTF_REJECT

// Runs of spaces and tabs separate fields and never yield an empty one: " eth0\t 0001 " gives eth0
// and 0001.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        if (at > start)
            fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// A final newline ends the loop without an extra empty line; an empty line in the middle is passed
// on and dropped by the callers' field counts.
template <typename Each> void forEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        each(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::uint32_t> hex32(std::string_view field) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
    // The whole field must be hex digits with no prefix: "0001" gives 1, while "Flags" or an empty
    // field gives nothing.
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// A file that cannot be opened gives an empty string, hence an empty table.
std::string readText(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool isUsable(const NetworkSnapshot& network, std::string_view name) {
    return std::any_of(network.interfaces.begin(), network.interfaces.end(),
                       [&](const auto& i) { return i.name == name && i.up && i.running && !i.loopback; });
}

bool hasUsableInterface(const NetworkSnapshot& network) {
    return std::any_of(network.interfaces.begin(), network.interfaces.end(),
                       [](const auto& i) { return i.up && i.running && !i.loopback; });
}

bool hasDefaultRoute(const NetworkSnapshot& network) {
    // A default route has zero destination and zero mask; it counts only when it is up and its
    // interface is usable.
    const bool ipv4 = std::any_of(network.ipv4Routes.begin(), network.ipv4Routes.end(), [&](const auto& r) {
        return r.up && r.destination == 0 && r.mask == 0 && isUsable(network, r.interface);
    });
    const bool ipv6 =
        std::any_of(network.ipv6DefaultRouteInterfaces.begin(), network.ipv6DefaultRouteInterfaces.end(),
                    [&](const auto& name) { return isUsable(network, name); });
    return ipv4 || ipv6;
}

constexpr ReachabilityFlags kLocal =
    ReachabilityFlagReachable | ReachabilityFlagIsLocalAddress | ReachabilityFlagIsDirect;

ReachabilityFlags internetFlags(const NetworkSnapshot& network) {
    return hasDefaultRoute(network) ? ReachabilityFlagReachable : 0;
}

// Masks and prefixes are written in host order here and converted, since addresses and route
// fields hold network-order words.
std::uint32_t networkOrder(std::uint32_t hostOrder) {
    return htonl(hostOrder);
}

ReachabilityFlags ipv4Flags(std::uint32_t address, const NetworkSnapshot& network) {
    if ((address & networkOrder(0xFF000000u)) == networkOrder(0x7F000000u))
        return kLocal;
    if (address == 0)
        return internetFlags(network);
    if ((address & networkOrder(0xFFFF0000u)) == networkOrder(0xA9FE0000u))
        return hasUsableInterface(network) ? ReachabilityFlagReachable | ReachabilityFlagIsDirect : 0;
    // The most specific route that covers the address decides.
    const NetworkSnapshot::IPv4Route* best = nullptr;
    for (const auto& route : network.ipv4Routes) {
        if (!route.up || !isUsable(network, route.interface) || (address & route.mask) != route.destination)
            continue;
        if (!best || ntohl(route.mask) > ntohl(best->mask))
            best = &route;
    }
    if (!best)
        return 0;
    return ReachabilityFlagReachable | (best->viaGateway ? 0 : ReachabilityFlagIsDirect);
}

} // namespace

std::vector<NetworkSnapshot::IPv4Route> parseIPv4RouteTable(std::string_view text) {
    std::vector<NetworkSnapshot::IPv4Route> routes;
    forEachLine(text, [&](std::string_view line) {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        const auto fields = fieldsOf(line);
        if (fields.size() < 8)
            return;
        const auto destination = hex32(fields[1]);
        const auto flags = hex32(fields[3]);
        const auto mask = hex32(fields[7]);
        if (!destination || !flags || !mask)
            return; // the heading line, or a line that does not parse
        routes.push_back({std::string(fields[0]), *destination, *mask, (*flags & kRouteUp) != 0,
                          (*flags & kRouteGateway) != 0});
    });
    return routes;
}

std::vector<std::string> parseIPv6DefaultRoutes(std::string_view text) {
    std::vector<std::string> interfaces;
    forEachLine(text, [&](std::string_view line) {
        // destination prefix-length source source-length next-hop metric refcount use flags iface
        const auto fields = fieldsOf(line);
        if (fields.size() < 10)
            return;
        const auto flags = hex32(fields[8]);
        const bool zeroDestination =
            fields[0].size() == 32 && fields[0].find_first_not_of('0') == std::string_view::npos;
        // Only ::/0 is a default route: a 32-digit all-zero destination with prefix length 00.
        if (!flags || !zeroDestination || fields[1] != "00")
            return;
        // Routes that are down, carry the reject flag or leave through lo do not count.
        if ((*flags & kRouteUp) == 0 || (*flags & kRouteReject) != 0 || fields[9] == "lo")
            return;
        interfaces.emplace_back(fields[9]);
    });
    return interfaces;
}

ReachabilityFlags reachabilityFlagsOnNetwork(const ReachabilityTarget& target,
                                             const NetworkSnapshot& network) {
    if (const sockaddr_in* address = target.ipv4())
        return ipv4Flags(address->sin_addr.s_addr, network);
    if (const sockaddr_in6* address = target.ipv6()) {
        if (IN6_IS_ADDR_LOOPBACK(&address->sin6_addr))
            return kLocal;
        return internetFlags(network);
    }
    // A target that is neither IPv4 nor IPv6 is taken to hold a host name.
    const std::string& name = *target.hostName();
    if (name == "localhost")
        return kLocal;
    in_addr ipv4{};
    if (inet_pton(AF_INET, name.c_str(), &ipv4) == 1)
        return ipv4Flags(ipv4.s_addr, network);
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, name.c_str(), &ipv6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&ipv6) ? kLocal : internetFlags(network);
    return internetFlags(network);
}

NetworkSnapshot readNetworkSnapshot() {
    NetworkSnapshot network;
    ifaddrs* list = nullptr;
    // When getifaddrs fails the interface list stays empty, so no interface is usable and only
    // loopback targets get any flags.
    if (getifaddrs(&list) == 0) {
        // getifaddrs lists an interface once per address, so entries of the same name merge into
        // one and each flag is set when any entry has it.
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            if (!entry->ifa_name)
                continue;
            auto it = std::find_if(network.interfaces.begin(), network.interfaces.end(),
                                   [&](const auto& i) { return i.name == entry->ifa_name; });
            if (it == network.interfaces.end()) {
                network.interfaces.push_back({entry->ifa_name});
                it = std::prev(network.interfaces.end());
            }
            it->up = it->up || (entry->ifa_flags & IFF_UP) != 0;
            it->running = it->running || (entry->ifa_flags & IFF_RUNNING) != 0;
            it->loopback = it->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        }
        freeifaddrs(list);
    }
    network.ipv4Routes = parseIPv4RouteTable(readText("/proc/net/route"));
    network.ipv6DefaultRouteInterfaces = parseIPv6DefaultRoutes(readText("/proc/net/ipv6_route"));
    return network;
}

} // namespace platform
