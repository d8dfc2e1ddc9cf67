#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/EntityDescription.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// The set of entities a store holds. Build it completely, then hand it to a coordinator; it must
// not change afterwards (the coordinator made the tables from it).
class ManagedObjectModel {
public:
    // Adds an entity after checking it: entity and attribute names are plain identifiers
    // ([A-Za-z_][A-Za-z0-9_]*, the only text of the model that reaches SQL), unique without regard
    // to case (SQLite's names ignore case), entity names do not begin with "sqlite_", no attribute
    // is called "_pk" (the store's row-identity column), and each default value suits its type.
    // On failure nothing is added, the result is false and `error` says why.
    bool addEntity(EntityDescription entity, Error* error = nullptr);

    // The entity with exactly this name, or null.
    std::shared_ptr<const EntityDescription> entityNamed(std::string_view name) const;
    const std::vector<std::shared_ptr<const EntityDescription>>& entities() const { return entities_; }

private:
    std::vector<std::shared_ptr<const EntityDescription>> entities_;
};

} // namespace platform
