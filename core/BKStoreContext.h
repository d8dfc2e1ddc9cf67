#pragma once

#include <memory>

namespace platform {
class ManagedObjectContext;
}

// The store context that the settings and the saved entries read and write: the application
// delegate's, handed over at launch; none before that. One per run, reached through shared(); used
// on the main thread once made.
class BKStoreContext {
public:
    static BKStoreContext& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    const std::shared_ptr<platform::ManagedObjectContext>& managedObjectContext() const { return context_; }
    void setManagedObjectContext(std::shared_ptr<platform::ManagedObjectContext> context);

private:
    std::shared_ptr<platform::ManagedObjectContext> context_;
};
