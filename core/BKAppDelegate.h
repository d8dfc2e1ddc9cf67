#pragma once

#include "core/BKForegroundLock.h"
#include "platform/foundation/Error.h"
#include "platform/runloop/Clock.h"
#include "platform/view/Application.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ManagedObjectContext;
class ManagedObjectModel;
class PersistentStoreCoordinator;
class Storyboard;
class ViewController;
class Window;
} // namespace platform

// The application delegate: it owns the store stack (one model, one coordinator, one context for
// the whole run, made on first use), performs the launch in a fixed order, brings the passcode
// screen back after time in the background and saves the store on termination.
//
// The store never ends the process: a store that cannot be opened leaves the context absent (the
// settings then live in memory only, the customer is told at launch that nothing of the bank's can be
// kept, and no request goes without her registered number, which the store held, nor does a
// registration, which could not store one) and a failed save is logged and stays pending. Replies the
// background writer cannot write are told to the customer (BKStoreWriteFailureAlert).
//
// The window's root is always a navigation controller whose first screen comes from the storyboard
// of the language.
class BKAppDelegate : public platform::ApplicationDelegate,
                      public std::enable_shared_from_this<BKAppDelegate> {
public:
    static std::shared_ptr<BKAppDelegate> create();

    // Launch: make sure the `Setting` row exists, hand the context to the settings and load them,
    // apply the bar appearance, make and show the window and put the first screen of the language's
    // storyboard at its root ("welcomeViewController" when no user code is stored, otherwise
    // "passcodeView"). The root comes once the user code is known: at once when the store's row
    // holds it, otherwise when the keychain answers on the main queue. A code kept beside settings that
    // were read and name no number is forgotten first (BKSettings::loadUserCode). Returns true.
    bool applicationDidFinishLaunchingWithOptions() override;
    // Stores the current date under "startTimer" and notes the monotonic time.
    void applicationDidEnterBackground() override;
    // The passcode lock: by the monotonic time away when this process entered the background (see
    // BKForegroundRootAfterTimeAway), otherwise by the stored "startTimer" (see
    // BKForegroundRootAfterBackground). Then a new number the file lacks is saved again
    // (BKNewNumberKeeping::atForeground).
    void applicationWillEnterForeground() override;
    // Saves the store.
    void applicationWillTerminate() override;

    // The status bar's style and the global look of bars (BKApplyBarAppearance), from the settings'
    // colours, language and font size.
    void initilizeAppearance();
    const std::shared_ptr<platform::Window>& window() const { return window_; }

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
    // The storyboard identifier of the first screen of the window's navigation controller, "" before
    // launch.
    std::string rootScreenIdentifier() const;
    // How many times the root was replaced (launch counts as one).
    int rootReplacements() const { return rootReplacements_; }

    BKAppDelegate() = default;

private:
    // Makes a new navigation controller around the screen `identifier` of the language's storyboard
    // and puts it at the window's root, at once (platform/view/NewRoot.h).
    void setRoot(const std::string& identifier);

    std::shared_ptr<const platform::ManagedObjectModel> model_;
    std::shared_ptr<platform::PersistentStoreCoordinator> coordinator_;
    std::shared_ptr<platform::ManagedObjectContext> context_;
    bool storeStackTried_ = false;
    // Why the store could not be made or opened, when it could not.
    platform::Error storeFailure_;
    std::shared_ptr<platform::Window> window_;
    int rootReplacements_ = 0;
    // When this process last entered the background, on the run loop's monotonic clock.
    std::optional<platform::TimePoint> enteredBackgroundAt_;
};
