#pragma once

#include "platform/store/ManagedObject.h"

#include <cstdint>
#include <string>
#include <vector>

// One archived server reply for the inbox: when it came, which command class received it, the body
// exactly as received, its HTTP status and its kind (1 balance, 2 bill payment, 3 transfer,
// 4 charge, 0 anything else).
class Message : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "Message";

    platform::Date actiondate() const { return dateForKey("actiondate"); }
    void setActiondate(platform::Date v) { setValueForKey("actiondate", v); }
    std::string classname() const { return stringForKey("classname"); }
    void setClassname(const std::string& v) { setValueForKey("classname", v); }
    std::vector<std::uint8_t> message() const { return dataForKey("message"); }
    void setMessage(std::vector<std::uint8_t> v) { setValueForKey("message", std::move(v)); }
    std::int64_t statuscode() const { return int64ForKey("statuscode"); }
    void setStatuscode(std::int64_t v) { setValueForKey("statuscode", v); }
    std::int64_t type() const { return int64ForKey("type"); }
    void setType(std::int64_t v) { setValueForKey("type", v); }
};
