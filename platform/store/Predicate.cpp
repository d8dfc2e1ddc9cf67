/*
 * Stores each predicate as a shared, immutable Node tree. The factories make leaves holding a key,
 * a value and options; the operators make inner nodes whose operands are copies of the given
 * predicates and share their nodes. evaluateWithObject walks that tree against an object's current
 * values, and the accessors expose the same nodes to code that writes them as SQL.
 */
#include "platform/store/Predicate.h"

#include "platform/store/ManagedObject.h"
#include "platform/store/StringPrefixMatcher.h"
#include "platform/store/ValueComparison.h"

namespace platform {

// One node shape serves every kind: leaves use key, value and options; And and Or hold exactly two
// operands and Not one, which evaluateWithObject indexes without checking.
struct Predicate::Node {
    Kind kind = Kind::Equals;
    std::string key;
    AttributeValue value;
    StringCompareOptions options = StringCompareOptions::None;
    std::vector<Predicate> operands;
};

Predicate::Predicate(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

Predicate Predicate::equals(std::string key, AttributeValue value) {
    return Predicate(std::make_shared<const Node>(
        Node{Kind::Equals, std::move(key), std::move(value), StringCompareOptions::None, {}}));
}

Predicate Predicate::notEquals(std::string key, AttributeValue value) {
    return Predicate(std::make_shared<const Node>(
        Node{Kind::NotEquals, std::move(key), std::move(value), StringCompareOptions::None, {}}));
}

// The prefix is stored as a string AttributeValue, so evaluateWithObject can read it back with
// std::get.
Predicate Predicate::beginsWith(std::string key, std::string prefix, StringCompareOptions options) {
    return Predicate(std::make_shared<const Node>(
        Node{Kind::BeginsWith, std::move(key), AttributeValue(std::move(prefix)), options, {}}));
}

Predicate operator&&(const Predicate& a, const Predicate& b) {
    // Inner nodes leave key empty and value NullValue; a && (b && c) shares the nodes of a and of
    // the inner predicate instead of copying their trees.
    return Predicate(std::make_shared<const Predicate::Node>(
        Predicate::Node{Predicate::Kind::And, {}, NullValue{}, StringCompareOptions::None, {a, b}}));
}

Predicate operator||(const Predicate& a, const Predicate& b) {
    return Predicate(std::make_shared<const Predicate::Node>(
        Predicate::Node{Predicate::Kind::Or, {}, NullValue{}, StringCompareOptions::None, {a, b}}));
}

Predicate operator!(const Predicate& a) {
    return Predicate(std::make_shared<const Predicate::Node>(
        Predicate::Node{Predicate::Kind::Not, {}, NullValue{}, StringCompareOptions::None, {a}}));
}

bool Predicate::evaluateWithObject(const ManagedObject& object) const {
    switch (node_->kind) {
    case Kind::Equals:
        return predicateValuesEqual(object.valueForKey(node_->key), node_->value);
    case Kind::NotEquals:
        return !predicateValuesEqual(object.valueForKey(node_->key), node_->value);
    // Only a value holding a string can match, so a number, a date or NullValue under the key
    // gives false.
    case Kind::BeginsWith: {
        const AttributeValue value = object.valueForKey(node_->key);
        const auto* text = std::get_if<std::string>(&value);
        return text != nullptr &&
               StringPrefixMatcher(std::get<std::string>(node_->value), node_->options).matches(*text);
    }
    case Kind::And:
        // The built-in && and || short-circuit, so the second operand is not evaluated once the
        // first decides.
        return node_->operands[0].evaluateWithObject(object) && node_->operands[1].evaluateWithObject(object);
    case Kind::Or:
        return node_->operands[0].evaluateWithObject(object) || node_->operands[1].evaluateWithObject(object);
    case Kind::Not:
        return !node_->operands[0].evaluateWithObject(object);
    }
    // Reached only for a kind outside the enum.
    return false;
}

Predicate::Kind Predicate::kind() const {
    return node_->kind;
}

const std::string& Predicate::key() const {
    return node_->key;
}

const AttributeValue& Predicate::value() const {
    return node_->value;
}

StringCompareOptions Predicate::options() const {
    return node_->options;
}

const std::vector<Predicate>& Predicate::operands() const {
    return node_->operands;
}

} // namespace platform
