#include "core/BKStoreChange.h"

#include "platform/store/ManagedObjectContext.h"

bool BKSaveChangeOnItsOwn(platform::ManagedObjectContext& context, const std::function<bool()>& change) {
    platform::Error error;
    if (context.hasChanges() && !context.save(&error)) {
        return false;
    }
    // Nothing else is pending from here on, so a rollback discards this change alone.
    if (change() && context.save(&error)) {
        return true;
    }
    context.rollback();
    return false;
}
