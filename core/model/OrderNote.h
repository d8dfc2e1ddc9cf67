#pragma once

#include "platform/store/ManagedObject.h"

#include <cstdint>
#include <string>

// A money order the client sent, kept until it learns the order's outcome: written before the order
// leaves, deleted once the bank answered that it booked it or did not, kept (as Unknown) when no
// readable answer came. One still InFlight at a launch was cut off by the end of the process: the launch
// marks it LeftInFlight, and it becomes Unknown once the customer has been told of it. `kind`
// is the command's class name; `amount` its digits ("" for none); `naming` how the customer's words
// name it (BKOrderNaming); `customer` the registered mobile number it was sent under, whose notes
// no other customer is shown. Rows read back from the file are outside input: any text may be long
// or broken and the time out of range.
class OrderNote : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "OrderNote";
    enum State : std::int16_t { InFlight = 0, Unknown = 1, LeftInFlight = 2 };

    std::string kind() const { return stringForKey("kind"); }
    void setKind(const std::string& v) { setValueForKey("kind", v); }
    std::string source() const { return stringForKey("source"); }
    void setSource(const std::string& v) { setValueForKey("source", v); }
    std::string destination() const { return stringForKey("destination"); }
    void setDestination(const std::string& v) { setValueForKey("destination", v); }
    std::string amount() const { return stringForKey("amount"); }
    void setAmount(const std::string& v) { setValueForKey("amount", v); }
    platform::Date sentat() const { return dateForKey("sentat"); }
    void setSentat(platform::Date v) { setValueForKey("sentat", v); }
    std::int64_t state() const { return int64ForKey("state"); }
    void setState(std::int64_t v) { setValueForKey("state", v); }
    std::int64_t naming() const { return int64ForKey("naming"); }
    void setNaming(std::int64_t v) { setValueForKey("naming", v); }
    std::string customer() const { return stringForKey("customer"); }
    void setCustomer(const std::string& v) { setValueForKey("customer", v); }
};
