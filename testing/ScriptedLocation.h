#pragma once

#include "platform/services/LocationManager.h"

#include <memory>
#include <optional>

namespace testing_support {

// The device's location as a test tells it: nothing is known until the test pushes a fix or a
// heading, and the person answers a permission request only as the test decides. Every push goes
// to the managers at once, and so reaches their delegates on the main run loop.
class ScriptedLocation final : public platform::LocationSource {
public:
    explicit ScriptedLocation(
        platform::AuthorizationStatus status = platform::AuthorizationStatus::AuthorizedWhenInUse)
        : status_(status) {}

    platform::AuthorizationStatus authorizationStatus() const override { return status_; }
    // Counted; answered with answerToRequest() when the status is undetermined and an answer is set.
    void requestWhenInUseAuthorization() override;
    std::optional<platform::Location> currentLocation() const override { return location_; }
    std::optional<platform::Heading> currentHeading() const override { return heading_; }

    // A fix at `coordinate`, dated now by the run loop's clock.
    void pushLocation(platform::Coordinate coordinate, double horizontalAccuracy = 5);
    void pushLocation(const platform::Location& location);
    void pushHeading(double magneticHeading);
    // The person changes the permission (in the system's settings, or answering a request).
    void pushAuthorization(platform::AuthorizationStatus status);
    void pushFailure(const platform::Error& error);

    void setAnswerToRequest(std::optional<platform::AuthorizationStatus> answer) { answer_ = answer; }
    int authorizationRequests() const { return authorizationRequests_; }
    // The newest manager still alive on this source, or null.
    platform::LocationManager* newestManager() const;

private:
    platform::AuthorizationStatus status_;
    std::optional<platform::AuthorizationStatus> answer_;
    std::optional<platform::Location> location_;
    std::optional<platform::Heading> heading_;
    int authorizationRequests_ = 0;
};

} // namespace testing_support
