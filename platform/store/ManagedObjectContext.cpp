#include "platform/store/ManagedObjectContext.h"

#include "platform/runloop/MainThread.h"
#include "platform/store/EntityDescription.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/ManagedObjectModel.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/store/PredicateSQL.h"
#include "platform/store/SQLiteStatement.h"
#include "platform/store/SQLiteTransaction.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreIdentifiers.h"
#include "platform/store/ValueComparison.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform {

namespace {

bool isOfEntity(const ManagedObject& object, const EntityDescription& entity) {
    return object.entity() != nullptr && object.entity()->name() == entity.name();
}

bool satisfies(const std::optional<Predicate>& predicate, const ManagedObject& object) {
    return !predicate || predicate->evaluateWithObject(object);
}

std::string selectStatement(const EntityDescription& entity, const std::string& where) {
    std::string sql = "SELECT " + quoteIdentifier(kRowIdentityColumn);
    for (const auto& attribute : entity.attributes()) {
        sql += ", " + quoteIdentifier(attribute.name);
    }
    sql += " FROM " + quoteIdentifier(entity.name());
    if (!where.empty()) {
        sql += " WHERE " + where;
    }
    return sql + " ORDER BY " + quoteIdentifier(kRowIdentityColumn);
}

std::string insertStatement(const EntityDescription& entity) {
    const auto& attributes = entity.attributes();
    if (attributes.empty()) {
        return "INSERT INTO " + quoteIdentifier(entity.name()) + " DEFAULT VALUES";
    }
    std::string columns;
    std::string placeholders;
    for (const auto& attribute : attributes) {
        columns += (columns.empty() ? "" : ", ") + quoteIdentifier(attribute.name);
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + quoteIdentifier(entity.name()) + " (" + columns + ") VALUES (" + placeholders +
           ")";
}

std::string updateStatement(const EntityDescription& entity) {
    std::string assignments;
    for (const auto& attribute : entity.attributes()) {
        assignments += (assignments.empty() ? "" : ", ") + quoteIdentifier(attribute.name) + " = ?";
    }
    return "UPDATE " + quoteIdentifier(entity.name()) + " SET " + assignments + " WHERE " +
           quoteIdentifier(kRowIdentityColumn) + " = ?";
}

std::string deleteStatement(const EntityDescription& entity) {
    return "DELETE FROM " + quoteIdentifier(entity.name()) + " WHERE " + quoteIdentifier(kRowIdentityColumn) +
           " = ?";
}

// Runs one write statement with its parameters; on failure `error` carries SQLite's message.
bool runWrite(sqlite3* database, const std::string& sql, const std::vector<AttributeValue>& parameters,
              const std::string& what, Error* error) {
    SQLiteStatement statement(database, sql);
    if (!statement.ok() || !statement.bindAll(parameters) ||
        statement.step() != SQLiteStatement::Step::Done) {
        *error = statement.lastError(what);
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<ManagedObjectContext>
ManagedObjectContext::create(std::shared_ptr<PersistentStoreCoordinator> coordinator) {
    assertMainThread("ManagedObjectContext::create");
    return std::make_shared<ManagedObjectContext>(ConstructionKey{}, std::move(coordinator));
}

ManagedObjectContext::ManagedObjectContext(ConstructionKey,
                                           std::shared_ptr<PersistentStoreCoordinator> coordinator)
    : coordinator_(std::move(coordinator)) {}

ManagedObjectContext::~ManagedObjectContext() {
    // Objects may outlive the context; they must not claim changes that nobody will save.
    for (const auto& object : insertedObjects_) {
        object->inserted_ = false;
    }
    for (const auto& object : deletedObjects_) {
        object->deleted_ = false;
    }
    for (const auto& object : touchedObjects_) {
        object->touched_ = false;
    }
}

std::shared_ptr<ManagedObject>
ManagedObjectContext::insertNewObjectForEntityForName(const std::string& entityName) {
    assertMainThread("ManagedObjectContext::insertNewObjectForEntityForName");
    if (coordinator_ == nullptr) {
        return nullptr;
    }
    auto entity = coordinator_->managedObjectModel()->entityNamed(entityName);
    if (entity == nullptr) {
        return nullptr;
    }
    auto object = entity->makeObject();
    if (object == nullptr || object->entity_ != nullptr) {
        return nullptr;
    }
    for (const auto& attribute : entity->attributes()) {
        object->values_.push_back(attribute.defaultValue);
    }
    object->entity_ = std::move(entity);
    object->context_ = weak_from_this();
    object->inserted_ = true;
    insertedObjects_.push_back(object);
    return object;
}

void ManagedObjectContext::deleteObject(const std::shared_ptr<ManagedObject>& object) {
    assertMainThread("ManagedObjectContext::deleteObject");
    if (object == nullptr || object->context_.lock().get() != this || object->deleted_) {
        return;
    }
    if (object->inserted_) {
        std::erase(insertedObjects_, object);
        object->inserted_ = false;
        object->context_.reset();
        return;
    }
    object->deleted_ = true;
    deletedObjects_.push_back(object);
}

std::vector<std::shared_ptr<ManagedObject>>
ManagedObjectContext::executeFetchRequest(const FetchRequest& request, Error* error) {
    assertMainThread("ManagedObjectContext::executeFetchRequest");
    auto matches = fetchMatches(request, error);
    return matches ? std::move(*matches) : std::vector<std::shared_ptr<ManagedObject>>();
}

std::size_t ManagedObjectContext::countForFetchRequest(const FetchRequest& request, Error* error) {
    assertMainThread("ManagedObjectContext::countForFetchRequest");
    const auto matches = fetchMatches(request, error);
    return matches ? matches->size() : 0;
}

std::optional<std::vector<std::shared_ptr<ManagedObject>>>
ManagedObjectContext::fetchMatches(const FetchRequest& request, Error* error) {
    std::vector<std::shared_ptr<ManagedObject>> results;
    if (coordinator_ == nullptr) {
        return results;
    }
    const auto entity = coordinator_->managedObjectModel()->entityNamed(request.entityName);
    if (entity == nullptr) {
        reportStoreError(error, StoreErrorCode::UnknownEntity, "no entity named " + request.entityName);
        return std::nullopt;
    }
    std::vector<std::pair<std::size_t, bool>> sortColumns; // attribute index, ascending
    for (const auto& descriptor : request.sortDescriptors) {
        const auto index = entity->indexOfAttribute(descriptor.key);
        if (!index) {
            reportStoreError(error, StoreErrorCode::InvalidRequest,
                             "sort key names no attribute of " + entity->name() + ": " + descriptor.key);
            return std::nullopt;
        }
        sortColumns.emplace_back(*index, descriptor.ascending);
    }
    if (request.predicate && !validatePredicate(*request.predicate, *entity, error)) {
        return std::nullopt;
    }

    // Saved rows, in row order; objects with unsaved changes are judged by their values instead.
    if (coordinator_->database() != nullptr && !fetchSavedRows(entity, request.predicate, results, error)) {
        return std::nullopt;
    }
    for (const auto& object : touchedObjects_) {
        if (isOfEntity(*object, *entity) && !object->deleted_ && object->isUpdated() &&
            satisfies(request.predicate, *object)) {
            results.push_back(object);
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
        return a->rowID_.value_or(0) < b->rowID_.value_or(0);
    });
    for (const auto& object : insertedObjects_) {
        if (isOfEntity(*object, *entity) && satisfies(request.predicate, *object)) {
            results.push_back(object);
        }
    }

    if (!sortColumns.empty()) {
        std::stable_sort(results.begin(), results.end(), [&sortColumns](const auto& a, const auto& b) {
            for (const auto& [index, ascending] : sortColumns) {
                const auto order = compareForSort(a->values_[index], b->values_[index]);
                if (order != 0) {
                    return ascending ? order < 0 : order > 0;
                }
            }
            return false;
        });
    }
    if (request.fetchLimit > 0 && results.size() > request.fetchLimit) {
        results.resize(request.fetchLimit);
    }
    return results;
}

bool ManagedObjectContext::fetchSavedRows(const std::shared_ptr<const EntityDescription>& entityDescription,
                                          const std::optional<Predicate>& predicate,
                                          std::vector<std::shared_ptr<ManagedObject>>& into, Error* error) {
    const EntityDescription& entity = *entityDescription;
    forgetExpiredRegistrations();
    std::optional<PredicateSQL> where;
    if (predicate) {
        where = compilePredicate(*predicate, entity, error);
        if (!where) {
            return false;
        }
    }
    sqlite3* database = coordinator_->database();
    SQLiteStatement statement(database, selectStatement(entity, where ? where->expression : std::string()));
    if (!statement.ok() || (where && !statement.bindAll(where->parameters))) {
        if (error != nullptr) {
            *error = statement.lastError("cannot fetch " + entity.name());
        }
        return false;
    }
    const auto& attributes = entity.attributes();
    for (;;) {
        const auto step = statement.step();
        if (step == SQLiteStatement::Step::Done) {
            return true;
        }
        if (step == SQLiteStatement::Step::Failed) {
            if (error != nullptr) {
                *error = statement.lastError("cannot fetch " + entity.name());
            }
            return false;
        }
        const std::int64_t rowID = statement.columnInt64(0);
        std::vector<AttributeValue> values;
        values.reserve(attributes.size());
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            values.push_back(statement.columnValue(static_cast<int>(i + 1), attributes[i].type));
        }
        auto& registration = registeredObjects_[RowKey{entity.name(), rowID}];
        auto object = registration.lock();
        if (object != nullptr) {
            if (object->deleted_ || object->isUpdated()) {
                continue;
            }
            // Unchanged here: take the file's values, which another context may have saved.
            object->values_ = values;
            object->savedValues_ = std::move(values);
        } else {
            object = entity.makeObject();
            if (object == nullptr || object->entity_ != nullptr) {
                reportStoreError(error, StoreErrorCode::InvalidModel,
                                 "the factory of " + entity.name() + " made no fresh object");
                return false;
            }
            object->entity_ = entityDescription;
            object->context_ = weak_from_this();
            object->rowID_ = rowID;
            object->values_ = values;
            object->savedValues_ = std::move(values);
            registration = object;
        }
        into.push_back(std::move(object));
    }
}

bool ManagedObjectContext::hasChanges() const {
    assertMainThread("ManagedObjectContext::hasChanges");
    return !insertedObjects_.empty() || !deletedObjects_.empty() || !touchedObjects_.empty();
}

bool ManagedObjectContext::save(Error* error) {
    assertMainThread("ManagedObjectContext::save");
    if (!hasChanges()) {
        return true;
    }
    sqlite3* database = coordinator_ != nullptr ? coordinator_->database() : nullptr;
    if (database == nullptr) {
        reportStoreError(error, StoreErrorCode::NoStore, "the context has no store to save to");
        return false;
    }
    std::vector<std::int64_t> insertedRowIDs;
    Error failure;
    {
        SQLiteTransaction transaction(database);
        if (!transaction.begin(&failure) || !writePendingChanges(insertedRowIDs, &failure) ||
            !transaction.commit(&failure)) {
            if (error != nullptr) {
                *error = failure;
            }
            return false;
        }
    }

    // Committed: the file now holds what the objects hold.
    for (const auto& object : deletedObjects_) {
        registeredObjects_.erase(RowKey{object->entity_->name(), object->rowID_.value_or(0)});
        object->deleted_ = false;
        object->context_.reset();
    }
    for (const auto& object : touchedObjects_) {
        object->savedValues_ = object->values_;
        object->touched_ = false;
    }
    for (std::size_t i = 0; i < insertedObjects_.size(); ++i) {
        const auto& object = insertedObjects_[i];
        object->rowID_ = insertedRowIDs[i];
        object->savedValues_ = object->values_;
        object->inserted_ = false;
        registeredObjects_[RowKey{object->entity_->name(), insertedRowIDs[i]}] = object;
    }
    deletedObjects_.clear();
    touchedObjects_.clear();
    insertedObjects_.clear();
    return true;
}

bool ManagedObjectContext::writePendingChanges(std::vector<std::int64_t>& insertedRowIDs, Error* error) {
    sqlite3* database = coordinator_->database();
    std::size_t rowsWritten = 0;
    const auto rowWritten = [&] {
        ++rowsWritten;
        if (saveStepHook_) {
            saveStepHook_(rowsWritten);
        }
    };
    for (const auto& object : deletedObjects_) {
        const auto& entity = *object->entity_;
        if (!runWrite(database, deleteStatement(entity), {object->rowID_.value_or(0)},
                      "cannot delete from " + entity.name(), error)) {
            return false;
        }
        rowWritten();
    }
    for (const auto& object : touchedObjects_) {
        if (object->deleted_ || !object->isUpdated()) {
            continue;
        }
        const auto& entity = *object->entity_;
        std::vector<AttributeValue> parameters = object->values_;
        parameters.emplace_back(object->rowID_.value_or(0));
        if (!runWrite(database, updateStatement(entity), parameters, "cannot update " + entity.name(),
                      error)) {
            return false;
        }
        rowWritten();
    }
    for (const auto& object : insertedObjects_) {
        const auto& entity = *object->entity_;
        if (!runWrite(database, insertStatement(entity), object->values_,
                      "cannot insert into " + entity.name(), error)) {
            return false;
        }
        insertedRowIDs.push_back(sqlite3_last_insert_rowid(database));
        rowWritten();
    }
    return true;
}

void ManagedObjectContext::rollback() {
    assertMainThread("ManagedObjectContext::rollback");
    for (const auto& object : insertedObjects_) {
        object->inserted_ = false;
        object->context_.reset();
    }
    for (const auto& object : touchedObjects_) {
        object->values_ = object->savedValues_;
        object->touched_ = false;
    }
    for (const auto& object : deletedObjects_) {
        object->values_ = object->savedValues_;
        object->deleted_ = false;
    }
    insertedObjects_.clear();
    touchedObjects_.clear();
    deletedObjects_.clear();
}

void ManagedObjectContext::setSaveStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook) {
    assertMainThread("ManagedObjectContext::setSaveStepHookForTesting");
    saveStepHook_ = std::move(hook);
}

void ManagedObjectContext::objectWasTouched(std::shared_ptr<ManagedObject> object) {
    object->touched_ = true;
    touchedObjects_.push_back(std::move(object));
}

void ManagedObjectContext::forgetExpiredRegistrations() {
    std::erase_if(registeredObjects_, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace platform
