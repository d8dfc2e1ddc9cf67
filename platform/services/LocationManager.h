#pragma once

#include "platform/foundation/Error.h"
#include "platform/services/Location.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Whether the person lets the application know where the device is. The numbers are the ones the
// application's settings and screens compare against.
enum class AuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    AuthorizedAlways = 3,
    AuthorizedWhenInUse = 4,
};

bool isAuthorized(AuthorizationStatus status);

// Desired accuracies in metres; the two negative values ask for the best the device can do.
inline constexpr double kLocationAccuracyBestForNavigation = -2;
inline constexpr double kLocationAccuracyBest = -1;
inline constexpr double kLocationAccuracyNearestTenMeters = 10;
inline constexpr double kLocationAccuracyHundredMeters = 100;
inline constexpr double kLocationAccuracyKilometer = 1000;
inline constexpr double kLocationAccuracyThreeKilometers = 3000;
// A distance filter of this value (or any value not above 0) lets every fix through.
inline constexpr double kDistanceFilterNone = -1;

// The failures a location manager reports, in this domain.
inline constexpr const char* kLocationErrorDomain = "LocationErrorDomain";
enum LocationErrorCode : long {
    LocationErrorLocationUnknown = 0,
    LocationErrorDenied = 1,
    LocationErrorHeadingFailure = 3,
};

class LocationManager;

// Told what the device reports, always on the main run loop, never inside a call to the manager.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    // The fixes that passed the distance filter, oldest first (never empty).
    virtual void locationManagerDidUpdateLocations(LocationManager& manager,
                                                   const std::vector<Location>& locations) {
        (void)manager;
        (void)locations;
    }
    virtual void locationManagerDidChangeAuthorizationStatus(LocationManager& manager,
                                                             AuthorizationStatus status) {
        (void)manager;
        (void)status;
    }
    virtual void locationManagerDidUpdateHeading(LocationManager& manager, const Heading& heading) {
        (void)manager;
        (void)heading;
    }
    virtual void locationManagerDidFailWithError(LocationManager& manager, const Error& error) {
        (void)manager;
        (void)error;
    }
};

// Where fixes, headings and the person's permission come from: the device's location hardware.
// The window's back end is SimulatedLocation (a position the person moves with the keyboard); tests
// install testing/ScriptedLocation. Every manager attaches to the source it was made with and hears
// what the source reports. Main thread only.
class LocationSource {
public:
    virtual ~LocationSource() = default;

    virtual AuthorizationStatus authorizationStatus() const = 0;
    // Asks the person for permission while the application is in use. Only an undetermined status
    // can change; a change is reported to the managers.
    virtual void requestWhenInUseAuthorization() = 0;
    // What the device knows now, if anything: a manager that starts updating is told it first.
    virtual std::optional<Location> currentLocation() const = 0;
    virtual std::optional<Heading> currentHeading() const = 0;

    // The managers made on this source that still live, oldest first.
    const std::vector<LocationManager*>& managers() const { return managers_; }

    // The source new managers use: the one installed, else a SimulatedLocation read from the data
    // folder (made on first use).
    static std::shared_ptr<LocationSource> shared();
    // Installs a source for managers made from now on; nullptr goes back to the default.
    static void setShared(std::shared_ptr<LocationSource> source);

protected:
    // Hand what the device measured to every attached manager.
    void reportLocation(const Location& location);
    void reportHeading(const Heading& heading);
    void reportAuthorizationChange(AuthorizationStatus status);
    void reportFailure(const Error& error);

private:
    friend class LocationManager;
    template <typename Call> void tellManagers(Call call);

    std::vector<LocationManager*> managers_;
};

// Tracks the device for a screen: its permission, fixes filtered by distance and the compass
// heading, handed to the delegate on the main run loop.
//
// - Fixes reach the delegate only while location updates run and the application is authorised;
//   starting them hands over the source's current fix first. A fix closer than the distance filter
//   to the last one delivered since the start is dropped.
// - Headings reach the delegate while heading updates run; starting them hands over the current one.
// - Authorisation changes always reach the delegate. Starting location updates without permission
//   (denied or restricted) reports a LocationErrorDenied failure; with an undetermined status the
//   updates wait for permission and the first fix follows it.
// - Failures the source reports reach the delegate while either kind of update runs.
// - Whatever was waiting for the run loop is dropped when the updates it belongs to stop or the
//   manager goes away. The delegate is held weakly.
// Main thread only.
class LocationManager {
public:
    // A manager on LocationSource::shared().
    LocationManager();
    explicit LocationManager(std::shared_ptr<LocationSource> source);
    ~LocationManager();
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    std::shared_ptr<LocationManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<LocationManagerDelegate>& delegate) { delegate_ = delegate; }

    AuthorizationStatus authorizationStatus() const { return source_->authorizationStatus(); }
    void requestWhenInUseAuthorization() { source_->requestWhenInUseAuthorization(); }

    // Metres a fix must lie from the last one delivered; kDistanceFilterNone (the default) for all.
    double distanceFilter() const { return distanceFilter_; }
    void setDistanceFilter(double metres) { distanceFilter_ = metres; }
    // Metres of accuracy the screen asks for (kLocationAccuracyBest by default). Kept for the
    // source's sake: the fixes say their own accuracy.
    double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }

    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const { return updatingLocation_; }
    void startUpdatingHeading();
    void stopUpdatingHeading();
    bool isUpdatingHeading() const { return updatingHeading_; }

    // The last fix and heading handed to the delegate, if any.
    const std::optional<Location>& location() const { return location_; }
    const std::optional<Heading>& heading() const { return heading_; }

private:
    friend class LocationSource;
    void receiveLocation(const Location& location);
    void receiveHeading(const Heading& heading);
    void receiveAuthorizationChange(AuthorizationStatus status);
    void receiveFailure(const Error& error);

    // Runs `work` on the main run loop unless the manager has gone, or the updates of `generation`
    // (a count bumped by every start and stop) are over by then.
    template <typename Work> void later(const unsigned* generation, Work work);
    void deliverLocation(const Location& location);
    void deliverCurrentLocationIfAwaited();

    std::shared_ptr<LocationSource> source_;
    std::weak_ptr<LocationManagerDelegate> delegate_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double distanceFilter_ = kDistanceFilterNone;
    double desiredAccuracy_ = kLocationAccuracyBest;
    bool updatingLocation_ = false;
    bool updatingHeading_ = false;
    // Between a start of location updates and its first delivered fix.
    bool awaitingFirstFix_ = false;
    // The permission as the delegate has been told it: fixes follow the news of a grant, never
    // overtake it.
    AuthorizationStatus deliveredStatus_;
    unsigned locationGeneration_ = 0;
    unsigned headingGeneration_ = 0;
    std::optional<Location> lastFiltered_;
    std::optional<Location> location_;
    std::optional<Heading> heading_;
};

} // namespace platform
