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

    // Whether the last account list the bank sent in this run could not be stored (BKStoreAccountRows
    // sets and clears it): the device then holds the list before it, none at the first run, and a
    // screen that finds no account says the list could not be saved, not that the customer has none.
    bool accountListNotSaved() const { return accountListNotSaved_; }
    void setAccountListNotSaved(bool notSaved) { accountListNotSaved_ = notSaved; }
    // Whether the application's store could not be made or opened at launch: nothing the bank sends
    // can be kept this run, so a screen that finds no account says so, not that the customer has none;
    // and her settings could not be read, so no request goes without her number and a registration,
    // which could not store one, sends nothing.
    bool storeNotOpened() const { return storeNotOpened_; }
    void setStoreNotOpened(bool notOpened) { storeNotOpened_ = notOpened; }

private:
    std::shared_ptr<platform::ManagedObjectContext> context_;
    bool accountListNotSaved_ = false;
    bool storeNotOpened_ = false;
};
