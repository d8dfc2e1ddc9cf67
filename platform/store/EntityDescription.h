#pragma once

#include "platform/store/AttributeDescription.h"
#include "platform/store/Forward.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An entity of the model: its name (the table's), its ordered attributes (the columns') and the
// factory that makes the C++ object for one of its rows, so that an application can subclass
// ManagedObject with typed accessors. Names are checked when the entity joins a model
// (ManagedObjectModel::addEntity).
class EntityDescription {
public:
    // Makes an empty, unbound object; the context binds it to the entity and fills its values.
    using ObjectFactory = std::function<std::shared_ptr<ManagedObject>()>;

    // A factory that makes objects of the subclass T of ManagedObject.
    template <class T> static ObjectFactory factoryFor() {
        return [] { return std::make_shared<T>(); };
    }

    // Without a factory, rows become plain ManagedObject instances.
    EntityDescription(std::string name, std::vector<AttributeDescription> attributes,
                      ObjectFactory factory = {});

    const std::string& name() const { return name_; }
    const std::vector<AttributeDescription>& attributes() const { return attributes_; }

    // The position of the attribute named `key` (exact spelling), or nothing.
    std::optional<std::size_t> indexOfAttribute(std::string_view key) const;
    const AttributeDescription* attributeNamed(std::string_view key) const;

    // A new object from the factory; null when the factory gives none.
    std::shared_ptr<ManagedObject> makeObject() const;

private:
    std::string name_;
    std::vector<AttributeDescription> attributes_;
    ObjectFactory factory_;
};

} // namespace platform
