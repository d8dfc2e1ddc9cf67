#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/Forward.h"

#include <sqlite3.h>

namespace platform {

// Brings the file's tables in line with the model, in one transaction (all or nothing):
// - an entity without a table gets one: the row-identity column, then one column per attribute;
// - a table that lacks an attribute's column gets it added, and its existing rows receive the
//   attribute's default value (lightweight migration);
// - columns the model no longer has are left alone (and left NULL by new rows);
// - an indexed attribute's column gets its index when it has none, in new and old files alike
//   (an index whose attribute is no longer indexed stays).
// A table of the entity's name that lacks the row-identity column is refused. On failure returns
// false with `error` saying why.
bool prepareStoreSchema(sqlite3* database, const ManagedObjectModel& model, Error* error);

} // namespace platform
