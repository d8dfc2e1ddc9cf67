#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A predicate written as an SQL expression over its entity's table, with its values apart.
struct PredicateSQL {
    std::string expression;
    std::vector<AttributeValue> parameters; // bound to ?1, ?2, ... in order
};

// Checks the predicate against the entity (every key names an attribute; beginsWith only on
// String attributes) and writes it as SQL. The text holds only quoted attribute names, the store's
// SQL functions, parentheses, AND, OR, NOT, "?" and the constants 0 and 1 (a comparison with NaN);
// every value, type code and option is a parameter. On failure: nothing, and `error` says which key is wrong.
std::optional<PredicateSQL> compilePredicate(const Predicate& predicate, const EntityDescription& entity,
                                             Error* error);

// The same checks alone, for fetches that judge only unsaved objects.
bool validatePredicate(const Predicate& predicate, const EntityDescription& entity, Error* error);

} // namespace platform
