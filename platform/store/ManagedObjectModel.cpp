/*
 * Holds the model's entities in the order they were added and admits each only after its entity
 * name, attribute names and default values pass the checks below, so a rejected entity leaves the
 * list unchanged. Clashes are found with sameSQLName, but entityNamed matches names exactly.
 */
#include "platform/store/ManagedObjectModel.h"

#include "platform/store/StoreError.h"
#include "platform/store/StoreIdentifiers.h"

namespace platform {

namespace {

// The prefix is matched with sameSQLName, the same comparison used for clashes; the size test
// first means a name shorter than the prefix is simply not reserved.
bool startsWithSQLiteReservedPrefix(std::string_view name) {
    constexpr std::string_view reserved = "sqlite_";
    return name.size() >= reserved.size() && sameSQLName(name.substr(0, reserved.size()), reserved);
}

} // namespace

bool ManagedObjectModel::addEntity(EntityDescription entity, Error* error) {
    const std::string& name = entity.name();
    if (!isPlainIdentifier(name) || startsWithSQLiteReservedPrefix(name)) {
        reportStoreError(error, StoreErrorCode::InvalidModel,
                         "entity name is not a plain identifier: " + name);
        return false;
    }
    // A linear scan, so each add costs one comparison per entity already in the model.
    for (const auto& existing : entities_) {
        if (sameSQLName(existing->name(), name)) {
            reportStoreError(error, StoreErrorCode::InvalidModel, "entity defined twice: " + name);
            return false;
        }
    }
    const auto& attributes = entity.attributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const AttributeDescription& attribute = attributes[i];
        const std::string where = name + "." + attribute.name;
        if (!isPlainIdentifier(attribute.name) || sameSQLName(attribute.name, kRowIdentityColumn)) {
            reportStoreError(error, StoreErrorCode::InvalidModel,
                             "attribute name is not a plain identifier or is reserved: " + where);
            return false;
        }
        // Compares only with earlier attributes, so each clashing pair is caught once, at its
        // second member, and the error names that later one.
        for (std::size_t j = 0; j < i; ++j) {
            if (sameSQLName(attributes[j].name, attribute.name)) {
                reportStoreError(error, StoreErrorCode::InvalidModel, "attribute defined twice: " + where);
                return false;
            }
        }
        if (!attributeTypeAccepts(attribute.type, attribute.defaultValue)) {
            reportStoreError(error, StoreErrorCode::InvalidModel,
                             std::string("default value does not suit type ") +
                                 attributeTypeName(attribute.type) + ": " + where);
            return false;
        }
    }
    // Reached only when every check passed; the entity is moved into a shared const object, so the
    // model and any holder of entityNamed's result see one value that cannot change.
    entities_.push_back(std::make_shared<const EntityDescription>(std::move(entity)));
    return true;
}

std::shared_ptr<const EntityDescription> ManagedObjectModel::entityNamed(std::string_view name) const {
    for (const auto& entity : entities_) {
        if (entity->name() == name) {
            return entity;
        }
    }
    return nullptr;
}

} // namespace platform
