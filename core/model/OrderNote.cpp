/*
 * Turns each OrderNoteColumn into the attribute description the store holds, both as the ordered
 * list the model registers and as a cached table of names that the typed accessors look columns up
 * by. Both walk the enum from 0 to kOrderNoteColumnCount, so a column's enum value is its index in
 * each.
 */
#include "core/model/OrderNote.h"

#include <array>

namespace {

// A column as files hold it: its name, type and the value a row written before it existed takes.
platform::AttributeDescription orderNoteAttribute(OrderNoteColumn column) {
    using platform::AttributeType;
    // With no default, each enumerator needs its own case; a value without one leaves the switch
    // and gets the empty description below.
    switch (column) {
    case OrderNoteColumn::Kind:
        return {"kind", AttributeType::String};
    case OrderNoteColumn::Source:
        return {"source", AttributeType::String};
    case OrderNoteColumn::Destination:
        return {"destination", AttributeType::String};
    case OrderNoteColumn::Amount:
        return {"amount", AttributeType::String};
    case OrderNoteColumn::SentAt:
        return {"sentat", AttributeType::Date};
    case OrderNoteColumn::State:
        // Only the Int16 columns (state, naming, cause, fromcard) carry a default, 0; the string,
        // date and double columns give none.
        return {"state", AttributeType::Int16, std::int64_t{0}};
    case OrderNoteColumn::Naming:
        return {"naming", AttributeType::Int16, std::int64_t{0}};
    case OrderNoteColumn::Customer:
        return {"customer", AttributeType::String};
    case OrderNoteColumn::Cause:
        return {"cause", AttributeType::Int16, std::int64_t{0}};
    case OrderNoteColumn::Trace:
        return {"trace", AttributeType::String};
    case OrderNoteColumn::Refusal:
        return {"refusal", AttributeType::String};
    case OrderNoteColumn::FromCard:
        return {"fromcard", AttributeType::Int16, std::int64_t{0}};
    case OrderNoteColumn::DeviceStart:
        return {"devicestart", AttributeType::String};
    case OrderNoteColumn::SinceStart:
        return {"sincestart", AttributeType::Double};
    case OrderNoteColumn::Currency:
        return {"currency", AttributeType::String};
    }
    return {};
}

} // namespace

// Builds the list by index in enum order, so Kind comes first and Currency (index 14) last; the
// entity's columns keep this order.
std::vector<platform::AttributeDescription> OrderNote::attributes() {
    std::vector<platform::AttributeDescription> attributes;
    for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column)
        attributes.push_back(orderNoteAttribute(static_cast<OrderNoteColumn>(column)));
    return attributes;
}

const std::string& OrderNote::nameOf(OrderNoteColumn column) {
    // The lambda runs once, on the first call, as a function-local static, and builds all
    // kOrderNoteColumnCount (15) names; later calls return references into that array, which lasts
    // until the program ends.
    static const auto names = [] {
        std::array<std::string, kOrderNoteColumnCount> names;
        for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column)
            names[column] = orderNoteAttribute(static_cast<OrderNoteColumn>(column)).name;
        return names;
    }();
    // The column's underlying value is its index: SentAt is 4 and yields "sentat".
    return names[static_cast<std::size_t>(column)];
}
