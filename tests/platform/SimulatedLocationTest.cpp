/*
 * Checks the simulated location device: parsing its start settings from a quoted key-value table,
 * loading them from the data folder, and walking and turning the shared device through deviceWalk
 * and deviceTurn while a LocationManager receives the updates on the run loop. parseStart fills a
 * SimulatedStart, keeping the defaults for values it rejects and writing a description of each
 * rejection into the problems string. The second test installs the device with
 * LocationSource::setShared before starting the manager, and each step runs the loop until idle so
 * the manager has heard the change before it is checked.
 */
#include "platform/services/SimulatedLocation.h"
#include "platform/services/Geodesy.h"
#include "platform/shell/DeviceInput.h"
#include "testing/TestEnvironment.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace simulated_location_test {
namespace {

using namespace platform;
using testing_support::TestEnvironment;

TEST(SimulatedLocationTest, StartReadFromTheDataFolderValueByValue) {
    struct Case {
        const char* text;
        double latitude, longitude, heading;
        AuthorizationStatus authorization;
        bool problems;
    };
    // A default SimulatedStart supplies the coordinate wherever a case's value is missing or
    // rejected.
    const SimulatedStart fallback;
    const double lat = fallback.coordinate.latitude, lon = fallback.coordinate.longitude;
    // Headings wrap by 360 (375 gives 15, -15 gives 345); a latitude of 91, a number with trailing
    // text, an empty heading or an unknown authorization word is rejected, keeps the default and
    // adds a problem.
    const Case cases[] = {
        {"", lat, lon, 0, AuthorizationStatus::AuthorizedWhenInUse, false},
        {"\"latitude\" = \"-33.9\"; \"longitude\" = \"151.2\"; \"heading\" = \"375\";"
         "\"authorization\" = \"denied\";",
         -33.9, 151.2, 15, AuthorizationStatus::Denied, false},
        {"\"heading\" = \"-15\"; \"authorization\" = \"notDetermined\";", lat, lon, 345,
         AuthorizationStatus::NotDetermined, false},
        {"\"latitude\" = \"91\"; \"longitude\" = \"51.4x\";", lat, lon, 0,
         AuthorizationStatus::AuthorizedWhenInUse, true},
        {"\"heading\" = \"\"; \"authorization\" = \"yes\";", lat, lon, 0,
         AuthorizationStatus::AuthorizedWhenInUse, true},
        // A broken table keeps what came before the fault.
        {"\"latitude\" = \"12\"; \"longitude\" = ", 12, lon, 0, AuthorizationStatus::AuthorizedWhenInUse,
         true},
    };
    for (const auto& c : cases) {
        std::string problems;
        const SimulatedLocation device(SimulatedLocation::parseStart(c.text, problems));
        EXPECT_EQ(device.coordinate(), (Coordinate{c.latitude, c.longitude})) << c.text;
        EXPECT_EQ(device.currentHeading(), Heading{c.heading}) << c.text;
        EXPECT_EQ(device.authorizationStatus(), c.authorization) << c.text;
        EXPECT_EQ(!problems.empty(), c.problems) << c.text << problems;
    }

    TestEnvironment env;
    // With no start file in the fresh data folder the fallback applies; a file giving only
    // latitude keeps the default longitude.
    EXPECT_EQ(SimulatedLocation::fromDataFolder()->coordinate(), fallback.coordinate);
    std::ofstream(SimulatedLocation::startFile()) << "\"latitude\" = \"36.3\";\n";
    EXPECT_EQ(SimulatedLocation::fromDataFolder()->coordinate(), (Coordinate{36.3, lon}));
}

TEST(SimulatedLocationTest, KeysWalkAndTurnTheSharedDeviceAndItsManagersHear) {
    TestEnvironment env;
    EXPECT_FALSE(deviceWalk(0)); // the scripted source is no simulated device

    SimulatedStart start;
    start.heading = 350;
    start.authorization = AuthorizationStatus::NotDetermined;
    const auto device = std::make_shared<SimulatedLocation>(start);
    LocationSource::setShared(device);
    LocationManager manager;
    manager.startUpdatingLocation();
    manager.startUpdatingHeading();
    // Asking from NotDetermined is granted once the loop runs, and the manager then holds the
    // start position.
    manager.requestWhenInUseAuthorization();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(manager.authorizationStatus(), AuthorizationStatus::AuthorizedWhenInUse);
    EXPECT_EQ(manager.location()->coordinate, start.coordinate);

    struct Step {
        double bearing;
        int northward, eastward; // sign of the change
    };
    // Bearings 0, 90, 180 and 270 move north, east, south and west by one step; each change's sign
    // is taken as -1, 0 or 1 past a 1e-7 degree dead band, and the fix is stamped with the wall
    // time after the 2 s advance.
    for (const Step step : {Step{0, 1, 0}, Step{90, 0, 1}, Step{180, -1, 0}, Step{270, 0, -1}}) {
        const Coordinate before = device->coordinate();
        env.runLoop().advance(seconds(2));
        ASSERT_TRUE(deviceWalk(step.bearing));
        env.runLoop().runUntilIdle();
        const Location& fix = *manager.location();
        EXPECT_NEAR(geodesicDistance(before, fix.coordinate), kSimulatedStepMetres, 1e-6) << step.bearing;
        const double dLat = fix.coordinate.latitude - before.latitude;
        const double dLon = fix.coordinate.longitude - before.longitude;
        EXPECT_EQ((dLat > 1e-7) - (dLat < -1e-7), step.northward) << step.bearing;
        EXPECT_EQ((dLon > 1e-7) - (dLon < -1e-7), step.eastward) << step.bearing;
        EXPECT_EQ(fix.timestamp, env.clock().wallNow());
        EXPECT_EQ(fix.horizontalAccuracy, kSimulatedAccuracyMetres);
    }

    struct Turn {
        double degrees, heading;
    };
    // From 350, a turn of kSimulatedTurnDegrees must give 5, so the expectations imply 15 degrees
    // with wrapping past 360; two turns back then give 350 and 335.
    for (const Turn turn : {Turn{kSimulatedTurnDegrees, 5}, Turn{-kSimulatedTurnDegrees, 350},
                            Turn{-kSimulatedTurnDegrees, 335}}) {
        ASSERT_TRUE(deviceTurn(turn.degrees));
        env.runLoop().runUntilIdle();
        EXPECT_EQ(manager.heading(), Heading{turn.heading});
    }
}

} // namespace
} // namespace simulated_location_test
