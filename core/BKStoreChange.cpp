/*
 * Saves one change to the store in isolation: whatever is pending is saved first, then the change
 * runs and is saved, and a change that fails or whose save fails is rolled back. The two deletion
 * helpers wrap their deletes as such a change.
 */
#include "core/BKStoreChange.h"

#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"

#include <string>

bool BKSaveChangeOnItsOwn(platform::ManagedObjectContext& context, const std::function<bool()>& change,
                          platform::Error* failure) {
    platform::Error error;
    // A failed first save returns before any rollback, so the changes others left pending stay for
    // a later save.
    if (context.hasChanges() && !context.save(&error)) {
        if (failure)
            *failure = error;
        return false;
    }
    // Nothing else is pending from here on, so a rollback discards this change alone.
    if (change() && context.save(&error)) {
        return true;
    }
    // Only this change is pending here, so the rollback discards it alone; `error` stays empty
    // when change() itself answered false.
    context.rollback();
    if (failure)
        *failure = error;
    return false;
}

bool BKDeleteEveryRowOnItsOwn(platform::ManagedObjectContext& context,
                              std::initializer_list<std::string_view> entities,
                              const std::function<bool()>& also) {
    return BKSaveChangeOnItsOwn(context, [&] {
        for (const auto entity : entities) {
            platform::Error error;
            const auto rows = context.executeFetchRequest(
                platform::FetchRequest{std::string(entity), std::nullopt, {}, 0}, &error);
            // Rows that could not be read would survive a deletion meant to leave none.
            if (!error.domain.empty())
                return false;
            for (const auto& row : rows)
                context.deleteObject(row);
        }
        // With no `also` the deletions alone decide the result; with one, its false answer fails
        // and rolls back the whole change, deletions included.
        return !also || also();
    });
}

bool BKDeleteRowOnItsOwn(platform::ManagedObjectContext& context,
                         const std::shared_ptr<platform::ManagedObject>& row) {
    return BKSaveChangeOnItsOwn(context, [&] {
        context.deleteObject(row);
        return true;
    });
}
