/*
 * Tracks, on the main thread, the objects of one store that are inserted, changed or deleted, and
 * turns fetches, counts and saves into SQL on the coordinator's connection. Each read first waits
 * for the background writer. It then asks the file for saved rows while leaving out those this
 * context has changed or deleted, and merges the unsaved matches into the order in memory. A save
 * writes deletes, updates and inserts in one transaction, and only after the commit updates the
 * objects' flags and the registry that keeps one object per row. Background saves detach or update
 * the affected objects and hand their rows to the coordinator's writer.
 */
#include "platform/store/ManagedObjectContext.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/MainThread.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/EntityDescription.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/ManagedObjectModel.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/store/PredicateSQL.h"
#include "platform/store/RowWrites.h"
#include "platform/store/SQLiteStatement.h"
#include "platform/store/SQLiteTransaction.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreIdentifiers.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/store/ValueComparison.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Entities are compared by name, so an object counts even when its entity is a different
// EntityDescription instance with the same name.
bool isOfEntity(const ManagedObject& object, const EntityDescription& entity) {
    return object.entity() != nullptr && object.entity()->name() == entity.name();
}

// No predicate matches every object.
bool satisfies(const std::optional<Predicate>& predicate, const ManagedObject& object) {
    return !predicate || predicate->evaluateWithObject(object);
}

// SQLite reads LIMIT and OFFSET as signed 64-bit numbers; larger counts mean "no bound" anyway.
std::string sqlCount(std::size_t count) {
    // With a 64-bit size_t, a count of SIZE_MAX becomes 9223372036854775807, while 25 stays 25.
    constexpr auto largest = static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max());
    return std::to_string(std::min(count, largest));
}

// Clamps at the largest size_t instead of wrapping: an offset of SIZE_MAX - 2 with a limit of 5
// gives SIZE_MAX, which sqlCount then clamps again.
std::size_t saturatingSum(std::size_t a, std::size_t b) {
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

// Gives an update the attributes a change names and their values, the last value given for an
// attribute winning; false with `error` for an attribute the entity lacks or a value it does not take.
bool takeChangedValues(const EntityDescription& entity,
                       const std::vector<std::pair<std::string, AttributeValue>>& values,
                       BackgroundStoreWriter::RowWrite& update, Error* error) {
    // Example: the pairs (name, "a"), (age, 3), (name, "b") leave attributes [index of name, index
    // of age] and values ["b", 3]. On a refused key the update may already hold earlier pairs, and
    // the caller returns without using it.
    for (const auto& [key, value] : values) {
        const auto index = entity.indexOfAttribute(key);
        if (!index || !attributeTypeAccepts(entity.attributes()[*index].type, value)) {
            reportStoreError(error, StoreErrorCode::InvalidValue,
                             entity.name() + " refuses the value given for " + key);
            return false;
        }
        // A repeated attribute overwrites its own slot, so attributes and values stay parallel and
        // each index appears at most once.
        const auto same = std::find(update.attributes.begin(), update.attributes.end(), *index);
        if (same != update.attributes.end()) {
            update.values[static_cast<std::size_t>(same - update.attributes.begin())] = value;
            continue;
        }
        update.attributes.push_back(*index);
        update.values.push_back(value);
    }
    return true;
}

} // namespace

// The private ConstructionKey makes this the only way to build a context. It also makes the
// context always live in a shared_ptr, which the weak_from_this calls in inserts and fetches need.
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
    // Returns null when there is no coordinator, no entity of that name, or the factory gives no
    // object or one already bound to an entity; nothing is tracked in those cases.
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
    // One default per attribute, in the entity's order, so values_ has exactly as many entries as
    // the entity has attributes; the insert statement's parameters follow that order.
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
    // Ignores null, objects tracked by another context or by none, and objects already marked
    // deleted, so a second call adds no duplicate.
    if (object == nullptr || object->context_.lock().get() != this || object->deleted_) {
        return;
    }
    // An unsaved insert has no row in the file, so it is simply forgotten and detached, and the
    // save writes nothing for it.
    if (object->inserted_) {
        std::erase(insertedObjects_, object);
        object->inserted_ = false;
        object->context_.reset();
        return;
    }
    // A saved row stays registered and keeps its values until save deletes it or rollback clears
    // the mark.
    object->deleted_ = true;
    deletedObjects_.push_back(object);
}

// Everything a fetch or count needs, worked out once by planFetch: the SQL conditions for the
// file's rows and the unsaved objects that must be merged in.
struct ManagedObjectContext::FetchPlan {
    std::shared_ptr<const EntityDescription> entity;
    std::vector<std::pair<std::size_t, bool>> sortColumns; // attribute index, ascending
    std::optional<PredicateSQL> where;
    // The object the order starts after, and the condition on the file's rows that follow it.
    std::shared_ptr<const ManagedObject> anchor;
    std::optional<PredicateSQL> after;
    // Saved rows that this context has changed or deleted: the file's copy of them does not count.
    std::vector<std::int64_t> changedRowIDs;
    // The unsaved objects that match: changed saved rows (by their current values), then inserts in
    // the order they were made.
    std::vector<std::shared_ptr<ManagedObject>> changedMatches;
    std::vector<std::shared_ptr<ManagedObject>> insertedMatches;

    bool hasUnsavedMatches() const { return !changedMatches.empty() || !insertedMatches.empty(); }

    // The conditions on the file's rows: the predicate, none of the changed rows, and after the
    // anchor; their values go to parameters() in the same order.
    std::string savedRowsCondition() const {
        // Let id stand for the row identity column. A predicate a = ?, changed rows 4 and 7 and an
        // anchor give WHERE (a = ?) AND id NOT IN (4, 7) AND (after). The identities are written
        // as literals, so only the predicate's and the anchor's parameters need binding. With no
        // condition at all the result is empty.
        std::string sql = where ? "(" + where->expression + ")" : std::string();
        if (!changedRowIDs.empty()) {
            sql += (sql.empty() ? "" : " AND ") + quoteIdentifier(kRowIdentityColumn) + " NOT IN (";
            for (std::size_t i = 0; i < changedRowIDs.size(); ++i) {
                sql += (i == 0 ? "" : ", ") + std::to_string(changedRowIDs[i]);
            }
            sql += ")";
        }
        if (after) {
            sql += (sql.empty() ? "(" : " AND (") + after->expression + ")";
        }
        return sql.empty() ? sql : " WHERE " + sql;
    }

    std::vector<AttributeValue> parameters() const {
        std::vector<AttributeValue> values;
        // The predicate's parameters come first, then the anchor's, which is the order their
        // placeholders appear in savedRowsCondition.
        for (const auto* part : {&where, &after}) {
            if (*part) {
                values.insert(values.end(), (*part)->parameters.begin(), (*part)->parameters.end());
            }
        }
        return values;
    }

    // Rows that come after the anchor in the fetch order, in SQL: for some sort column, the same
    // values as the anchor in the columns before it and a later one in it; or the same values in
    // all of them and a later row identity. SQLite orders NULL first, so it is the last value of a
    // descending column.
    PredicateSQL afterAnchorSQL() const {
        // Example: sort by a ascending, then b descending, after an anchor with a = 5, b = NULL
        // and row identity 9. This gives (a > ?) OR (a = ? AND b IS NULL AND id > ?) with
        // parameters 5, 5, 9. Column b adds no term of its own, since nothing follows NULL in a
        // descending column.
        PredicateSQL sql;
        std::string same;
        std::vector<AttributeValue> sameValues;
        const auto addTerm = [&](const std::string& later, const std::optional<AttributeValue>& value) {
            sql.expression += (sql.expression.empty() ? "(" : " OR (") + same + later + ")";
            sql.parameters.insert(sql.parameters.end(), sameValues.begin(), sameValues.end());
            if (value) {
                sql.parameters.push_back(*value);
            }
        };
        for (const auto& [index, ascending] : sortColumns) {
            const std::string column = quoteIdentifier(entity->attributes()[index].name);
            const AttributeValue& value = anchor->values_[index];
            // For a NULL anchor value, every non-NULL value comes later when ascending, and none
            // does when descending. Either way, later columns compare only among rows that are
            // also NULL here.
            if (std::holds_alternative<NullValue>(value)) {
                if (ascending) {
                    addTerm(column + " IS NOT NULL", std::nullopt);
                }
                same += column + " IS NULL AND ";
                continue;
            }
            // A descending column puts NULL last, so NULL rows come after any non-NULL anchor
            // value.
            addTerm(ascending ? column + " > ?" : "(" + column + " < ? OR " + column + " IS NULL)", value);
            same += column + " = ? AND ";
            sameValues.push_back(value);
        }
        // The final tie-breaker on row identity; planFetch accepts only an anchor that has one.
        addTerm(quoteIdentifier(kRowIdentityColumn) + " > ?", AttributeValue(anchor->rowID_.value_or(0)));
        return sql;
    }

    // Whether an unsaved match comes after the anchor: later in a sort column, or tied and later in
    // the order of insertion (inserts come after every saved row).
    bool comesAfterAnchor(const ManagedObject& object) const {
        // Without fetchAfter, every unsaved match counts.
        if (!anchor) {
            return true;
        }
        for (const auto& [index, ascending] : sortColumns) {
            const auto order = compareForSort(object.values_[index], anchor->values_[index]);
            if (order != 0) {
                return ascending ? order > 0 : order < 0;
            }
        }
        // When tied on every sort column, an insert has no row identity and so follows the anchor;
        // a changed saved row follows only if its identity is larger.
        return !object.rowID_ || *object.rowID_ > anchor->rowID_.value_or(0);
    }

    // The fetch order in SQL. For every value the store writes, SQLite orders a column as
    // compareForSort orders its attribute (NULL first, numbers by value, text and blobs bytewise);
    // the row identity breaks ties as the order of insertion does in memory.
    std::string orderClause() const {
        // Example: a ascending and b descending give ORDER BY a, b DESC, id. With no sort
        // descriptors, rows come by identity alone.
        std::string sql = " ORDER BY ";
        for (const auto& [index, ascending] : sortColumns) {
            sql += quoteIdentifier(entity->attributes()[index].name) + (ascending ? ", " : " DESC, ");
        }
        return sql + quoteIdentifier(kRowIdentityColumn);
    }

    // Unsaved matches first in the order of the rows they stand for, then inserts, then the sort.
    void sortInMemory(std::vector<std::shared_ptr<ManagedObject>>& objects) const {
        // First sorting by row identity merges the changed matches into the fetched rows. The
        // stable sort below then keeps identity as the tie order, with inserts after every saved
        // row in the order they were made.
        std::stable_sort(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
            return a->rowID_.value_or(0) < b->rowID_.value_or(0);
        });
        objects.insert(objects.end(), insertedMatches.begin(), insertedMatches.end());
        // With no sort descriptors the result is identity order, then inserts, which matches the
        // file's own order.
        if (sortColumns.empty()) {
            return;
        }
        std::stable_sort(objects.begin(), objects.end(), [this](const auto& a, const auto& b) {
            for (const auto& [index, ascending] : sortColumns) {
                const auto order = compareForSort(a->values_[index], b->values_[index]);
                if (order != 0) {
                    return ascending ? order < 0 : order > 0;
                }
            }
            return false;
        });
    }
};

// Returns an empty list with `error` set when the test hook refuses, planning fails or the file
// read fails. Without a coordinator it returns an empty list and leaves `error` alone.
std::vector<std::shared_ptr<ManagedObject>>
ManagedObjectContext::executeFetchRequest(const FetchRequest& request, Error* error) {
    assertMainThread("ManagedObjectContext::executeFetchRequest");
    std::vector<std::shared_ptr<ManagedObject>> results;
    if (coordinator_ == nullptr) {
        return results;
    }
    // A test hook may refuse the fetch with its own error before anything is read.
    if (fetchHook_) {
        if (auto refused = fetchHook_(request)) {
            if (error != nullptr) {
                *error = std::move(*refused);
            }
            return results;
        }
    }
    const auto plan = planFetch(request, error);
    if (!plan) {
        return results;
    }
    // Rows handed to the background writer before this fetch are settled before the file is read,
    // so they show up in its answer.
    coordinator_->waitForBackgroundWrites();
    // With no open file, only unsaved objects can match.
    const bool hasFile = coordinator_->database() != nullptr;
    if (!plan->hasUnsavedMatches()) {
        // The file alone holds the answer: it sorts, skips and stops.
        if (hasFile && !fetchSavedRows(*plan, request.fetchOffset, request.fetchLimit, results, error)) {
            // A failed read may already have appended some rows; none of them are returned.
            results.clear();
        }
        return results;
    }
    // Unsaved matches may land anywhere in the order: take the saved rows up to the window's end,
    // place the unsaved ones among them, then cut the window.
    const std::size_t end =
        request.fetchLimit == 0 ? 0 : saturatingSum(request.fetchOffset, request.fetchLimit);
    // Example: offset 10 and limit 5 read the first 15 saved rows. Unsaved matches can only push
    // saved rows later, so no saved row past the 15th can land in the window. A limit of 0 gives
    // end 0, which reads every saved row.
    if (hasFile && !fetchSavedRows(*plan, 0, end, results, error)) {
        return {};
    }
    results.insert(results.end(), plan->changedMatches.begin(), plan->changedMatches.end());
    plan->sortInMemory(results);
    // Cuts the window; with fewer results than the offset, the list ends up empty.
    results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(request.fetchOffset, results.size())));
    if (request.fetchLimit > 0 && results.size() > request.fetchLimit) {
        results.resize(request.fetchLimit);
    }
    return results;
}

// Counts without reading rows: the unsaved matches plus the file's rows that pass the same
// conditions, then the window applies. Example: 3 unsaved and 20 saved matches with offset 10 and
// limit 5 give 23, then 13, then 5.
std::size_t ManagedObjectContext::countForFetchRequest(const FetchRequest& request, Error* error) {
    assertMainThread("ManagedObjectContext::countForFetchRequest");
    if (coordinator_ == nullptr) {
        return 0;
    }
    const auto plan = planFetch(request, error);
    if (!plan) {
        return 0;
    }
    std::size_t count = plan->changedMatches.size() + plan->insertedMatches.size();
    coordinator_->waitForBackgroundWrites();
    if (coordinator_->database() != nullptr) {
        const auto saved = countSavedRows(*plan, error);
        // A failed count returns 0; only `error` tells it apart from an empty result.
        if (!saved) {
            return 0;
        }
        count += *saved;
    }
    count = count > request.fetchOffset ? count - request.fetchOffset : 0;
    return request.fetchLimit > 0 ? std::min(count, request.fetchLimit) : count;
}

// Fails with `error` for an unknown entity, a sort key that names no attribute, a predicate that
// does not compile, or an anchor that is not a saved object of the entity.
std::optional<ManagedObjectContext::FetchPlan> ManagedObjectContext::planFetch(const FetchRequest& request,
                                                                               Error* error) {
    FetchPlan plan;
    plan.entity = coordinator_->managedObjectModel()->entityNamed(request.entityName);
    if (plan.entity == nullptr) {
        reportStoreError(error, StoreErrorCode::UnknownEntity, "no entity named " + request.entityName);
        return std::nullopt;
    }
    const EntityDescription& entity = *plan.entity;
    for (const auto& descriptor : request.sortDescriptors) {
        const auto index = entity.indexOfAttribute(descriptor.key);
        if (!index) {
            reportStoreError(error, StoreErrorCode::InvalidRequest,
                             "sort key names no attribute of " + entity.name() + ": " + descriptor.key);
            return std::nullopt;
        }
        plan.sortColumns.emplace_back(*index, descriptor.ascending);
    }
    if (request.predicate) {
        plan.where = compilePredicate(*request.predicate, entity, error);
        if (!plan.where) {
            return std::nullopt;
        }
    }
    if (request.fetchAfter) {
        // The anchor must be a saved object of this entity, because afterAnchorSQL needs its row
        // identity and its value in each sort column.
        if (!isOfEntity(*request.fetchAfter, entity) || !request.fetchAfter->rowID_) {
            reportStoreError(error, StoreErrorCode::InvalidRequest,
                             "a fetch of " + entity.name() + " can start only after a saved " +
                                 entity.name());
            return std::nullopt;
        }
        plan.anchor = request.fetchAfter;
        plan.after = plan.afterAnchorSQL();
    }
    // Every changed saved row of the entity is left out of the file's answer, whether it matches
    // or not, because its file copy is stale. Only the rows that are still updated, match now and
    // come after the anchor are returned from memory.
    for (const auto& object : touchedObjects_) {
        if (!isOfEntity(*object, entity)) {
            continue;
        }
        plan.changedRowIDs.push_back(object->rowID_.value_or(0));
        if (!object->deleted_ && object->isUpdated() && satisfies(request.predicate, *object) &&
            plan.comesAfterAnchor(*object)) {
            plan.changedMatches.push_back(object);
        }
    }
    // Deleted rows are left out and never matched, so they vanish from fetches before the save
    // lands.
    for (const auto& object : deletedObjects_) {
        if (isOfEntity(*object, entity)) {
            plan.changedRowIDs.push_back(object->rowID_.value_or(0));
        }
    }
    // Inserts are checked against the predicate in memory and keep the order they were made in.
    for (const auto& object : insertedObjects_) {
        if (isOfEntity(*object, entity) && satisfies(request.predicate, *object) &&
            plan.comesAfterAnchor(*object)) {
            plan.insertedMatches.push_back(object);
        }
    }
    return plan;
}

// Appends to `into` rather than replacing it. Column 0 is the row identity and column i + 1 is
// attribute i.
bool ManagedObjectContext::fetchSavedRows(const FetchPlan& plan, std::size_t offset, std::size_t limit,
                                          std::vector<std::shared_ptr<ManagedObject>>& into, Error* error) {
    const EntityDescription& entity = *plan.entity;
    // Drops registry entries whose objects are gone, so the map does not keep every row ever
    // fetched.
    forgetExpiredRegistrations();
    std::string sql = "SELECT " + quoteIdentifier(kRowIdentityColumn);
    for (const auto& attribute : entity.attributes()) {
        sql += ", " + quoteIdentifier(attribute.name);
    }
    sql += " FROM " + quoteIdentifier(entity.name()) + plan.savedRowsCondition() + plan.orderClause();
    countStoreRead();
    // SQLite needs a LIMIT before an OFFSET, and a negative LIMIT means no bound: offset 3 with no
    // limit gives LIMIT -1 OFFSET 3.
    if (limit > 0 || offset > 0) {
        sql += " LIMIT " + (limit > 0 ? sqlCount(limit) : std::string("-1")) + " OFFSET " + sqlCount(offset);
    }
    SQLiteStatement statement(coordinator_->database(), sql);
    if (!statement.ok() || !statement.bindAll(plan.parameters())) {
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
        // Keeps one object per row within the context: a live registered object is reused instead
        // of making a second one.
        auto& registration = registeredObjects_[RowKey{entity.name(), rowID}];
        auto object = registration.lock();
        if (object != nullptr) {
            // Unchanged here (changed rows were left to memory): take the file's values, which
            // another context may have saved.
            object->values_ = values;
            object->savedValues_ = std::move(values);
        } else {
            object = entity.makeObject();
            // Applies the same check as insertNewObjectForEntityForName: the factory must return
            // an object not yet bound to any entity.
            if (object == nullptr || object->entity_ != nullptr) {
                reportStoreError(error, StoreErrorCode::InvalidModel,
                                 "the factory of " + entity.name() + " made no fresh object");
                return false;
            }
            object->entity_ = plan.entity;
            object->context_ = weak_from_this();
            object->rowID_ = rowID;
            object->values_ = values;
            object->savedValues_ = std::move(values);
            registration = object;
        }
        into.push_back(std::move(object));
    }
}

// Uses the same conditions as fetchSavedRows, without order or window. Returns nothing with
// `error` set when preparing, binding or the step fails to yield a row.
std::optional<std::size_t> ManagedObjectContext::countSavedRows(const FetchPlan& plan, Error* error) {
    const std::string what = "cannot count " + plan.entity->name();
    countStoreRead();
    SQLiteStatement statement(coordinator_->database(), "SELECT COUNT(*) FROM " +
                                                            quoteIdentifier(plan.entity->name()) +
                                                            plan.savedRowsCondition());
    if (!statement.ok() || !statement.bindAll(plan.parameters()) ||
        statement.step() != SQLiteStatement::Step::Row) {
        if (error != nullptr) {
            *error = statement.lastError(what);
        }
        return std::nullopt;
    }
    return static_cast<std::size_t>(statement.columnInt64(0));
}

bool ManagedObjectContext::hasChanges() const {
    assertMainThread("ManagedObjectContext::hasChanges");
    return !insertedObjects_.empty() || !deletedObjects_.empty() || !touchedObjects_.empty();
}

bool ManagedObjectContext::save(Error* error) {
    assertMainThread("ManagedObjectContext::save");
    // With nothing changed, returns true without touching the file, even when there is no store.
    if (!hasChanges()) {
        return true;
    }
    // No coordinator and no open file both end in NoStore.
    sqlite3* database = coordinator_ != nullptr ? coordinator_->database() : nullptr;
    if (database == nullptr) {
        reportStoreError(error, StoreErrorCode::NoStore, "the context has no store to save to");
        return false;
    }
    // Rows handed to the background writer come first, and its connection is idle while this one
    // writes.
    coordinator_->waitForBackgroundWrites();
    // writePendingChanges fills this in the order of insertedObjects_, so index i holds the
    // identity of insert i.
    std::vector<std::int64_t> insertedRowIDs;
    Error failure;
    {
        // Any failure returns before the objects change, so their flags and lists still describe
        // what is unsaved, and the save can be tried again or rolled back.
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
    if (!deletedObjects_.empty()) {
        // Runs only after the commit, and only when the save deleted something.
        eraseLogOfDeletedRows(database);
    }
    // Deleted objects leave the registry and their context, so a later fetch cannot hand them out
    // for a row that no longer exists.
    for (const auto& object : deletedObjects_) {
        registeredObjects_.erase(RowKey{object->entity_->name(), object->rowID_.value_or(0)});
        object->deleted_ = false;
        object->context_.reset();
    }
    for (const auto& object : touchedObjects_) {
        object->savedValues_ = object->values_;
        object->touched_ = false;
    }
    // Insert i gets identity i; registering it makes later fetches of that row return this same
    // object.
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
    // Posted last, once every object shows its saved state.
    NotificationCenter::defaultCenter().postNotification({ManagedObjectContextDidSaveNotification, this, {}});
    return true;
}

// Writes deletes, then updates, then inserts, inside the caller's transaction; the first row that
// fails stops it with `error` and false. saveStepHook_ hears the running count after each row, for
// example 1, 2, 3 for one delete and two inserts.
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
        // A touched object that has since been deleted, or no longer counts as updated, has
        // nothing to update.
        if (object->deleted_ || !object->isUpdated()) {
            continue;
        }
        const auto& entity = *object->entity_;
        // All of the object's values in attribute order, with the row identity appended last.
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
        // Read right after each insert, before the next statement on the connection could change
        // it.
        insertedRowIDs.push_back(sqlite3_last_insert_rowid(database));
        rowWritten();
    }
    return true;
}

bool ManagedObjectContext::saveInsertInBackground(const std::shared_ptr<ManagedObject>& object,
                                                  std::function<void(const Error* failure)> done,
                                                  Error* error) {
    assertMainThread("ManagedObjectContext::saveInsertInBackground");
    // Only an unsaved insert of this context may go; anything else gives false with `error` set.
    if (object == nullptr || !object->inserted_ || object->context_.lock().get() != this) {
        reportStoreError(error, StoreErrorCode::InvalidRequest,
                         "only an unsaved insert can be written in the background");
        return false;
    }
    auto* writer = coordinator_ != nullptr ? coordinator_->backgroundWriter(error) : nullptr;
    if (writer == nullptr) {
        // When a coordinator exists but gives no writer, `error` is left to backgroundWriter.
        if (coordinator_ == nullptr) {
            reportStoreError(error, StoreErrorCode::NoStore, "the context has no store to save to");
        }
        return false;
    }
    // The object leaves the context before the hand-over: it is no longer an insert, is never
    // registered, and never gets a row identity, even after the writer commits. Only `done` tells
    // what became of it.
    std::erase(insertedObjects_, object);
    object->inserted_ = false;
    object->context_.reset();
    writer->insert(object->entity_, object->values_, std::move(done));
    return true;
}

// Updates and deletes rows by identity as one hand-over kept per `keeping`. Every change is
// checked and the writer is obtained before any object is touched, so a refused value or a missing
// writer leaves the context as it was.
bool ManagedObjectContext::saveRowChangesInBackground(const std::string& entityName,
                                                      const std::vector<RowChange>& changes,
                                                      std::function<void(const Error* failure)> done,
                                                      Error* error, WriteKeeping keeping) {
    assertMainThread("ManagedObjectContext::saveRowChangesInBackground");
    if (coordinator_ == nullptr) {
        reportStoreError(error, StoreErrorCode::NoStore, "the context has no store to save to");
        return false;
    }
    auto entity = coordinator_->managedObjectModel()->entityNamed(entityName);
    if (entity == nullptr) {
        reportStoreError(error, StoreErrorCode::UnknownEntity, "no entity named " + entityName);
        return false;
    }
    using RowWrite = BackgroundStoreWriter::RowWrite;
    std::vector<RowWrite> writes;
    for (const auto& change : changes) {
        RowWrite write{
            change.deletion ? RowWrite::Kind::Delete : RowWrite::Kind::Update, entity, {}, change.rowID, {}};
        if (!change.deletion && !takeChangedValues(*entity, change.values, write, error)) {
            return false;
        }
        // An update that names no attribute writes nothing and is left out.
        if (change.deletion || !write.attributes.empty()) {
            writes.push_back(std::move(write));
        }
    }
    auto* writer = coordinator_->backgroundWriter(error);
    if (writer == nullptr) {
        return false;
    }
    // Live objects of the affected rows follow the change at once, so objects already handed out
    // show it before it lands.
    for (const auto& write : writes) {
        const auto registration = registeredObjects_.find(RowKey{entity->name(), write.rowID});
        const auto object = registration != registeredObjects_.end() ? registration->second.lock() : nullptr;
        if (object == nullptr) {
            continue;
        }
        // A deleted row's object leaves every list, the registry and its context, so a later save
        // neither updates nor deletes it again.
        if (write.kind == RowWrite::Kind::Delete) {
            std::erase(touchedObjects_, object);
            std::erase(deletedObjects_, object);
            object->touched_ = false;
            object->deleted_ = false;
            object->context_.reset();
            registeredObjects_.erase(registration);
            continue;
        }
        // Both the current and the saved values take the new value, so a later rollback does not
        // undo it.
        for (std::size_t i = 0; i < write.attributes.size(); ++i) {
            object->values_[write.attributes[i]] = write.values[i];
            object->savedValues_[write.attributes[i]] = write.values[i];
        }
    }
    writer->write(std::move(writes), std::move(done), keeping);
    return true;
}

void ManagedObjectContext::rollback() {
    assertMainThread("ManagedObjectContext::rollback");
    // Inserts are detached and forgotten. Changed and deleted objects take back their last saved
    // values and lose their marks, but stay registered.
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

void ManagedObjectContext::setFetchHookForTesting(
    std::function<std::optional<Error>(const FetchRequest&)> hook) {
    assertMainThread("ManagedObjectContext::setFetchHookForTesting");
    fetchHook_ = std::move(hook);
}

// setValueForKey calls this only for a saved object's first change since the last save, so each
// object is listed once.
void ManagedObjectContext::objectWasTouched(std::shared_ptr<ManagedObject> object) {
    object->touched_ = true;
    touchedObjects_.push_back(std::move(object));
}

// The registry holds objects weakly; this removes the entries whose object is gone.
void ManagedObjectContext::forgetExpiredRegistrations() {
    std::erase_if(registeredObjects_, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace platform
