#pragma once

#include "platform/foundation/Date.h"
#include "platform/runloop/Clock.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "testing/RecordingAlertPresenter.h"
#include "testing/RecordingSoundSystem.h"
#include "testing/ScriptedLocation.h"
#include "testing/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace testing_support {

// Everything a test of the application needs, made fresh for one test and torn down after it:
// a temporary data folder, a main run loop on a virtual clock (a runaway fails the test), the
// device profile, fresh user defaults and settings, recording alerts and sounds, a scripted location
// source (authorised, nowhere until a test pushes a fix), and a keychain
// whose key lives in memory (never the user's own key file), kept across simulated relaunches.
class TestEnvironment {
public:
    struct Options {
        platform::DeviceProfile device = platform::DeviceProfile::phone();
        // 2026-03-01 12:00:00 UTC; the tests run in UTC.
        platform::Date wallStart{1'772'366'400};
        // False: the keychain has no key, as on a device where it cannot keep anything.
        bool keychainAvailable = true;
    };

    TestEnvironment() : TestEnvironment(Options{}) {}
    explicit TestEnvironment(Options options);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    platform::VirtualClock& clock() { return *clock_; }
    platform::RunLoop& runLoop();
    RecordingAlertPresenter& alerts() { return *alerts_; }
    RecordingSoundSystem& sounds() { return *sounds_; }
    ScriptedLocation& location() { return *location_; }

    // For work that real threads carry (a transfer to the local bank): runs what is due and sleeps 5 ms
    // between looks, until `done` holds or 180 s of real time have passed (a guard against a hang, far
    // beyond any answer of the local bank even under sanitizers). Between looks the virtual clock moves
    // by 0.05 s, so that animations and delays on the main thread go on, but only while no network
    // transfer is under way: a slow peer never makes a virtual idle time-out fire. Returns whether
    // `done` holds.
    bool runUntil(const std::function<bool()>& done);

    // Forgets the application's shared objects (settings, defaults) as a new process would, keeping
    // the data folder: the next launch reads what the last one left.
    void simulateRelaunch();
    // Ends the application as a killed process ends: the run loop's pending work and timers (transfers
    // in flight, delayed work), the windows and alerts, the observers of notifications and the shared
    // objects go without being told; the data folder, the keychain and the clock stay, so that the next
    // launch is the next run's.
    void endProcess();

private:
    TemporaryFolder folder_;
    std::shared_ptr<platform::VirtualClock> clock_;
    std::shared_ptr<RecordingAlertPresenter> alerts_;
    std::shared_ptr<RecordingSoundSystem> sounds_;
    std::shared_ptr<ScriptedLocation> location_;
};

} // namespace testing_support
