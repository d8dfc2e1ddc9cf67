/*
 * Reads and writes an object's attribute values by attribute name. The entity maps a name to its
 * position in values_. setValueForKey checks a value against the attribute's type before storing
 * it, and tells the context only on a saved row's first change. The typed readers convert numbers
 * among themselves and fall back to empty or zero for anything else.
 */
#include "platform/store/ManagedObject.h"

#include "platform/runloop/MainThread.h"
#include "platform/store/EntityDescription.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreError.h"

namespace platform {

ManagedObject::ManagedObject() = default;
ManagedObject::~ManagedObject() = default;

// Null for an unbound object, for an unknown key, or when values_ has not been filled up to that
// position.
const AttributeValue* ManagedObject::storedValue(std::string_view key) const {
    if (entity_ == nullptr) {
        return nullptr;
    }
    const auto index = entity_->indexOfAttribute(key);
    return index && *index < values_.size() ? &values_[*index] : nullptr;
}

AttributeValue ManagedObject::valueForKey(std::string_view key) const {
    const AttributeValue* value = storedValue(key);
    return value != nullptr ? *value : AttributeValue(NullValue{});
}

bool ManagedObject::setValueForKey(std::string_view key, AttributeValue value, Error* error) {
    const std::string entityName = entity_ != nullptr ? entity_->name() : std::string("(no entity)");
    const auto index = entity_ != nullptr ? entity_->indexOfAttribute(key) : std::nullopt;
    // Both failures are refused before anything changes: an unknown key, or no entity at all.
    if (!index || *index >= values_.size()) {
        reportStoreError(error, StoreErrorCode::InvalidValue,
                         "no attribute " + std::string(key) + " in " + entityName);
        return false;
    }
    const AttributeDescription& attribute = entity_->attributes()[*index];
    if (!attributeTypeAccepts(attribute.type, value)) {
        reportStoreError(error, StoreErrorCode::InvalidValue,
                         entityName + "." + attribute.name + " takes " + attributeTypeName(attribute.type) +
                             " values; the value given is refused");
        return false;
    }
    // Only an object tracked by a live context must be set on the main thread; an unbound or
    // detached object is not checked.
    const auto context = context_.lock();
    if (context != nullptr) {
        assertMainThread("ManagedObject::setValueForKey");
    }
    values_[*index] = std::move(value);
    // An insert is saved whole, and a touched object is already listed, so the context hears only
    // of a saved row's first change.
    if (context != nullptr && !inserted_ && !touched_) {
        context->objectWasTouched(shared_from_this());
    }
    return true;
}

std::string ManagedObject::stringForKey(std::string_view key) const {
    const AttributeValue* value = storedValue(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string();
}

std::int64_t ManagedObject::int64ForKey(std::string_view key) const {
    // A static NullValue lets a missing value bind to the same reference as a stored one.
    static const AttributeValue absent = NullValue{};
    const AttributeValue* found = storedValue(key);
    const AttributeValue& value = found != nullptr ? *found : absent;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* boolean = std::get_if<bool>(&value)) {
        return *boolean ? 1 : 0;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        // Out-of-range doubles would be undefined to convert; they read as 0 like other misfits.
        if (*real >= -9223372036854775808.0 && *real < 9223372036854775808.0) {
            return static_cast<std::int64_t>(*real);
        }
    }
    return 0;
}

bool ManagedObject::boolForKey(std::string_view key) const {
    static const AttributeValue absent = NullValue{};
    const AttributeValue* found = storedValue(key);
    const AttributeValue& value = found != nullptr ? *found : absent;
    if (const auto* boolean = std::get_if<bool>(&value)) {
        return *boolean;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer != 0;
    }
    // Any nonzero double reads as true, NaN included, since NaN compares unequal to 0.
    if (const auto* real = std::get_if<double>(&value)) {
        return *real != 0;
    }
    return false;
}

double ManagedObject::doubleForKey(std::string_view key) const {
    static const AttributeValue absent = NullValue{};
    const AttributeValue* found = storedValue(key);
    const AttributeValue& value = found != nullptr ? *found : absent;
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    // Integers past 2^53 round to the nearest double: 9007199254740993 reads as 9007199254740992.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    if (const auto* boolean = std::get_if<bool>(&value)) {
        return *boolean ? 1 : 0;
    }
    return 0;
}

Date ManagedObject::dateForKey(std::string_view key) const {
    const AttributeValue* value = storedValue(key);
    const auto* date = value != nullptr ? std::get_if<Date>(value) : nullptr;
    return date != nullptr ? *date : Date{};
}

std::vector<std::uint8_t> ManagedObject::dataForKey(std::string_view key) const {
    const AttributeValue* value = storedValue(key);
    const auto* bytes = value != nullptr ? std::get_if<std::vector<std::uint8_t>>(value) : nullptr;
    return bytes != nullptr ? *bytes : std::vector<std::uint8_t>();
}

// False once the context is gone, so an object that outlives its context claims no update.
bool ManagedObject::isUpdated() const {
    return touched_ && !inserted_ && !context_.expired();
}

} // namespace platform
