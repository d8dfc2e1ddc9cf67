/*
 * Supplies the simulated device's position, heading and permission. A start is read once from the
 * data folder's strings file. Each key is checked and range-limited, and every rejected value adds
 * a line of problems. The constructor takes that start and folds the heading into 0 to 360. walk
 * and turn then change the state and push the new fix or heading through the LocationSource report
 * methods, while the getters answer from the same fields.
 */
#include "platform/services/SimulatedLocation.h"

#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringsFile.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/Geodesy.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, AuthorizationStatus>, 5> kAuthorizationNames{{
    {"notDetermined", AuthorizationStatus::NotDetermined},
    {"restricted", AuthorizationStatus::Restricted},
    {"denied", AuthorizationStatus::Denied},
    {"authorizedAlways", AuthorizationStatus::AuthorizedAlways},
    {"authorizedWhenInUse", AuthorizationStatus::AuthorizedWhenInUse},
}};

std::optional<double> finiteNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Accepts only a whole, finite number: empty text, trailing characters, "inf" and "nan" are
    // refused. strtod skips leading spaces, so " 5" is taken.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double normalizedHeading(double degrees) {
    // fmod keeps the sign of its input, so negatives are moved up once: -30 becomes 330, and 725
    // becomes 5.
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

SimulatedLocation::SimulatedLocation(SimulatedStart start)
    : coordinate_(start.coordinate), heading_(normalizedHeading(start.heading)),
      authorization_(start.authorization) {}

SimulatedStart SimulatedLocation::parseStart(std::string_view text, std::string& problems) {
    SimulatedStart start;
    const auto parsed = parseStringsFile(text);
    if (!parsed.error.empty())
        problems += parsed.error + "\n";
    // Leaves `into` at its default both when the key is absent, with no problem line, and when its
    // value is refused, with one.
    const auto number = [&](std::string_view key, double low, double high, double& into) {
        const auto it = parsed.entries.find(key);
        if (it == parsed.entries.end())
            return;
        const auto value = finiteNumber(it->second);
        if (value && *value >= low && *value <= high)
            into = *value;
        else
            problems += std::string(key) + ": \"" + it->second + "\" is not a number in range\n";
    };
    number("latitude", -90, 90, start.coordinate.latitude);
    number("longitude", -180, 180, start.coordinate.longitude);
    // Any finite heading is taken; the constructor wraps it into range.
    number("heading", -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), start.heading);
    if (const auto it = parsed.entries.find("authorization"); it != parsed.entries.end()) {
        bool known = false;
        for (const auto& [name, status] : kAuthorizationNames) {
            // Names must match exactly, case included: "Denied" is reported as unknown.
            if (name == it->second) {
                start.authorization = status;
                known = true;
            }
        }
        if (!known)
            problems += "authorization: unknown \"" + it->second + "\"\n";
    }
    return start;
}

SimulatedStart SimulatedLocation::readStart(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives the defaults, with no log line.
    if (!in)
        return SimulatedStart();
    std::ostringstream text;
    text << in.rdbuf();
    std::string problems;
    auto start = parseStart(text.str(), problems);
    if (!problems.empty())
        log("simulated location: " + file.string() + ": " + problems);
    return start;
}

std::filesystem::path SimulatedLocation::startFile() {
    return DataFolder::root() / "Location.strings";
}

std::shared_ptr<SimulatedLocation> SimulatedLocation::fromDataFolder() {
    return std::make_shared<SimulatedLocation>(readStart(startFile()));
}

void SimulatedLocation::requestWhenInUseAuthorization() {
    // Only an undetermined status changes. Denied, restricted or already authorized stays as it
    // is, and no report is sent when nothing changed.
    if (authorization_ != AuthorizationStatus::NotDetermined)
        return;
    authorization_ = AuthorizationStatus::AuthorizedWhenInUse;
    reportAuthorizationChange(authorization_);
}

std::optional<Location> SimulatedLocation::currentLocation() const {
    // There is always a fix, which is why walk can dereference the result.
    return Location{coordinate_, kSimulatedAccuracyMetres, RunLoop::main().clock().wallNow()};
}

void SimulatedLocation::walk(double bearingDegrees, double metres) {
    coordinate_ = geodesicDestination(coordinate_, bearingDegrees, metres);
    reportLocation(*currentLocation());
}

void SimulatedLocation::turn(double degrees) {
    // Example: a heading of 350 turned by 15 is stored and reported as 5.
    heading_ = normalizedHeading(heading_ + degrees);
    reportHeading(Heading{heading_});
}

} // namespace platform
