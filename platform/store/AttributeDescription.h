#pragma once

#include "platform/store/AttributeValue.h"

#include <string>

namespace platform {

// One attribute of an entity. `defaultValue` is what a newly inserted object holds until it is set
// (and what rows saved before the attribute existed receive); NullValue means no default.
// `indexed` gives the column an index in the file, for attributes that fetches sort or page by.
struct AttributeDescription {
    std::string name;
    AttributeType type = AttributeType::String;
    AttributeValue defaultValue = NullValue{};
    bool indexed = false;
};

} // namespace platform
