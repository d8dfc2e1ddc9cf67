/*
 * Builds the process-wide state a test runs against, and tears it down after the test. The
 * constructor points the data folder, main run loop, device profile, alert, sound and location
 * services and keychain at objects this environment owns, then clears the remaining singletons
 * through resetSharedState. The destructor undoes this, taking windows and screens down first.
 * runUntil drives the main run loop against real time for work carried by other threads.
 * simulateRelaunch and endProcess model a restart at two depths, keeping the folder, clock and
 * keychain.
 */
#include "testing/TestEnvironment.h"

#include "platform/net/TransfersInFlight.h"

#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/InterfaceLanguage.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/AudioSession.h"
#include "platform/media/CameraFeed.h"
#include "platform/runloop/RunLoop.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/services/LocationManager.h"
#include "platform/services/Pasteboard.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/BarAppearance.h"
#include "platform/view/Keyboard.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace testing_support {

namespace {
// Called by the constructor, the destructor, simulateRelaunch and endProcess, so a singleton added
// here is reset at each of those points.
void resetSharedState() {
    platform::resetInterfaceLanguage();
    BKUtility::resetSharedUtility();
    platform::UserDefaults::resetStandard();
    platform::AudioSession::resetShared();
    platform::CameraFeed::resetShared();
}
} // namespace

TestEnvironment::TestEnvironment(Options options)
    : clock_(std::make_shared<platform::VirtualClock>(options.wallStart)),
      alerts_(std::make_shared<RecordingAlertPresenter>()), sounds_(std::make_shared<RecordingSoundSystem>()),
      location_(std::make_shared<ScriptedLocation>()) {
    // folder_ is declared before the other members, so it already exists here; the root stays set
    // until the destructor clears it.
    platform::DataFolder::setRoot(folder_.path());
    platform::RunLoop::resetMain(clock_);
    // Whatever the run loop reports through this handler is recorded as a non-fatal failure of the
    // current test, and the test goes on.
    platform::RunLoop::main().setRunawayHandler([](const std::string& what) { ADD_FAILURE() << what; });
    platform::DeviceProfile::setCurrent(options.device);
    platform::AlertPresenter::setShared(alerts_);
    platform::SoundSystem::setShared(sounds_);
    platform::LocationSource::setShared(location_);
    // With keychainAvailable false the provider is default-constructed, which Options describes as
    // a keychain with no key; otherwise it gets a random key kept in memory.
    platform::Keychain::setShared(platform::Keychain::create(
        {{},
         options.keychainAvailable ? platform::InMemoryKeyProvider::withRandomKey()
                                   : std::make_shared<platform::InMemoryKeyProvider>(),
         nullptr}));
    resetSharedState();
}

TestEnvironment::~TestEnvironment() {
    // Windows and screens first: their destructors may still reach the shared objects below.
    platform::AlertQueue::resetShared();
    platform::Application::resetShared();
    // Drains the work queued while the alert queue and application were reset, before the
    // storyboards, catalog and keychain that this work may reach are reset.
    platform::RunLoop::main().runUntilIdle();
    platform::Storyboard::resetAll();
    BKScreenCatalog::resetAll();
    platform::BarAppearance::reset();
    platform::Keychain::setShared(nullptr);
    platform::Keyboard::resetShared();
    platform::Pasteboard::resetGeneralPasteboard();
    platform::NotificationCenter::resetDefaultCenter();
    resetSharedState();
    platform::AlertPresenter::setShared(nullptr);
    platform::SoundSystem::setShared(nullptr);
    platform::LocationSource::setShared(nullptr);
    platform::DeviceProfile::resetCurrent();
    // A fresh clock replaces the test's clock, so once this object is gone the main run loop no
    // longer holds clock_.
    platform::RunLoop::resetMain(std::make_shared<platform::VirtualClock>());
    // An empty root, so a later use outside a TestEnvironment does not point at this test's
    // folder.
    platform::DataFolder::setRoot({});
}

platform::RunLoop& TestEnvironment::runLoop() {
    return platform::RunLoop::main();
}

bool TestEnvironment::runUntil(const std::function<bool()>& done) {
    // Only a guard against a hang: a slow machine (sanitizers, a loaded builder) must not fail here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    // done is checked before the first pass, so a condition that already holds returns true
    // without running the loop.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        runLoop().runUntilIdle();
        // Virtual time stands still while a real peer works, so that however slow the peer is, no
        // virtual time-out fires before its answer.
        if (platform::transfersInFlight() == 0)
            runLoop().advance(platform::seconds(0.05));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Only the shared singletons go; the run loop, its pending work and the windows survive, which is
// the difference from endProcess.
void TestEnvironment::simulateRelaunch() {
    resetSharedState();
}

void TestEnvironment::endProcess() {
    platform::AlertQueue::resetShared();
    platform::Application::resetShared();
    platform::NotificationCenter::resetDefaultCenter();
    // Replacing the run loop on the same clock_ drops its queued work and timers but keeps virtual
    // time, so the runaway handler must be installed again.
    platform::RunLoop::resetMain(clock_);
    platform::RunLoop::main().setRunawayHandler([](const std::string& what) { ADD_FAILURE() << what; });
    resetSharedState();
}

} // namespace testing_support
