/*
 * Checks when and what a location manager tells its delegate, using a scripted device and a
 * delegate that records each message as a line of text. Each ManagerFixture owns a test
 * environment, a manager and the recording delegate. A test pushes locations, headings, failures
 * and authorization changes into the scripted device, then calls run(), which drains the main run
 * loop and returns the lines recorded since the previous run(). The tests cover delivery only on
 * the run loop and only for running updates, the distance filter, dropping queued messages on stop
 * or destruction, and how authorization gates fixes.
 */
#include "platform/services/LocationManager.h"
#include "platform/services/Geodesy.h"
#include "testing/ScriptedLocation.h"
#include "testing/TestEnvironment.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace location_manager_test {
namespace {

using namespace platform;
using testing_support::TestEnvironment;

// Every fix is reported as its geodesic distance from here, so a fix made by north(250) prints as
// "location 250 m".
constexpr Coordinate kOrigin{35.7, 51.4};

// Metres north of kOrigin.
Coordinate north(double metres) {
    // Bearing 0 is due north, and a negative distance reaches south: north(-101) prints as
    // "location 101 m".
    return geodesicDestination(kOrigin, 0, metres);
}

// Writes down what the manager tells it, one line a message.
struct RecordingLocationDelegate final : LocationManagerDelegate {
    // Lines in arrival order; run() moves them out and leaves this empty.
    std::vector<std::string> events;
    // Optional hook called after each authorization line is recorded, so a test can act from
    // inside the callback, for example by destroying the manager.
    std::function<void()> afterAuthorization;

    void locationManagerDidUpdateLocations(LocationManager&,
                                           const std::vector<Location>& locations) override {
        for (const auto& l : locations) {
            char line[64];
            // %.0f rounds to whole metres, so tiny geodesic errors do not change the text.
            std::snprintf(line, sizeof line, "location %.0f m", geodesicDistance(kOrigin, l.coordinate));
            events.push_back(line);
        }
    }
    void locationManagerDidChangeAuthorizationStatus(LocationManager&, AuthorizationStatus status) override {
        // The status is printed as its underlying integer, so AuthorizedAlways shows as
        // "authorization 3".
        events.push_back("authorization " + std::to_string(static_cast<int>(status)));
        if (afterAuthorization)
            afterAuthorization();
    }
    void locationManagerDidUpdateHeading(LocationManager&, const Heading& heading) override {
        events.push_back("heading " + std::to_string(static_cast<int>(heading.magneticHeading)));
    }
    void locationManagerDidFailWithError(LocationManager&, const Error& error) override {
        events.push_back("failure " + error.domain + " " + std::to_string(error.code));
    }
};

// Members are built in declaration order, so the environment exists before the manager, and the
// scripted device then reports that manager as its newest one.
struct ManagerFixture {
    TestEnvironment env;
    // Shared so the fixture still holds the delegate after a test resets the manager, and can
    // attach it to a new one.
    std::shared_ptr<RecordingLocationDelegate> delegate = std::make_shared<RecordingLocationDelegate>();
    std::unique_ptr<LocationManager> manager = std::make_unique<LocationManager>();

    ManagerFixture() { manager->setDelegate(delegate); }
    testing_support::ScriptedLocation& device() { return env.location(); }
    std::vector<std::string> run() {
        env.runLoop().runUntilIdle();
        // std::exchange returns the recorded lines and leaves an empty list, so each call reports
        // only the latest drain.
        return std::exchange(delegate->events, {});
    }
};

using Events = std::vector<std::string>;

TEST(LocationManagerTest, DeliversOnTheMainRunLoopOnlyWhatTheRunningUpdatesAskFor) {
    ManagerFixture f;
    EXPECT_EQ(f.device().newestManager(), f.manager.get());
    EXPECT_EQ(f.manager->distanceFilter(), kDistanceFilterNone);
    EXPECT_EQ(f.manager->desiredAccuracy(), kLocationAccuracyBest);

    // Nothing runs yet: only the change of permission is told.
    f.device().pushLocation(north(10));
    f.device().pushHeading(30);
    f.device().pushFailure(Error{kLocationErrorDomain, LocationErrorLocationUnknown, ""});
    f.device().pushAuthorization(AuthorizationStatus::AuthorizedAlways);
    // Pushing into the device tells the delegate nothing synchronously.
    EXPECT_EQ(f.delegate->events, Events{});
    // The queued location, heading and failure are dropped because neither kind of update was
    // started.
    EXPECT_EQ(f.run(), Events{"authorization 3"});
    EXPECT_EQ(f.manager->location(), std::nullopt);

    // Starting hands over what the device knows, on the run loop, never inside the call.
    f.manager->startUpdatingLocation();
    f.manager->startUpdatingHeading();
    EXPECT_EQ(f.delegate->events, Events{});
    // The location delivered on start is the one pushed before starting, 10 m north.
    EXPECT_EQ(f.run(), (Events{"location 10 m", "heading 30"}));

    f.device().pushLocation(north(250));
    f.device().pushHeading(45);
    f.device().pushFailure(Error{kLocationErrorDomain, LocationErrorHeadingFailure, ""});
    // A failure is told while updates run; LocationErrorHeadingFailure prints as code 3.
    EXPECT_EQ(f.run(), (Events{"location 250 m", "heading 45", "failure LocationErrorDomain 3"}));
    EXPECT_EQ(f.manager->location()->coordinate, north(250));
    EXPECT_EQ(f.manager->heading(), Heading{45});

    // Starting again while running hands nothing over twice.
    f.manager->startUpdatingLocation();
    // A second start while already running repeats neither the current fix nor the heading.
    EXPECT_EQ(f.run(), Events{});
}

TEST(LocationManagerTest, DistanceFilterMeasuresFromTheLastDeliveredFixAndRestartsWithTheUpdates) {
    struct Case {
        double filter;
        std::vector<double> metresNorth;
        Events delivered;
    };
    // Each case gives a filter, the fixes pushed in metres north of kOrigin, and the lines
    // expected. With kDistanceFilterNone the repeated 1 m fix is delivered twice. In the last case
    // -101 is 101 m south, farther than 100 m from the fix at 0, and the final 0 is again 101 m
    // from it.
    const std::vector<Case> cases = {
        {kDistanceFilterNone, {0, 1, 1}, {"location 0 m", "location 1 m", "location 1 m"}},
        {0, {0, 1}, {"location 0 m", "location 1 m"}},
        // 60 and 99 are near 0; 219 is 99 m from 120, the last one delivered.
        {100, {0, 60, 99, 120, 219, 221}, {"location 0 m", "location 120 m", "location 221 m"}},
        {100, {0, -101, 0}, {"location 0 m", "location 101 m", "location 0 m"}},
    };
    for (const auto& c : cases) {
        ManagerFixture f;
        f.manager->setDistanceFilter(c.filter);
        f.manager->startUpdatingLocation();
        for (double metres : c.metresNorth)
            f.device().pushLocation(north(metres));
        EXPECT_EQ(f.run(), c.delivered) << "filter " << c.filter;

        // A new start forgets the last fix: the device's current one comes first however close.
        f.manager->stopUpdatingLocation();
        f.manager->startUpdatingLocation();
        // Exactly one fix follows the restart, even though it is the fix delivered last before the
        // stop.
        EXPECT_EQ(f.run().size(), 1u) << "filter " << c.filter;
    }
}

TEST(LocationManagerTest, StoppingOrGoingAwayDropsWhatWaitsForTheRunLoop) {
    ManagerFixture f;
    f.manager->startUpdatingLocation();
    f.manager->startUpdatingHeading();
    f.run();

    f.device().pushLocation(north(500));
    f.device().pushHeading(90);
    // Stopping after the pushes but before the run loop drains discards what was queued.
    f.manager->stopUpdatingLocation();
    f.manager->stopUpdatingHeading();
    // A failure pushed after both stops is not told either.
    f.device().pushFailure(Error{kLocationErrorDomain, LocationErrorLocationUnknown, ""});
    EXPECT_EQ(f.run(), Events{});
    EXPECT_FALSE(f.manager->isUpdatingLocation());
    EXPECT_FALSE(f.manager->isUpdatingHeading());

    f.manager->startUpdatingLocation();
    f.device().pushAuthorization(AuthorizationStatus::AuthorizedAlways);
    // Destroying the manager with an authorization change queued tells the delegate nothing, and
    // the device no longer reports a newest manager.
    f.manager.reset();
    EXPECT_EQ(f.run(), Events{});
    EXPECT_EQ(f.device().newestManager(), nullptr);

    // A delegate may let its manager go while being told.
    f.manager = std::make_unique<LocationManager>();
    f.manager->setDelegate(f.delegate);
    f.manager->startUpdatingLocation();
    f.run();
    // The hook destroys the manager from inside its own authorization callback; the run must
    // survive, and only that one line is recorded.
    f.delegate->afterAuthorization = [&] { f.manager.reset(); };
    f.device().pushAuthorization(AuthorizationStatus::AuthorizedAlways);
    EXPECT_EQ(f.run(), Events{"authorization 3"});
}

TEST(LocationManagerTest, FixesNeedPermissionAndFollowAGrantedRequest) {
    struct Case {
        AuthorizationStatus status;
        Events onStart;
    };
    // Only the status differs between cases. Undetermined starts silently, Restricted and Denied
    // start with a failure printed as code 1, and both authorized statuses start with the device's
    // current fix at kOrigin.
    const std::vector<Case> cases = {
        {AuthorizationStatus::NotDetermined, {}},
        {AuthorizationStatus::Restricted, {"failure LocationErrorDomain 1"}},
        {AuthorizationStatus::Denied, {"failure LocationErrorDomain 1"}},
        {AuthorizationStatus::AuthorizedAlways, {"location 0 m"}},
        {AuthorizationStatus::AuthorizedWhenInUse, {"location 0 m"}},
    };
    for (const auto& c : cases) {
        ManagerFixture f;
        f.device().pushAuthorization(c.status);
        f.device().pushLocation(kOrigin);
        f.run();
        f.manager->startUpdatingLocation();
        f.device().pushLocation(north(300));
        // Only authorized statuses go on to deliver the fix pushed after the start.
        const bool authorised = isAuthorized(c.status);
        Events expected = c.onStart;
        if (authorised)
            expected.push_back("location 300 m");
        EXPECT_EQ(f.run(), expected) << static_cast<int>(c.status);
        // The manager reports exactly the status the device pushed.
        EXPECT_EQ(f.manager->authorizationStatus(), c.status);
    }

    // Asked while undetermined, the person grants it: the change, then the fix the device has.
    ManagerFixture f;
    f.device().pushAuthorization(AuthorizationStatus::NotDetermined);
    f.device().pushLocation(north(40));
    // Scripts the status the device answers with when authorization is requested.
    f.device().setAnswerToRequest(AuthorizationStatus::AuthorizedWhenInUse);
    f.run();
    f.manager->startUpdatingLocation();
    f.manager->requestWhenInUseAuthorization();
    // The status change is told first, then the fix the device already had.
    EXPECT_EQ(f.run(), (Events{"authorization 4", "location 40 m"}));
    // Once decided, a request changes nothing.
    f.manager->requestWhenInUseAuthorization();
    EXPECT_EQ(f.run(), Events{});
    // Both requests reach the device even though the second produced no message.
    EXPECT_EQ(f.device().authorizationRequests(), 2);
}

} // namespace
} // namespace location_manager_test
