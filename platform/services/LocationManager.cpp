/*
 * Connects location sources to the managers made on them. A source keeps a list of raw manager
 * pointers; each manager joins it when built and leaves it when destroyed, and the source's report
 * calls hand each measurement to every manager on that list. A manager turns what it hears into
 * delegate calls that are posted to the main run loop, never made inside the report. Each posted
 * task holds a weak pointer to the manager's alive_ flag and, for location or heading work, the
 * generation it started under. A task whose manager is gone, or whose updates were stopped or
 * restarted since, does nothing. Fixes wait until the delegate has heard of a grant, then pass the
 * distance filter.
 */
#include "platform/services/LocationManager.h"

#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/Geodesy.h"
#include "platform/services/SimulatedLocation.h"

#include <algorithm>

namespace platform {

namespace {
// A function-local static, so the slot exists on first use whatever order static objects are built
// in. It stays empty until shared() or setShared() fills it.
std::shared_ptr<LocationSource>& locationSourceSlot() {
    static std::shared_ptr<LocationSource> source;
    return source;
}
} // namespace

bool isAuthorized(AuthorizationStatus status) {
    return status == AuthorizationStatus::AuthorizedAlways ||
           status == AuthorizationStatus::AuthorizedWhenInUse;
}

// --- LocationSource ------------------------------------------------------------------------------

std::shared_ptr<LocationSource> LocationSource::shared() {
    auto& slot = locationSourceSlot();
    if (!slot)
        slot = SimulatedLocation::fromDataFolder();
    return slot;
}

void LocationSource::setShared(std::shared_ptr<LocationSource> source) {
    locationSourceSlot() = std::move(source);
}

// Managers may go away while being told (a delegate that drops its screen): each is looked up again
// before it hears anything.
template <typename Call> void LocationSource::tellManagers(Call call) {
    // Loops over a copy because a call may destroy a manager (which erases it from managers_) or
    // build one (which appends to it). Either change would invalidate iterators into the live
    // vector.
    const auto managers = managers_;
    for (LocationManager* manager : managers)
        if (std::find(managers_.begin(), managers_.end(), manager) != managers_.end())
            call(*manager);
}

void LocationSource::reportLocation(const Location& location) {
    tellManagers([&](LocationManager& m) { m.receiveLocation(location); });
}

void LocationSource::reportHeading(const Heading& heading) {
    tellManagers([&](LocationManager& m) { m.receiveHeading(heading); });
}

void LocationSource::reportAuthorizationChange(AuthorizationStatus status) {
    tellManagers([&](LocationManager& m) { m.receiveAuthorizationChange(status); });
}

void LocationSource::reportFailure(const Error& error) {
    tellManagers([&](LocationManager& m) { m.receiveFailure(error); });
}

// --- LocationManager -----------------------------------------------------------------------------

LocationManager::LocationManager() : LocationManager(LocationSource::shared()) {}

// deliveredStatus_ starts as the source's current status, so a manager made after permission was
// granted delivers fixes without waiting for a change report.
LocationManager::LocationManager(std::shared_ptr<LocationSource> source)
    : source_(std::move(source)), deliveredStatus_(source_->authorizationStatus()) {
    assertMainThread("LocationManager");
    source_->managers_.push_back(this);
}

LocationManager::~LocationManager() {
    auto& list = source_->managers_;
    // Leaving the list keeps the source from calling a destroyed manager. Tasks already posted are
    // stopped by alive_ expiring with the manager.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

template <typename Work> void LocationManager::later(const unsigned* generation, Work work) {
    // With no generation pointer, startedAs is 0 and only the manager's end can cancel the task.
    // Example: a start bumps locationGeneration_ to 1 and posts a task; a stop makes it 2 before
    // the task runs; the task sees 2, which differs from 1, and returns.
    const unsigned startedAs = generation ? *generation : 0;
    RunLoop::main().post(
        [alive = std::weak_ptr<bool>(alive_), generation, startedAs, work = std::move(work)] {
            if (alive.expired() || (generation && *generation != startedAs))
                return;
            work();
        });
}

void LocationManager::startUpdatingLocation() {
    if (updatingLocation_)
        return;
    updatingLocation_ = true;
    awaitingFirstFix_ = true;
    // Clearing the last filtered fix makes the distance filter measure only from fixes delivered
    // since this start.
    lastFiltered_.reset();
    ++locationGeneration_;
    const auto status = authorizationStatus();
    if (status == AuthorizationStatus::Denied || status == AuthorizationStatus::Restricted) {
        // Posted rather than called, so the delegate hears the failure on the run loop and not
        // inside startUpdatingLocation.
        later(&locationGeneration_, [this] {
            if (auto d = delegate())
                d->locationManagerDidFailWithError(*this, Error{kLocationErrorDomain, LocationErrorDenied,
                                                                "location services are not allowed"});
        });
        return;
    }
    // The fix the device has now, not whatever it has by the time the run loop gets here.
    later(&locationGeneration_, [this, current = source_->currentLocation()] {
        // Skipped once a fix has been delivered since the start. While the grant has not yet been
        // delivered, deliverLocation drops the fix and leaves awaitingFirstFix_ set for the grant
        // to use.
        if (current && awaitingFirstFix_)
            deliverLocation(*current);
    });
}

void LocationManager::stopUpdatingLocation() {
    if (!updatingLocation_)
        return;
    updatingLocation_ = false;
    awaitingFirstFix_ = false;
    ++locationGeneration_;
}

void LocationManager::startUpdatingHeading() {
    if (updatingHeading_)
        return;
    updatingHeading_ = true;
    ++headingGeneration_;
    // Goes through receiveHeading, so even the first heading reaches the delegate on the run loop,
    // under the new generation.
    if (auto current = source_->currentHeading())
        receiveHeading(*current);
}

void LocationManager::stopUpdatingHeading() {
    if (!updatingHeading_)
        return;
    updatingHeading_ = false;
    ++headingGeneration_;
}

// The fix is copied into the task. Filtering and the permission check happen only when the task
// runs, against the state at that time.
void LocationManager::receiveLocation(const Location& location) {
    if (updatingLocation_)
        later(&locationGeneration_, [this, location] { deliverLocation(location); });
}

void LocationManager::receiveHeading(const Heading& heading) {
    if (!updatingHeading_)
        return;
    later(&headingGeneration_, [this, heading] {
        heading_ = heading;
        if (auto d = delegate())
            d->locationManagerDidUpdateHeading(*this, heading);
    });
}

void LocationManager::receiveAuthorizationChange(AuthorizationStatus status) {
    // No generation is passed, so an authorisation change reaches the delegate whether or not any
    // updates run.
    later(nullptr, [this, status] {
        deliveredStatus_ = status;
        // Taken before the delegate call because the delegate may destroy this manager, after
        // which no member may be touched.
        const std::weak_ptr<bool> alive = alive_;
        if (auto d = delegate())
            d->locationManagerDidChangeAuthorizationStatus(*this, status);
        // The follow-up is posted, not run here, so the delegate's status call finishes before any
        // fix arrives. Example: start with status NotDetermined, and the start's fix is dropped;
        // the grant sets deliveredStatus_, the delegate hears it, then this task hands over the
        // source's fix as it is then.
        if (alive.expired()) // the delegate let the manager go
            return;
        // Updates that waited for permission begin with the fix the device has.
        if (updatingLocation_ && isAuthorized(status))
            later(&locationGeneration_, [this] { deliverCurrentLocationIfAwaited(); });
    });
}

void LocationManager::receiveFailure(const Error& error) {
    if (!updatingLocation_ && !updatingHeading_)
        return;
    later(nullptr, [this, error] {
        // Checked again when the task runs, since both kinds of updates may have stopped in
        // between.
        if (!updatingLocation_ && !updatingHeading_)
            return;
        if (auto d = delegate())
            d->locationManagerDidFailWithError(*this, error);
    });
}

void LocationManager::deliverCurrentLocationIfAwaited() {
    // Does nothing once a fix has been delivered since the start, so a repeated grant does not
    // send the current fix twice.
    if (!awaitingFirstFix_)
        return;
    if (auto current = source_->currentLocation())
        deliverLocation(*current);
}

void LocationManager::deliverLocation(const Location& location) {
    // Uses deliveredStatus_, not the source's live status, so no fix reaches the delegate before
    // the news of the grant that allows it.
    if (!updatingLocation_ || !isAuthorized(deliveredStatus_))
        return;
    // Example: with a filter of 50 m, a fix 30 m from the last delivered one is dropped and
    // lastFiltered_ stays; one 60 m away passes and becomes the new reference. A filter of 0 or
    // below, or no fix yet since the start, lets every fix through.
    if (distanceFilter_ > 0 && lastFiltered_ &&
        geodesicDistance(lastFiltered_->coordinate, location.coordinate) < distanceFilter_)
        return;
    awaitingFirstFix_ = false;
    lastFiltered_ = location;
    location_ = location;
    if (auto d = delegate())
        d->locationManagerDidUpdateLocations(*this, {location});
}

} // namespace platform
