/*
 * Reaches the run's one BKStoreContext through BKSharedInstance and holds the store context handed
 * to it.
 */
#include "core/BKStoreContext.h"

#include "core/BKSharedInstance.h"

BKStoreContext& BKStoreContext::shared() {
    return BKSharedInstance<BKStoreContext>::get();
}

void BKStoreContext::resetShared() {
    BKSharedInstance<BKStoreContext>::reset();
}

void BKStoreContext::setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context) {
    context_ = std::move(context);
}
