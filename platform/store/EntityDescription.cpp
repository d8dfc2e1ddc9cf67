/*
 * Defines how an entity finds its attributes by name and makes the object for one of its rows.
 */
#include "platform/store/EntityDescription.h"

#include "platform/store/ManagedObject.h"

namespace platform {

EntityDescription::EntityDescription(std::string name, std::vector<AttributeDescription> attributes,
                                     ObjectFactory factory)
    : name_(std::move(name)), attributes_(std::move(attributes)), factory_(std::move(factory)) {}

// A linear search by exact spelling; the first attribute with that name wins.
std::optional<std::size_t> EntityDescription::indexOfAttribute(std::string_view key) const {
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        if (attributes_[i].name == key) {
            return i;
        }
    }
    return std::nullopt;
}

const AttributeDescription* EntityDescription::attributeNamed(std::string_view key) const {
    const auto index = indexOfAttribute(key);
    return index ? &attributes_[*index] : nullptr;
}

// Without a factory the row becomes a plain ManagedObject; a factory that returns null passes that
// null on.
std::shared_ptr<ManagedObject> EntityDescription::makeObject() const {
    if (!factory_) {
        return std::make_shared<ManagedObject>();
    }
    return factory_();
}

} // namespace platform
