#pragma once

#include "platform/services/LocationManager.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's position on a desktop, which has no location hardware: the person sets where the
// device starts in a file and walks and turns it with the keyboard (see DeviceWindow).
//
// The file is Location.strings in the data folder, a strings table with any of these keys:
//     "latitude" = "35.6892";  "longitude" = "51.3890";  "heading" = "0";
//     "authorization" = "authorizedWhenInUse";
// (authorization: notDetermined, restricted, denied, authorizedAlways or authorizedWhenInUse). A
// missing file, key or unreadable value takes the default below, and the log says which.
//
// The device always knows where it is: fixes are as good as kSimulatedAccuracyMetres and dated by
// the run loop's clock. Asked for permission while undetermined, the person grants it for use.
// Main thread only.
struct SimulatedStart {
    // Central Tehran.
    Coordinate coordinate{35.6892, 51.3890};
    double heading = 0;
    AuthorizationStatus authorization = AuthorizationStatus::AuthorizedWhenInUse;
};

inline constexpr double kSimulatedAccuracyMetres = 5;
// One press of an arrow key walks this far; one press of a turning key turns this much.
inline constexpr double kSimulatedStepMetres = 100;
inline constexpr double kSimulatedTurnDegrees = 15;

class SimulatedLocation final : public LocationSource {
public:
    explicit SimulatedLocation(SimulatedStart start = SimulatedStart());

    // The start read from `file` (defaults where it says nothing usable).
    static SimulatedStart readStart(const std::filesystem::path& file);
    // Reads the start from the text of such a file; `problems` collects one line for each value that
    // was not used.
    static SimulatedStart parseStart(std::string_view text, std::string& problems);
    // <data folder>/Location.strings
    static std::filesystem::path startFile();
    static std::shared_ptr<SimulatedLocation> fromDataFolder();

    AuthorizationStatus authorizationStatus() const override { return authorization_; }
    void requestWhenInUseAuthorization() override;
    std::optional<Location> currentLocation() const override;
    std::optional<Heading> currentHeading() const override { return Heading{heading_}; }

    const Coordinate& coordinate() const { return coordinate_; }

    // Walks `metres` towards `bearingDegrees` (clockwise from north) and reports the new fix.
    void walk(double bearingDegrees, double metres = kSimulatedStepMetres);
    // Turns the device by `degrees` (positive: clockwise) and reports the new heading.
    void turn(double degrees);

private:
    Coordinate coordinate_;
    double heading_;
    AuthorizationStatus authorization_;
};

} // namespace platform
