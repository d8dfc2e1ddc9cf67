#pragma once

#include "platform/store/AttributeDescription.h"
#include "platform/store/ManagedObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The columns of the row the device keeps of one money order, in the table's order. `Kind` is the
// command's class name; `Amount` its digits ("" for none); `Naming` how the customer's words name it
// (BKOrderNaming); `Customer` the registered mobile number it was sent under, whose notes no other
// customer is shown; `State` and `Cause` where it stands and why (BKOrderState, BKOrderCause); `Trace`
// the bank's trace of a booked order and `Refusal` its words refusing one; `FromCard` whether it was
// paid from a card; `Currency` the two-digit code of its amount's currency ("00" the rial, "" for a note
// of an older client, read as the rial); `SentAt` the wall clock and `DeviceStart` with `SinceStart`
// (seconds) the device's own time when it left. Rows written by an older client lack the later columns.
// A new column goes last, and kOrderNoteColumnCount counts it; the names and types are what files hold,
// never changed.
enum class OrderNoteColumn : std::uint8_t {
    Kind,
    Source,
    Destination,
    Amount,
    SentAt,
    State,
    Naming,
    Customer,
    Cause,
    Trace,
    Refusal,
    FromCard,
    DeviceStart,
    SinceStart,
    Currency,
};
inline constexpr std::size_t kOrderNoteColumnCount = static_cast<std::size_t>(OrderNoteColumn::Currency) + 1;

// The row the device keeps of one money order, from before it leaves until the customer has seen how it
// ended (core/orders/BKOrderNotes.h keeps the rules; core/orders/BKOrderState.h the life;
// core/orders/BKOrderNoteRow.h what each column stores of a note and how it reads back). Rows read back
// from the file are outside input: any text may be long or broken and any time out of range.
class OrderNote : public platform::ManagedObject {
public:
    static constexpr const char* kEntityName = "OrderNote";

    // The columns in their order, as the model describes the entity.
    static std::vector<platform::AttributeDescription> attributes();
    // The name a column has in the file.
    static const std::string& nameOf(OrderNoteColumn column);

    // The column's value (including an unsaved change); readers as ManagedObject's by key.
    platform::AttributeValue value(OrderNoteColumn column) const { return valueForKey(nameOf(column)); }
    std::string text(OrderNoteColumn column) const { return stringForKey(nameOf(column)); }
    std::int64_t integer(OrderNoteColumn column) const { return int64ForKey(nameOf(column)); }
    double real(OrderNoteColumn column) const { return doubleForKey(nameOf(column)); }
    platform::Date date(OrderNoteColumn column) const { return dateForKey(nameOf(column)); }
    // Sets the column; false, nothing changed, for a value of another type than the column's.
    bool setValue(OrderNoteColumn column, platform::AttributeValue value) {
        return setValueForKey(nameOf(column), std::move(value));
    }
};
