#pragma once

#include "platform/store/ManagedObject.h"

#include <cstdint>
#include <string>

// The row the device keeps of one money order, from before it leaves until the customer has seen how it
// ended (core/orders/BKOrderNotes.h keeps the rules; core/orders/BKOrderState.h the life). `kind` is the
// command's class name; `amount` its digits ("" for none); `naming` how the customer's words name it
// (BKOrderNaming); `customer` the registered mobile number it was sent under, whose notes no other
// customer is shown; `state` and `cause` where it stands and why (BKOrderState, BKOrderCause); `trace`
// the bank's trace of a booked order and `refusal` its words refusing one; `fromcard` whether it was paid
// from a card; `currency` the two-digit code of its amount's currency ("00" the rial, "" for a note of an
// older client, read as the rial); `sentat` the wall clock and `devicestart` with `sincestart` (seconds) the
// device's own time when it left. Rows written by an older client lack the later columns. Rows read back from
// the file are outside input: any text may be long or broken and any time out of range.
class OrderNote : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "OrderNote";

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
    std::int64_t cause() const { return int64ForKey("cause"); }
    void setCause(std::int64_t v) { setValueForKey("cause", v); }
    std::string trace() const { return stringForKey("trace"); }
    void setTrace(const std::string& v) { setValueForKey("trace", v); }
    std::string refusal() const { return stringForKey("refusal"); }
    void setRefusal(const std::string& v) { setValueForKey("refusal", v); }
    bool fromcard() const { return int64ForKey("fromcard") != 0; }
    void setFromcard(bool v) { setValueForKey("fromcard", std::int64_t{v ? 1 : 0}); }
    std::string devicestart() const { return stringForKey("devicestart"); }
    void setDevicestart(const std::string& v) { setValueForKey("devicestart", v); }
    double sincestart() const { return doubleForKey("sincestart"); }
    void setSincestart(double v) { setValueForKey("sincestart", v); }
    std::string currency() const { return stringForKey("currency"); }
    void setCurrency(const std::string& v) { setValueForKey("currency", v); }
};
