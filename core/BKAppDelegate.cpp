/*
 * Drives the application's lifecycle. It opens the store stack lazily (model, coordinator and
 * context, each built once on first request), seeds a first-run settings row, builds the window
 * and picks its root screen at launch, and chooses a lock screen on return from the background.
 * The coordinator is tried only once per process, and its failure is kept in storeFailure_ so
 * launch can report it. setRoot is the single path that replaces the root screen, and it needs the
 * window that launch creates. Leaving records both a monotonic instant and a wall-clock date, so
 * that returning can judge the time away.
 */
#include "core/BKAppDelegate.h"

#include "core/orders/BKOrderNotes.h"

#include "core/BKBarAppearance.h"
#include "core/BKFirstRunSettings.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKSettings.h"
#include "core/BKStoreContext.h"
#include "core/BKStoreWriteFailureAlert.h"
#include "core/BKUtility.h"
#include "core/UIDeviceOSVersion.h"
#include "core/model/Setting.h"
#include "core/model/VellumarModel.h"
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/store/StoreError.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NewRoot.h"
#include "platform/view/Storyboard.h"
#include "platform/view/Window.h"

namespace {

// The key under which the wall-clock time of leaving outlives the process, for a launch that never
// saw the application leave.
constexpr const char* kStartTimerKey = "startTimer";

void logUnresolved(const platform::Error& error) {
    platform::log("Unresolved error " + error.description + ", {domain: " + error.domain +
                  ", code: " + std::to_string(error.code) + "}");
}

} // namespace

std::shared_ptr<BKAppDelegate> BKAppDelegate::create() {
    return std::make_shared<BKAppDelegate>();
}

std::filesystem::path BKAppDelegate::applicationDocumentsDirectory() const {
    return platform::DataFolder::documents();
}

const std::shared_ptr<const platform::ManagedObjectModel>& BKAppDelegate::managedObjectModel() {
    if (!model_)
        model_ = makeVellumarModel();
    return model_;
}

// storeStackTried_ stops a failed open from being retried: every later call returns the same null
// coordinator, and storeFailure_ keeps the first error.
const std::shared_ptr<platform::PersistentStoreCoordinator>& BKAppDelegate::persistentStoreCoordinator() {
    if (!coordinator_ && !storeStackTried_) {
        storeStackTried_ = true;
        const auto documents = applicationDocumentsDirectory();
        std::error_code refused;
        if (!platform::DataFolder::makePrivateFolder(documents, &refused)) {
            storeFailure_ = platform::makeStoreFileError(
                "cannot make the documents folder " + documents.string(), refused);
            logUnresolved(storeFailure_);
            return coordinator_;
        }
        auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(managedObjectModel());
        // A store that cannot be added leaves coordinator_ null, so no context is ever made from a
        // half-built stack.
        if (!coordinator->addSQLiteStoreAtPath((documents / kVellumarStoreFileName).string(),
                                               &storeFailure_)) {
            logUnresolved(storeFailure_);
            return coordinator_;
        }
        // Attached before coordinator_ is set, so any caller that reaches the coordinator finds
        // the observer in place.
        coordinator->setBackgroundWriteFailureObserver(std::make_shared<BKStoreWriteFailureAlert>());
        coordinator_ = std::move(coordinator);
    }
    return coordinator_;
}

const std::shared_ptr<platform::ManagedObjectContext>& BKAppDelegate::managedObjectContext() {
    // Without a coordinator the context stays null; because the open is tried only once, it then
    // stays null for the whole process.
    if (!context_) {
        if (auto coordinator = persistentStoreCoordinator())
            context_ = platform::ManagedObjectContext::create(coordinator);
    }
    return context_;
}

void BKAppDelegate::initilizeDatabase() {
    auto context = managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    auto rows = context->executeFetchRequest(platform::FetchRequest{Setting::kEntityName, {}, {}, 0}, &error);
    // Seeds only when the fetch succeeded and found nothing: a failed read leaves the table alone
    // rather than risk a second settings row.
    if (!rows.empty() || !error.description.empty())
        return;
    auto row = context->insertNewObjectForEntityForName<Setting>(Setting::kEntityName);
    if (!row)
        return;
    const auto first = BKFirstRunSettings::make();
    row->setFontcolor(first.fontcolor);
    row->setBackgroundcolor(first.backgroundcolor);
    row->setMenucolor(first.menucolor);
    row->setNavigationcolor(first.navigationcolor);
    row->setNavigationfontcolor(first.navigationfontcolor);
    row->setLanguage(first.language);
    row->setFontsize(first.fontsize);
    row->setVersion(first.version);
    row->setIsregister(first.isregister);
    row->setSilent(first.silent ? 1 : 0);
    row->setCode(first.code);
    row->setMobilenumber(first.mobilenumber);
    row->setImei(first.imei);
    // A failed save is only logged, and the launch goes on.
    if (!context->save(&error))
        platform::log("first-run settings not saved yet: " + error.description);
}

void BKAppDelegate::saveContext() {
    // Nothing to do when the store never opened or nothing has changed since the last save.
    if (!context_ || !context_->hasChanges())
        return;
    platform::Error error;
    if (!context_->save(&error))
        logUnresolved(error);
}

std::string BKAppDelegate::storyboardName() const {
    // Any language setting other than 0 picks the English storyboard.
    return BKUtility::sharedUtility().Language() != 0 ? "Storyboard_en" : "Storyboard_fa";
}

std::string BKAppDelegate::rootScreenIdentifier() const {
    if (!window_)
        return {};
    // The root must be a navigation controller; anything else, or one with no screens, gives "".
    auto nav = std::dynamic_pointer_cast<platform::NavigationController>(window_->rootViewController());
    if (!nav || nav->viewControllers().empty())
        return {};
    return nav->viewControllers().front()->storyboardIdentifier();
}

void BKAppDelegate::setRoot(const std::string& identifier) {
    if (!window_)
        return;
    auto storyboard = platform::Storyboard::named(storyboardName());
    // An unknown identifier or storyboard is logged and leaves the current root in place.
    auto screen = storyboard ? storyboard->instantiateViewControllerWithIdentifier(identifier) : nullptr;
    if (!screen) {
        platform::log("no screen \"" + identifier + "\" in " + storyboardName());
        return;
    }
    // Each call wraps the screen in a new navigation controller, which drops the previous stack;
    // rootReplacements_ counts these replacements.
    platform::replaceRootViewController(*window_,
                                        platform::NavigationController::initWithRootViewController(screen));
    ++rootReplacements_;
}

void BKAppDelegate::initilizeAppearance() {
    if (iOSVersionIsAtLeast("7.0"))
        platform::Application::shared().setStatusBarStyle(platform::StatusBarStyle::LightContent);
    BKApplyBarAppearance();
}

bool BKAppDelegate::applicationDidFinishLaunchingWithOptions() {
    platform::assertMainThread("BKAppDelegate");
    // Order matters: the settings row must exist before the utility loads from the context, and
    // the store-not-opened flag is set only after that attempt has failed.
    initilizeDatabase();
    auto& utility = BKUtility::sharedUtility();
    utility.setManagedObjectContext(managedObjectContext());
    utility.loadFromManageObject();
    if (!context_) {
        BKStoreContext::shared().setStoreNotOpened(true);
        BKTellStoreNotOpened(storeFailure_);
    }
    // Before this run sends any order, so that only an earlier run's can be found in flight.
    BKOrderNotes::shared().lookAtLaunch();
    initilizeAppearance();
    // The window exists before loadUserCode is called, since setRoot does nothing without it.
    window_ = platform::Window::create(platform::Application::screenBounds());
    // The first screen depends on whether the device has a user code, which the keychain may answer
    // a moment later on its own queue.
    BKSettings::shared().loadUserCode([weak = weak_from_this()] {
        // The weak pointer lets a late answer find the delegate gone and do nothing; with no user
        // code the welcome screen shows, otherwise the passcode screen.
        if (auto self = weak.lock())
            self->setRoot(BKSettings::shared().Code().empty() ? "welcomeViewController" : "passcodeView");
    });
    window_->setBackgroundColor(utility.BackgroundColor());
    window_->makeKeyAndVisible();
    return true;
}

void BKAppDelegate::applicationDidEnterBackground() {
    auto& runLoop = platform::RunLoop::main();
    // The monotonic instant lives only in memory; the wall date goes to user defaults for a later
    // process.
    enteredBackgroundAt_ = runLoop.now();
    platform::UserDefaults::standard().setDate(kStartTimerKey, runLoop.clock().wallNow());
}

void BKAppDelegate::applicationWillEnterForeground() {
    auto& runLoop = platform::RunLoop::main();
    const bool hasUserCode = !BKUtility::sharedUtility().Code().empty();
    // The stored date decides only for a process that did not see the application leave: the wall
    // clock can be set back or forward while away, the monotonic one cannot.
    BKForegroundRoot root;
    if (enteredBackgroundAt_) {
        root = BKForegroundRootAfterTimeAway(runLoop.now() - *enteredBackgroundAt_, hasUserCode);
        // Cleared so that a later return with no leaving recorded in memory falls back to the
        // stored date.
        enteredBackgroundAt_.reset();
    } else {
        root = BKForegroundRootAfterBackground(platform::UserDefaults::standard().dateForKey(kStartTimerKey),
                                               runLoop.clock().wallNow(), hasUserCode);
    }
    switch (root) {
    // Nothing keeps whatever screen was showing.
    case BKForegroundRoot::Nothing:
        break;
    case BKForegroundRoot::Passcode:
        setRoot("passcodeView");
        break;
    case BKForegroundRoot::MobileNumber:
        setRoot("mobileViewController");
        break;
    }
    // Once the lock has chosen the screen: a new number the file lacks is saved again, and told over her
    // screens only, never over the lock.
    BKNewNumberKeeping::shared().atForeground();
}

void BKAppDelegate::applicationWillTerminate() {
    saveContext();
    // Replies archived in the background are on disk before the process ends.
    if (coordinator_)
        coordinator_->waitForBackgroundWrites();
}
