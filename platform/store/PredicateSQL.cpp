/*
 * Turns a Predicate tree into SQL text plus an ordered parameter list in one recursive walk,
 * appendPredicateSQL, which also checks each key against the entity. compilePredicate runs the
 * walk with an output and validatePredicate without one, so both apply the same checks and stop at
 * the first bad key, left to right. Each leaf becomes a call to one of the store's SQL functions
 * on the quoted column.
 */
#include "platform/store/PredicateSQL.h"

#include "platform/store/EntityDescription.h"
#include "platform/store/Predicate.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreIdentifiers.h"
#include "platform/store/StoreSQLFunctions.h"

#include <cmath>

namespace platform {

namespace {

// An attribute type travels to SQL as its enum's integer value.
AttributeValue typeCode(AttributeType type) {
    return static_cast<std::int64_t>(type);
}

// Only real numbers and dates can be NaN here; any other value gives false.
bool isNotANumber(const AttributeValue& value) {
    if (const auto* real = std::get_if<double>(&value)) {
        return std::isnan(*real);
    }
    if (const auto* date = std::get_if<Date>(&value)) {
        return std::isnan(date->secondsSince1970);
    }
    return false;
}

// Returns the attribute that the leaf's key names, or null with InvalidRequest when the entity has
// none or a beginsWith names a non-String attribute.
const AttributeDescription* checkedAttribute(const Predicate& predicate, const EntityDescription& entity,
                                             Error* error) {
    const AttributeDescription* attribute = entity.attributeNamed(predicate.key());
    if (attribute == nullptr) {
        reportStoreError(error, StoreErrorCode::InvalidRequest,
                         "predicate names no attribute of " + entity.name() + ": " + predicate.key());
        return nullptr;
    }
    if (predicate.kind() == Predicate::Kind::BeginsWith && attribute->type != AttributeType::String) {
        reportStoreError(error, StoreErrorCode::InvalidRequest,
                         "beginsWith needs a String attribute: " + entity.name() + "." + predicate.key());
        return nullptr;
    }
    return attribute;
}

// Appends the predicate to `out`; false when a key fails the checks.
bool appendPredicateSQL(const Predicate& predicate, const EntityDescription& entity, PredicateSQL* out,
                        Error* error) {
    switch (predicate.kind()) {
    case Predicate::Kind::Equals:
    case Predicate::Kind::NotEquals: {
        const AttributeDescription* attribute = checkedAttribute(predicate, entity, error);
        if (attribute == nullptr) {
            return false;
        }
        // Skipped when only validating; with a NaN the leaf becomes a constant and adds no
        // parameters, 1 for notEquals because it negates an equals that is false.
        if (out != nullptr && isNotANumber(predicate.value())) {
            // SQLite would bind a NaN as NULL; NaN equals nothing, so the answer is known here.
            out->expression += predicate.kind() == Predicate::Kind::NotEquals ? "1" : "0";
        } else if (out != nullptr) {
            const bool negated = predicate.kind() == Predicate::Kind::NotEquals;
            out->expression += negated ? "(NOT " : "(";
            // Three parameters follow, in order: the declared type's code, the value, and the code
            // attributeTypeOfValue gives for the value.
            out->expression +=
                std::string(kStoreEqualsFunction) + "(" + quoteIdentifier(attribute->name) + ", ?, ?, ?))";
            out->parameters.push_back(typeCode(attribute->type));
            out->parameters.push_back(predicate.value());
            out->parameters.push_back(typeCode(attributeTypeOfValue(predicate.value())));
        }
        return true;
    }
    case Predicate::Kind::BeginsWith: {
        const AttributeDescription* attribute = checkedAttribute(predicate, entity, error);
        if (attribute == nullptr) {
            return false;
        }
        if (out != nullptr) {
            out->expression +=
                std::string(kStoreBeginsWithFunction) + "(" + quoteIdentifier(attribute->name) + ", ?, ?)";
            out->parameters.push_back(predicate.value());
            // The options are placed as the std::int64_t alternative explicitly, so they bind as
            // an integer.
            out->parameters.emplace_back(std::in_place_type<std::int64_t>,
                                         static_cast<std::int64_t>(predicate.options()));
        }
        return true;
    }
    case Predicate::Kind::And:
    case Predicate::Kind::Or: {
        if (out != nullptr) {
            // Parameters are appended in text order, so ?1, ?2, ... stay aligned: equals(a) &&
            // beginsWith(b) gives (E AND B) with three, then two, parameters, five in all.
            out->expression += "(";
        }
        // A failure in the first operand returns at once, so the second is never checked and the
        // error names the first bad key.
        if (!appendPredicateSQL(predicate.operands()[0], entity, out, error)) {
            return false;
        }
        if (out != nullptr) {
            out->expression += predicate.kind() == Predicate::Kind::And ? " AND " : " OR ";
        }
        if (!appendPredicateSQL(predicate.operands()[1], entity, out, error)) {
            return false;
        }
        if (out != nullptr) {
            out->expression += ")";
        }
        return true;
    }
    case Predicate::Kind::Not: {
        if (out != nullptr) {
            out->expression += "(NOT ";
        }
        if (!appendPredicateSQL(predicate.operands()[0], entity, out, error)) {
            return false;
        }
        if (out != nullptr) {
            out->expression += ")";
        }
        return true;
    }
    }
    return false;
}

} // namespace

std::optional<PredicateSQL> compilePredicate(const Predicate& predicate, const EntityDescription& entity,
                                             Error* error) {
    PredicateSQL sql;
    // On failure the partly written sql is discarded.
    if (!appendPredicateSQL(predicate, entity, &sql, error)) {
        return std::nullopt;
    }
    return sql;
}

bool validatePredicate(const Predicate& predicate, const EntityDescription& entity, Error* error) {
    // A null output makes the walk check keys only, building no text or parameters.
    return appendPredicateSQL(predicate, entity, nullptr, error);
}

} // namespace platform
