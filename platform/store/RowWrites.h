#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"

#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The statements that write one row of an entity: the values of every attribute, in the entity's
// order, then (update, delete) the row identity.
std::string insertStatement(const EntityDescription& entity);
std::string updateStatement(const EntityDescription& entity);
std::string deleteStatement(const EntityDescription& entity);

// Runs one write statement with its parameters; on failure `error` carries SQLite's message.
bool runWrite(sqlite3* database, const std::string& sql, const std::vector<AttributeValue>& parameters,
              const std::string& what, Error* error);

} // namespace platform
