#pragma once

#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"
#include "platform/store/StringCompareOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A condition on the attributes of one entity, built from typed pieces (never parsed from text).
// A predicate is an immutable value; copies share their pieces.
//
// Every piece is two-valued: a comparison with an absent attribute is simply false (equals with
// NullValue is the way to ask for absence), and notEquals is exactly the negation of equals, so
// "type != 1" holds for a row whose type is absent. Equality follows predicateValuesEqual;
// beginsWith follows StringPrefixMatcher and holds only for string attributes that hold a string.
//
// A fetch checks the keys against the entity first (unknown key, beginsWith on a non-string
// attribute: the fetch fails with an error); then the same rules apply to saved rows (inside
// SQLite) and to unsaved objects (in memory).
class Predicate {
public:
    enum class Kind { Equals, NotEquals, BeginsWith, And, Or, Not };

    static Predicate equals(std::string key, AttributeValue value);
    static Predicate notEquals(std::string key, AttributeValue value);
    static Predicate beginsWith(std::string key, std::string prefix,
                                StringCompareOptions options = StringCompareOptions::None);

    friend Predicate operator&&(const Predicate& a, const Predicate& b);
    friend Predicate operator||(const Predicate& a, const Predicate& b);
    friend Predicate operator!(const Predicate& a);

    // Judges the object's current values; a key that the entity lacks reads as NullValue.
    bool evaluateWithObject(const ManagedObject& object) const;

    Kind kind() const;
    // Equals, NotEquals, BeginsWith: the attribute's name.
    const std::string& key() const;
    // Equals, NotEquals: the value compared with; BeginsWith: the prefix as a string.
    const AttributeValue& value() const;
    // BeginsWith only.
    StringCompareOptions options() const;
    // And, Or: two operands; Not: one.
    const std::vector<Predicate>& operands() const;

private:
    struct Node;
    explicit Predicate(std::shared_ptr<const Node> node);

    std::shared_ptr<const Node> node_;
};

} // namespace platform
