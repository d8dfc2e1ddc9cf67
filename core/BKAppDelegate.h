#pragma once

#include "core/BKForegroundLock.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class ManagedObjectContext;
class ManagedObjectModel;
class PersistentStoreCoordinator;
} // namespace platform

// The application delegate: it owns the store stack (one model, one coordinator, one context for
// the whole run, made on first use), performs the launch in a fixed order, brings the passcode
// screen back after time in the background and saves the store on termination.
//
// The store never ends the process: a store that cannot be opened leaves the context absent (the
// settings then live in memory only) and a failed save is logged and stays pending.
//
// Until the view layer exists the window's root is the storyboard identifier of the screen that
// would be at the root of the window's navigation controller.
class BKAppDelegate : public std::enable_shared_from_this<BKAppDelegate> {
public:
    static std::shared_ptr<BKAppDelegate> create();

    // Launch: make sure the `Setting` row exists, hand the context to the settings and load them,
    // then put the first screen at the root: "welcomeViewController" when no user code is stored,
    // otherwise "passcodeView". Returns true.
    bool applicationDidFinishLaunchingWithOptions();
    // Stores the current date under "startTimer".
    void applicationDidEnterBackground();
    // The passcode lock (see BKForegroundRootAfterBackground).
    void applicationWillEnterForeground();
    // Saves the store.
    void applicationWillTerminate();

    // Makes sure the single `Setting` row exists, inserting the first-run values when there is none.
    // A failed save is logged; the row stays pending and the next launch inserts it again if it never
    // reached the file.
    void initilizeDatabase();
    // Saves the context when it has changes; a failure is logged and the changes stay pending.
    void saveContext();

    const std::shared_ptr<platform::ManagedObjectContext>& managedObjectContext();
    const std::shared_ptr<const platform::ManagedObjectModel>& managedObjectModel();
    const std::shared_ptr<platform::PersistentStoreCoordinator>& persistentStoreCoordinator();
    std::filesystem::path applicationDocumentsDirectory() const;

    // "Storyboard_fa", or "Storyboard_en" when the language setting is not 0.
    std::string storyboardName() const;
    // The identifier of the screen at the root, "" before launch.
    const std::string& rootScreenIdentifier() const { return rootScreenIdentifier_; }
    // How many times the root was replaced (launch counts as one).
    int rootReplacements() const { return rootReplacements_; }

    BKAppDelegate() = default;

private:
    void setRoot(std::string identifier);

    std::shared_ptr<const platform::ManagedObjectModel> model_;
    std::shared_ptr<platform::PersistentStoreCoordinator> coordinator_;
    std::shared_ptr<platform::ManagedObjectContext> context_;
    bool storeStackTried_ = false;
    std::string rootScreenIdentifier_;
    int rootReplacements_ = 0;
};
