/*
 * Brings a store file's tables up to the model inside one write transaction. For each entity it
 * reads the table's existing columns. A missing table is created with its indexes; otherwise the
 * model's attributes that the table lacks are added as columns, and the indexes are ensured. Any
 * failure returns early, and the transaction guard then rolls back everything done so far. Columns
 * the table has but the model lacks are left as they are.
 */
#include "platform/store/StoreSchema.h"

#include "platform/store/ManagedObjectModel.h"
#include "platform/store/SQLiteStatement.h"
#include "platform/store/SQLiteTransaction.h"
#include "platform/store/SQLiteValueCodec.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreIdentifiers.h"

#include <optional>
#include <vector>

namespace platform {

namespace {

// The table's column names; an empty list when there is no such table; nothing on failure.
std::optional<std::vector<std::string>> existingColumns(sqlite3* database, const std::string& table,
                                                        Error* error) {
    SQLiteStatement statement(database, "SELECT name FROM pragma_table_info(?)");
    if (!statement.ok() || !statement.bindAll({AttributeValue(table)})) {
        *error = statement.lastError("cannot read the columns of " + table);
        return std::nullopt;
    }
    std::vector<std::string> columns;
    for (;;) {
        switch (statement.step()) {
        case SQLiteStatement::Step::Row:
            // Each row describes one column, whose name is result column 0.
            columns.push_back(statement.columnText(0));
            continue;
        case SQLiteStatement::Step::Done:
            return columns;
        case SQLiteStatement::Step::Failed:
            *error = statement.lastError("cannot read the columns of " + table);
            return std::nullopt;
        }
    }
}

bool hasColumn(const std::vector<std::string>& columns, std::string_view name) {
    for (const auto& column : columns) {
        // Names compare without regard to ASCII case, so an existing column Title satisfies
        // attribute title and no second column is added.
        if (sameSQLName(column, name)) {
            return true;
        }
    }
    return false;
}

bool createTable(sqlite3* database, const EntityDescription& entity, Error* error) {
    // The identity column comes first, then each attribute in the entity's order with the type
    // sqlColumnType gives it.
    std::string sql = "CREATE TABLE " + quoteIdentifier(entity.name()) + " (" +
                      quoteIdentifier(kRowIdentityColumn) + " INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const auto& attribute : entity.attributes()) {
        sql += ", " + quoteIdentifier(attribute.name) + " " + sqlColumnType(attribute.type);
    }
    sql += ")";
    return executeSQL(database, sql, "cannot create the table of " + entity.name(), error);
}

bool addColumn(sqlite3* database, const EntityDescription& entity, const AttributeDescription& attribute,
               Error* error) {
    const std::string table = quoteIdentifier(entity.name());
    const std::string column = quoteIdentifier(attribute.name);
    const std::string what = "cannot add " + entity.name() + "." + attribute.name;
    // Adding a column gives every existing row NULL in it.
    if (!executeSQL(database,
                    "ALTER TABLE " + table + " ADD COLUMN " + column + " " + sqlColumnType(attribute.type),
                    what, error)) {
        return false;
    }
    // With a null default, the NULLs from the ALTER are already the right value.
    if (isNull(attribute.defaultValue)) {
        return true;
    }
    // The default is a value like any other: bound, never written into the ALTER statement.
    SQLiteStatement fill(database, "UPDATE " + table + " SET " + column + " = ?");
    if (!fill.ok() || !fill.bindAll({attribute.defaultValue}) || fill.step() != SQLiteStatement::Step::Done) {
        *error = fill.lastError(what);
        return false;
    }
    return true;
}

// The index of an indexed attribute, named after its table and column so that a file written before
// the attribute was indexed gets it at the next opening, and every later opening finds it there.
bool ensureIndex(sqlite3* database, const EntityDescription& entity, const AttributeDescription& attribute,
                 Error* error) {
    // For example, entity Note with attribute title gets index_Note_title; IF NOT EXISTS makes
    // each later opening a no-op.
    const std::string name = "index_" + entity.name() + "_" + attribute.name;
    return executeSQL(database,
                      "CREATE INDEX IF NOT EXISTS " + quoteIdentifier(name) + " ON " +
                          quoteIdentifier(entity.name()) + " (" + quoteIdentifier(attribute.name) + ")",
                      "cannot index " + entity.name() + "." + attribute.name, error);
}

bool ensureIndexes(sqlite3* database, const EntityDescription& entity, Error* error) {
    for (const auto& attribute : entity.attributes()) {
        if (attribute.indexed && !ensureIndex(database, entity, attribute, error)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool prepareStoreSchema(sqlite3* database, const ManagedObjectModel& model, Error* error) {
    // The helpers write errors through the pointer unconditionally, so a null error is redirected
    // to a local.
    Error ignored;
    Error* out = error != nullptr ? error : &ignored;
    SQLiteTransaction transaction(database);
    if (!transaction.begin(out)) {
        return false;
    }
    for (const auto& entity : model.entities()) {
        const auto columns = existingColumns(database, entity->name(), out);
        if (!columns) {
            return false;
        }
        if (columns->empty()) {
            if (!createTable(database, *entity, out) || !ensureIndexes(database, *entity, out)) {
                return false;
            }
            continue;
        }
        // A table without the identity column was not made by createTable and is refused rather
        // than altered.
        if (!hasColumn(*columns, kRowIdentityColumn)) {
            reportStoreError(out, StoreErrorCode::CannotOpenStore,
                             "table " + entity->name() + " was not made by this store");
            return false;
        }
        for (const auto& attribute : entity->attributes()) {
            if (!hasColumn(*columns, attribute.name) && !addColumn(database, *entity, attribute, out)) {
                return false;
            }
        }
        if (!ensureIndexes(database, *entity, out)) {
            return false;
        }
    }
    // A failed commit is rolled back at once by the guard; a successful one makes every table,
    // column and index change durable together.
    return transaction.commit(out);
}

} // namespace platform
