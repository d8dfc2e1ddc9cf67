#pragma once

#include "platform/foundation/Error.h"
#include "platform/store/AttributeValue.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/Forward.h"
#include "platform/store/WriteKeeping.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Posted on the default notification centre (object: the context) after each save() that committed
// changes: the file now holds everything that was pending in the context, whoever made it pending. A save
// with nothing to write posts nothing.
inline constexpr const char* ManagedObjectContextDidSaveNotification =
    "ManagedObjectContextDidSaveNotification";

// A scratch pad over the store: it hands out objects for rows, tracks the inserts, changes and
// deletes made to them, and writes them all in one transaction on save(). Used on the main thread
// only; every call asserts it.
//
// Ownership: the context keeps its coordinator alive and holds strongly the objects with unsaved
// changes; other objects it only registers (weakly), so that a row fetched twice is the same object
// while anyone holds it.
//
// Fetches see the context's own changes, as if they were saved: pending inserts that match are
// included, pending deletes are left out, and changed objects are judged by their current values.
class ManagedObjectContext : public std::enable_shared_from_this<ManagedObjectContext> {
private:
    struct ConstructionKey {};

public:
    // A context on the coordinator's store. Without a coordinator it behaves as an empty store
    // that knows no entity and cannot save.
    static std::shared_ptr<ManagedObjectContext>
    create(std::shared_ptr<PersistentStoreCoordinator> coordinator);

    ManagedObjectContext(ConstructionKey, std::shared_ptr<PersistentStoreCoordinator> coordinator);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    const std::shared_ptr<PersistentStoreCoordinator>& persistentStoreCoordinator() const {
        return coordinator_;
    }

    // A new object of the entity, holding the attributes' default values, pending insertion until
    // the next save. Null when the model has no such entity (or its factory makes no object).
    std::shared_ptr<ManagedObject> insertNewObjectForEntityForName(const std::string& entityName);

    // The same, typed as the subclass T that the entity's factory makes. When the factory makes
    // another class, nothing is inserted and the result is null.
    template <class T> std::shared_ptr<T> insertNewObjectForEntityForName(const std::string& entityName) {
        auto object = insertNewObjectForEntityForName(entityName);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object != nullptr && typed == nullptr) {
            deleteObject(object);
        }
        return typed;
    }

    // Marks a saved object for deletion at the next save; an object inserted since the last save is
    // simply dropped. Objects of other contexts are ignored.
    void deleteObject(const std::shared_ptr<ManagedObject>& object);

    // The objects that satisfy the request, pending changes included (see above). Unsorted, saved
    // rows come in the order they were inserted, then pending inserts in theirs; rows that tie on
    // every sort descriptor keep that order. fetchOffset and fetchLimit cut the window out of the
    // whole ordered result, so consecutive windows never skip or repeat an object while nothing
    // changes. Only the window's saved rows are read from the file and made into objects: the file
    // sorts and skips (quickly, when the sort keys are indexed attributes). On failure (unknown
    // entity or key, SQLite error) the result is empty and `error` says why.
    std::vector<std::shared_ptr<ManagedObject>> executeFetchRequest(const FetchRequest& request,
                                                                    Error* error);

    // How many objects executeFetchRequest would return (offset and limit applied), pending
    // changes included, without making any object: the file counts its rows. 0 with `error` set on
    // failure.
    std::size_t countForFetchRequest(const FetchRequest& request, Error* error);

    // Whether there are pending inserts, deletes, or saved objects with values set since the last save.
    bool hasChanges() const;

    // Writes every pending insert, update and delete in one transaction: all of them land or none
    // does. On success inserted objects receive their row identity and nothing is pending. On
    // failure the file is as before, every change stays pending (hasChanges() stays true) and the
    // next save writes them again; the result is false and `error` says why. A context with
    // nothing to write succeeds at once, even without a store. A save that deletes rows leaves
    // nothing of them in the store's files, its write-ahead log included. A save that committed posts
    // ManagedObjectContextDidSaveNotification once its objects hold their saved state.
    bool save(Error* error);

    // Takes `object`, an insert pending in this context, out of the context and hands its row to the
    // store's background writer (see BackgroundStoreWriter): the call returns before the row is on
    // disk, and `done` hears once, on the thread that wrote it, that it committed (null) or why the
    // writer dropped it (a failed write is tried again first; see BackgroundStoreWriter). Every later
    // fetch, count and save of a context on the store waits for it first, so they see the row as if
    // it were saved here, once it could be written. The object is left with no context
    // and no row identity. False with `error`, the object still pending, when it is no pending
    // insert of this context or the store has no writer.
    bool saveInsertInBackground(const std::shared_ptr<ManagedObject>& object,
                                std::function<void(const Error* failure)> done, Error* error);

    // A change of one saved row, named by its identity, made on the background writer: its deletion,
    // or new values for some of its attributes, by name (the other columns keep what the file holds
    // when the change lands). A deletion's values are not looked at.
    struct RowChange {
        std::int64_t rowID = 0;
        bool deletion = false;
        std::vector<std::pair<std::string, AttributeValue>> values;
    };

    // Hands `changes` to rows of the entity named `entityName` to the store's background writer
    // together, to land in one transaction or not at all: the call returns before they are on disk,
    // and `done` hears once, on the thread that wrote them, that they committed (null) or why the
    // writer dropped them (a failed write is kept and tried again; `keeping` says whether it may ever
    // be dropped; see BackgroundStoreWriter). An update writes only the attributes it names; a
    // deletion ends with a checkpoint, as a saved one does.
    //
    // No object is needed, and none of the context's pending changes is saved. A live object of this
    // context for one of the rows follows at once, so that its later fetches and saves agree with
    // what was handed over: an updated one takes the new values as both its current and its saved
    // values of those attributes, keeping any pending change of its other attributes; a deleted one
    // leaves the context with whatever it had pending. Every later fetch, count and save of a
    // context on the store waits for the changes first; while the writer keeps them after a failed
    // write (a full disk), a fetch reads the file's older values.
    //
    // False with `error`, nothing handed over and nothing changed, for an unknown entity, an
    // attribute it does not have, a value its attribute does not take, or a store without writer.
    bool saveRowChangesInBackground(const std::string& entityName, const std::vector<RowChange>& changes,
                                    std::function<void(const Error* failure)> done, Error* error,
                                    WriteKeeping keeping = WriteKeeping::MayDrop);

    // Discards every pending insert, update and delete: changed objects take their saved values
    // again, deleted objects are kept, inserted objects leave the context.
    void rollback();

    // Test seam: called inside the save transaction after each row is written, with the number of
    // rows written so far. Tests use it to end the process in the middle of a save; nothing else
    // should.
    void setSaveStepHookForTesting(std::function<void(std::size_t rowsWritten)> hook);

    // Test seam: asked before each fetch reads anything. An error it answers fails that fetch as the
    // file's own failure would (empty result, the error reported); nullopt lets it run. Tests use it to
    // make one read fail where no file condition could single it out; nothing else should.
    void setFetchHookForTesting(std::function<std::optional<Error>(const FetchRequest&)> hook);

private:
    friend class ManagedObject;

    // A saved object got its first value set since the last save: hold it until the next save or
    // rollback.
    void objectWasTouched(std::shared_ptr<ManagedObject> object);

    // A request checked against the model, with its unsaved matches gathered (defined in the .cpp).
    struct FetchPlan;
    std::optional<FetchPlan> planFetch(const FetchRequest& request, Error* error);
    // The saved rows the plan leaves to the file, sorted and cut to `limit` rows (0: all) after
    // `offset`.
    bool fetchSavedRows(const FetchPlan& plan, std::size_t offset, std::size_t limit,
                        std::vector<std::shared_ptr<ManagedObject>>& into, Error* error);
    std::optional<std::size_t> countSavedRows(const FetchPlan& plan, Error* error);
    bool writePendingChanges(std::vector<std::int64_t>& insertedRowIDs, Error* error);
    void forgetExpiredRegistrations();

    using RowKey = std::pair<std::string, std::int64_t>; // entity name, row identity

    std::shared_ptr<PersistentStoreCoordinator> coordinator_;
    std::vector<std::shared_ptr<ManagedObject>> insertedObjects_; // in insertion order
    std::vector<std::shared_ptr<ManagedObject>> deletedObjects_;
    std::vector<std::shared_ptr<ManagedObject>> touchedObjects_;
    std::map<RowKey, std::weak_ptr<ManagedObject>> registeredObjects_;
    std::function<void(std::size_t)> saveStepHook_;
    std::function<std::optional<Error>(const FetchRequest&)> fetchHook_;
};

} // namespace platform
