/*
 * Installs a fetch hook on the context that answers chosen reads of one entity with a store error
 * carrying SQLite's busy code, and clears it again. The hook keeps its own read count, so counting
 * restarts at zero with each makeReadsFail call.
 */
#include "testing/FailingReads.h"

#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreError.h"

#include <sqlite3.h>

namespace testing_support {

void makeReadsFail(platform::ManagedObjectContext& context, std::string entityName, std::set<int> which) {
    context.setFetchHookForTesting(
        [entityName = std::move(entityName), which = std::move(which),
         reads = 0](const platform::FetchRequest& request) mutable -> std::optional<platform::Error> {
            if (request.entityName != entityName)
                return std::nullopt;
            ++reads;
            // An empty set fails every read; with {2}, the first read passes and the second fails.
            if (!which.empty() && !which.contains(reads))
                return std::nullopt;
            auto busy =
                platform::makeStoreError(platform::StoreErrorCode::SQLiteFailure, "database is locked");
            busy.underlyingCode = SQLITE_BUSY;
            return busy;
        });
}

void letReadsThrough(platform::ManagedObjectContext& context) {
    context.setFetchHookForTesting({});
}

} // namespace testing_support
