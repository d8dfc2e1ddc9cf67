#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/Forward.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The statements that write one row of an entity. An insert takes the values of every attribute, in
// the entity's order. An update takes the values of `attributes` (indexes into the entity's
// attributes, in the order given; at least one), or of every attribute, then the row identity; the
// columns it is not given keep what the file holds. A deletion takes the row identity.
std::string insertStatement(const EntityDescription& entity);
std::string updateStatement(const EntityDescription& entity, std::span<const std::size_t> attributes);
std::string updateStatement(const EntityDescription& entity);
std::string deleteStatement(const EntityDescription& entity);

// Secure delete zeroes what a deletion frees in the store file, but the write-ahead log keeps the
// pages as they were before the deletion until it is written back, and even then its file keeps the
// old frames until it is overwritten. A transaction that deleted rows is therefore followed by this
// checkpoint, which copies the log into the file and truncates the log, so that no file of the store
// holds a deleted row. The store's other connection is idle meanwhile (the context waits for the
// background writer, which writes only while nothing else does), so nothing holds the checkpoint back;
// were it to fail, the deletion stays saved and the next one truncates the log.
void eraseLogOfDeletedRows(sqlite3* database);

// Runs one write statement with its parameters; on failure `error` carries SQLite's message.
bool runWrite(sqlite3* database, const std::string& sql, const std::vector<AttributeValue>& parameters,
              const std::string& what, Error* error);

} // namespace platform
