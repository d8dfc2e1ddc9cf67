#pragma once

#include <netinet/in.h>

#include <string>
#include <variant>

namespace platform {

// What a reachability object watches: a host name, or an IPv4 or IPv6 socket address.
class ReachabilityTarget {
public:
    static ReachabilityTarget hostName(std::string name) { return ReachabilityTarget(std::move(name)); }
    static ReachabilityTarget address(const sockaddr_in& address) { return ReachabilityTarget(address); }
    static ReachabilityTarget address(const sockaddr_in6& address) { return ReachabilityTarget(address); }

    // Each is null unless the target is of that kind.
    const std::string* hostName() const { return std::get_if<std::string>(&value_); }
    const sockaddr_in* ipv4() const { return std::get_if<sockaddr_in>(&value_); }
    const sockaddr_in6* ipv6() const { return std::get_if<sockaddr_in6>(&value_); }

private:
    template <typename T> explicit ReachabilityTarget(T value) : value_(std::move(value)) {}

    std::variant<std::string, sockaddr_in, sockaddr_in6> value_;
};

} // namespace platform
