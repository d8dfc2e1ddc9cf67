/*
 * Each push first stores its value so the current-location and current-heading queries return it,
 * then reports it to the managers. Permission requests are always counted but answered only when
 * the status is not determined and an answer is set.
 */
#include "testing/ScriptedLocation.h"

#include "platform/runloop/RunLoop.h"

namespace testing_support {

void ScriptedLocation::requestWhenInUseAuthorization() {
    ++authorizationRequests_;
    // With the status already decided or no answer set, the request is only counted.
    if (answer_ && status_ == platform::AuthorizationStatus::NotDetermined)
        pushAuthorization(*answer_);
}

void ScriptedLocation::pushLocation(platform::Coordinate coordinate, double horizontalAccuracy) {
    // The fix's timestamp is the main run loop clock's wall time at the moment of the push.
    pushLocation(
        platform::Location{coordinate, horizontalAccuracy, platform::RunLoop::main().clock().wallNow()});
}

void ScriptedLocation::pushLocation(const platform::Location& location) {
    location_ = location;
    reportLocation(location);
}

void ScriptedLocation::pushHeading(double magneticHeading) {
    heading_ = platform::Heading{magneticHeading};
    reportHeading(*heading_);
}

void ScriptedLocation::pushAuthorization(platform::AuthorizationStatus status) {
    status_ = status;
    reportAuthorizationChange(status);
}

void ScriptedLocation::pushFailure(const platform::Error& error) {
    // A failure stores nothing, so currentLocation still answers the last pushed fix.
    reportFailure(error);
}

platform::LocationManager* ScriptedLocation::newestManager() const {
    // Gives null when no manager is alive.
    return managers().empty() ? nullptr : managers().back();
}

} // namespace testing_support
