#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One row of an entity, as an object. Objects are made by a context (insert or fetch) through the
// entity's factory and are shared through std::shared_ptr; within one context a row is always the
// same object. Applications subclass it with typed accessors built on the helpers below.
//
// The object holds its entity strongly and its context weakly: an object outlives neither its
// meaning nor keeps its context alive. Use on the main thread only.
class ManagedObject : public std::enable_shared_from_this<ManagedObject> {
public:
    ManagedObject();
    virtual ~ManagedObject();
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    // The entity it is a row of; null only for an object that no context has bound.
    const std::shared_ptr<const EntityDescription>& entity() const { return entity_; }

    // The context that tracks it; empty when the context is gone, after its deletion was saved, or
    // after its insertion was discarded (rollback, or deleted before it was saved).
    std::shared_ptr<ManagedObjectContext> managedObjectContext() const { return context_.lock(); }

    // Its row's identity in the file; nothing until the save that inserts it commits.
    std::optional<std::int64_t> rowID() const { return rowID_; }

    // The attribute's current value (including unsaved changes); NullValue for an unknown key.
    AttributeValue valueForKey(std::string_view key) const;

    // Sets the attribute, which the context then saves. A value that the attribute's type does not
    // accept (see attributeTypeAccepts), or an unknown key, is refused: nothing changes, the result
    // is false and `error` says why.
    bool setValueForKey(std::string_view key, AttributeValue value, Error* error = nullptr);

    // Typed readers. Absent values and values of another kind read as "", 0, false, 0.0, a zero
    // date and no bytes; numbers (integers, booleans, doubles) convert among themselves.
    std::string stringForKey(std::string_view key) const;
    std::int64_t int64ForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    Date dateForKey(std::string_view key) const;
    std::vector<std::uint8_t> dataForKey(std::string_view key) const;

    // Inserted and not yet saved.
    bool isInserted() const { return inserted_; }
    // A saved row with a value set since the last save, even to the value it already held (as a
    // fresh object replacing an equal one is still a change to save).
    bool isUpdated() const;
    // Deleted and not yet saved.
    bool isDeleted() const { return deleted_; }
    bool hasChanges() const { return isInserted() || isUpdated() || isDeleted(); }

private:
    friend class ManagedObjectContext;

    // The current value of the attribute, or null for an unknown key.
    const AttributeValue* storedValue(std::string_view key) const;

    std::shared_ptr<const EntityDescription> entity_;
    std::weak_ptr<ManagedObjectContext> context_;
    std::vector<AttributeValue> values_;      // one per attribute of the entity, in its order
    std::vector<AttributeValue> savedValues_; // as the file holds them (saved rows only)
    std::optional<std::int64_t> rowID_;
    bool inserted_ = false;
    bool deleted_ = false;
    bool touched_ = false; // a value was set since the last save; the context holds it strongly
};

} // namespace platform
