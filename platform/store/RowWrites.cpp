/*
 * Builds the SQL text for inserting, updating and deleting one entity's rows, with table and
 * column names quoted and every value a ? parameter, and runWrite executes such text. Callers bind
 * values in the order the statements list columns, with the row identity last for updates and
 * alone for deletes.
 */
#include "platform/store/RowWrites.h"

#include "platform/store/EntityDescription.h"
#include "platform/store/SQLiteStatement.h"
#include "platform/store/StoreIdentifiers.h"
#include "platform/store/StoreSyncCounts.h"

#include <sqlite3.h>

#include <numeric>

namespace platform {

std::string insertStatement(const EntityDescription& entity) {
    const auto& attributes = entity.attributes();
    // An entity with no attributes has no column list to name, so its row gets only defaults.
    if (attributes.empty()) {
        return "INSERT INTO " + quoteIdentifier(entity.name()) + " DEFAULT VALUES";
    }
    std::string columns;
    std::string placeholders;
    for (const auto& attribute : attributes) {
        // Columns follow the entity's attribute order, e.g. attributes a, b give (a, b) VALUES (?,
        // ?).
        columns += (columns.empty() ? "" : ", ") + quoteIdentifier(attribute.name);
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + quoteIdentifier(entity.name()) + " (" + columns + ") VALUES (" + placeholders +
           ")";
}

std::string updateStatement(const EntityDescription& entity, std::span<const std::size_t> attributes) {
    std::string assignments;
    for (const auto index : attributes) {
        assignments +=
            (assignments.empty() ? "" : ", ") + quoteIdentifier(entity.attributes().at(index).name) + " = ?";
    }
    return "UPDATE " + quoteIdentifier(entity.name()) + " SET " + assignments + " WHERE " +
           quoteIdentifier(kRowIdentityColumn) + " = ?";
}

std::string updateStatement(const EntityDescription& entity) {
    std::vector<std::size_t> every(entity.attributes().size());
    std::iota(every.begin(), every.end(), std::size_t{0});
    return updateStatement(entity, every);
}

std::string deleteStatement(const EntityDescription& entity) {
    return "DELETE FROM " + quoteIdentifier(entity.name()) + " WHERE " + quoteIdentifier(kRowIdentityColumn) +
           " = ?";
}

void eraseLogOfDeletedRows(sqlite3* database) {
    // A truncating checkpoint copies the log into the database and, when it completes, cuts the
    // log file to zero length, so deleted rows no longer linger there; its result is not checked.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    countStoreSync();
}

bool runWrite(sqlite3* database, const std::string& sql, const std::vector<AttributeValue>& parameters,
              const std::string& what, Error* error) {
    SQLiteStatement statement(database, sql);
    // Steps once and requires Done, so a statement that yields a row counts as a failure; error
    // must be non-null because it is written without a check.
    if (!statement.ok() || !statement.bindAll(parameters) ||
        statement.step() != SQLiteStatement::Step::Done) {
        *error = statement.lastError(what);
        return false;
    }
    return true;
}

} // namespace platform
