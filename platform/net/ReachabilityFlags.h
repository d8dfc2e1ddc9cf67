#pragma once

#include <cstdint>

namespace platform {

// What the network-reachability service knows about a target, as a set of bits with the phone
// platform's values.
using ReachabilityFlags = std::uint32_t;

inline constexpr ReachabilityFlags ReachabilityFlagTransientConnection = 1u << 0;
inline constexpr ReachabilityFlags ReachabilityFlagReachable = 1u << 1;
inline constexpr ReachabilityFlags ReachabilityFlagConnectionRequired = 1u << 2;
inline constexpr ReachabilityFlags ReachabilityFlagConnectionOnTraffic = 1u << 3;
inline constexpr ReachabilityFlags ReachabilityFlagInterventionRequired = 1u << 4;
inline constexpr ReachabilityFlags ReachabilityFlagConnectionOnDemand = 1u << 5;
inline constexpr ReachabilityFlags ReachabilityFlagIsLocalAddress = 1u << 16;
inline constexpr ReachabilityFlags ReachabilityFlagIsDirect = 1u << 17;
inline constexpr ReachabilityFlags ReachabilityFlagIsWWAN = 1u << 18;

} // namespace platform
