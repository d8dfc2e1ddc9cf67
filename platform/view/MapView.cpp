/*
 * Shows a rectangle of projected map points, visibleMapRect_, stretched across the view's bounds;
 * every conversion between coordinates, map points and view points goes through that rectangle and
 * zoomScale. Regions become rectangles, are fitted to the view's aspect, and are stored by
 * showRect, which repositions annotation views, redraws and tells the delegate. Annotations and
 * overlays each live in two lists: the model list, and a shown list pairing each with its
 * annotation view or renderer. When showsUserLocation is on, the map owns a location manager whose
 * tracker forwards fixes; the first fix creates the user-location view. drawRect paints the base
 * map, then each overlay through its renderer.
 */
#include "platform/view/MapView.h"

#include "platform/runloop/DispatchQueue.h"
#include "platform/services/LocationManager.h"
#include "platform/services/MapProjection.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/MapBaseDrawing.h"

#include <algorithm>
#include <cstdio>

namespace platform {

// Hears the map view's own location manager and hands the news to the map view while it lives.
class MapView::UserLocationTracker : public LocationManagerDelegate {
public:
    // Holds the map weakly, so news arriving after the map is gone is dropped.
    explicit UserLocationTracker(std::weak_ptr<MapView> map) : map_(std::move(map)) {}

    void locationManagerDidUpdateLocations(LocationManager&,
                                           const std::vector<Location>& locations) override {
        // Only the newest location of a batch is used; an empty batch is ignored.
        if (auto map = map_.lock(); map && !locations.empty())
            map->receiveUserLocation(locations.back());
    }
    void locationManagerDidUpdateHeading(LocationManager&, const Heading& heading) override {
        if (auto map = map_.lock())
            map->receiveUserHeading(heading);
    }
    void locationManagerDidChangeAuthorizationStatus(LocationManager& manager,
                                                     AuthorizationStatus status) override {
        // Covers the case where authorization arrives after showsUserLocation was turned on, when
        // setShowsUserLocation did not start updates.
        if (!isAuthorized(status))
            return;
        manager.startUpdatingLocation();
        manager.startUpdatingHeading();
    }

private:
    std::weak_ptr<MapView> map_;
};

MapView::MapView() : MapView(Rect{}) {}

// Starts on the whole world fitted to the frame; recording laidOutSize_ keeps the first layout at
// the same size from refitting.
MapView::MapView(Rect frame) : View(frame), visibleMapRect_(MapRect::world()) {
    setClipsToBounds(true);
    setBackgroundColor(Color::rgb255(242, 239, 233));
    laidOutSize_ = frame.size;
    visibleMapRect_ = fittedToAspect(visibleMapRect_);
}

// Detaches the manager's delegate and each renderer's redraw handler so neither can reach this map
// afterwards.
MapView::~MapView() {
    if (locationManager_)
        locationManager_->setDelegate(nullptr);
    for (auto& shown : shownOverlays_) {
        if (shown.renderer)
            shown.renderer->setDisplayRequestHandler(nullptr);
    }
}

// Example: "center=35.70000,51.40000 span=0.10000x0.10000 annotations=2 overlays=1 showsUser".
std::string MapView::dumpAttributes() const {
    const CoordinateRegion shown = region();
    char text[160];
    std::snprintf(text, sizeof text, "center=%.5f,%.5f span=%.5fx%.5f", shown.center.latitude,
                  shown.center.longitude, shown.span.latitudeDelta, shown.span.longitudeDelta);
    std::string attributes = text;
    attributes += " annotations=" + std::to_string(annotations_.size());
    attributes += " overlays=" + std::to_string(overlays_.size());
    if (showsUserLocation_)
        attributes += " showsUser";
    if (trackingMode_ != UserTrackingMode::None)
        attributes += " tracking=" + std::to_string(static_cast<int>(trackingMode_));
    return attributes;
}

void MapView::setMapType(MapType type) {
    mapType_ = type;
    setNeedsDisplay();
}

// --- What is shown ----------------------------------------------------------------------------

MapRect MapView::fittedToAspect(const MapRect& rect) const {
    // Only ever grows one side, never shrinks, and keeps the centre. Example: bounds 200x100
    // (aspect 2) and a 100x100 rect give 200x100, its origin moved 50 left. Empty bounds or a
    // degenerate rect come back unchanged.
    const Size size = bounds().size;
    if (size.width <= 0 || size.height <= 0 || rect.isNull() || rect.height() <= 0 || rect.width() <= 0)
        return rect;
    const double aspect = size.width / size.height;
    MapSize fitted = rect.size;
    if (fitted.width / fitted.height < aspect)
        fitted.width = fitted.height * aspect;
    else
        fitted.height = fitted.width / aspect;
    return {{rect.midX() - fitted.width / 2, rect.midY() - fitted.height / 2}, fitted};
}

namespace {

// The latitudes between the top and the bottom of a rectangle `height` high around `middleY`.
double latitudeSpanAround(double middleY, double height) {
    // Top latitude minus bottom latitude of the rectangle's vertical extent.
    return coordinateForMapPoint({0, middleY - height / 2}).latitude -
           coordinateForMapPoint({0, middleY + height / 2}).latitude;
}

// The height of the rectangle around `middleY` that spans `latitudeDelta`: the inverse of
// latitudeSpanAround, so that a region read back from the rectangle it shows asks for that same
// rectangle again (fitting a fitted region changes nothing). The span grows with the height; it is
// found by halving, up to the height that reaches the world's farther edge.
double heightSpanning(double middleY, double latitudeDelta) {
    // The upper bound is twice the distance to the farther world edge, so the rectangle may run
    // past the nearer edge.
    double low = 0;
    double high = 2 * std::max(middleY, MapWorldSize - middleY);
    // A zero, negative or NaN span asks for no height.
    if (!(latitudeDelta > 0))
        return 0;
    // A span that even the tallest rectangle cannot cover gets that tallest height.
    if (latitudeSpanAround(middleY, high) <= latitudeDelta)
        return high;
    // Bisection of at most 100 steps, stopping early once the midpoint no longer moves in floating
    // point.
    for (int i = 0; i < 100 && low < high; ++i) {
        const double middle = (low + high) / 2;
        if (middle <= low || middle >= high)
            break;
        (latitudeSpanAround(middleY, middle) < latitudeDelta ? low : high) = middle;
    }
    return (low + high) / 2;
}

} // namespace

MapRect MapView::rectForRegion(const CoordinateRegion& region) const {
    // Around the centre's own point, so that the centre asked for is the centre shown.
    const MapPoint middle = mapPointForCoordinate(region.center);
    // Longitude maps linearly to width: a span of 90 degrees is a quarter of MapWorldSize.
    const double height = heightSpanning(middle.y, region.span.latitudeDelta);
    const double width = region.span.longitudeDelta / 360.0 * MapWorldSize;
    return {{middle.x - width / 2, middle.y - height / 2}, {width, height}};
}

namespace {

// The centre is passed in rather than read from the rectangle, so a caller's requested centre
// survives; the latitude span is measured from the corners.
CoordinateRegion regionAround(Coordinate center, const MapRect& rect) {
    const Coordinate northWest = coordinateForMapPoint(rect.origin);
    const Coordinate southEast = coordinateForMapPoint({rect.maxX(), rect.maxY()});
    return {center, {northWest.latitude - southEast.latitude, rect.width() / MapWorldSize * 360.0}};
}

} // namespace

CoordinateRegion MapView::region() const {
    return regionAround(coordinateForMapPoint({visibleMapRect_.midX(), visibleMapRect_.midY()}),
                        visibleMapRect_);
}

// Empty bounds cannot be fitted, so the region comes back as it was.
CoordinateRegion MapView::regionThatFits(const CoordinateRegion& region) const {
    const Size size = bounds().size;
    if (size.width <= 0 || size.height <= 0)
        return region;
    return regionAround(region.center, fittedToAspect(rectForRegion(region)));
}

void MapView::setRegion(const CoordinateRegion& region, bool animated) {
    showRect(fittedToAspect(rectForRegion(region)), animated);
}

Coordinate MapView::centerCoordinate() const {
    return coordinateForMapPoint({visibleMapRect_.midX(), visibleMapRect_.midY()});
}

// Keeps the current size, so the zoom is unchanged and only the position moves.
void MapView::setCenterCoordinate(Coordinate center, bool animated) {
    const MapPoint middle = mapPointForCoordinate(center);
    showRect({{middle.x - visibleMapRect_.width() / 2, middle.y - visibleMapRect_.height() / 2},
              visibleMapRect_.size},
             animated);
}

void MapView::setVisibleMapRect(const MapRect& rect, bool animated) {
    showRect(fittedToAspect(rect), animated);
}

// A null or empty rectangle is ignored: nothing moves and the delegate is not told. Views are
// placed after the rectangle is stored, since placement reads it.
void MapView::showRect(const MapRect& rect, bool animated) {
    if (rect.isNull() || rect.width() <= 0 || rect.height() <= 0)
        return;
    visibleMapRect_ = rect;
    placeAnnotationViews();
    setNeedsDisplay();
    if (auto listener = delegate())
        listener->mapViewRegionDidChangeAnimated(*this, animated);
}

// View points per map point. Example: bounds 320 wide showing 640 map points gives 0.5; 0 when the
// rectangle has no width.
double MapView::zoomScale() const {
    return visibleMapRect_.width() > 0 ? bounds().size.width / visibleMapRect_.width() : 0;
}

Point MapView::pointForMapPoint(MapPoint point) const {
    const double scale = zoomScale();
    return {bounds().origin.x + (point.x - visibleMapRect_.minX()) * scale,
            bounds().origin.y + (point.y - visibleMapRect_.minY()) * scale};
}

// With no scale there is nothing to divide by, so every point maps to the rectangle's origin.
MapPoint MapView::mapPointForPoint(Point point) const {
    const double scale = zoomScale();
    if (scale <= 0)
        return visibleMapRect_.origin;
    return {visibleMapRect_.minX() + (point.x - bounds().origin.x) / scale,
            visibleMapRect_.minY() + (point.y - bounds().origin.y) / scale};
}

Point MapView::convertCoordinateToPoint(Coordinate coordinate) const {
    return pointForMapPoint(mapPointForCoordinate(coordinate));
}

Coordinate MapView::convertPointToCoordinate(Point point) const {
    return coordinateForMapPoint(mapPointForPoint(point));
}

// Scales the rectangle's width with the view's width so the zoom stays. Example: 320 points
// showing 640 map points, widened to 480, shows 960, still 0.5. The horizontal centre and minY are
// kept, and fitting then sets the height around the unchanged vertical centre. Views are
// repositioned on every layout, resized or not.
void MapView::layoutSubviews() {
    const Size size = bounds().size;
    if (size != laidOutSize_) {
        // A new size keeps the centre and the zoom across, then takes the new aspect.
        const double oldWidth = laidOutSize_.width;
        laidOutSize_ = size;
        MapRect rect = visibleMapRect_;
        if (oldWidth > 0 && size.width > 0) {
            const double width = rect.width() * size.width / oldWidth;
            rect = {{rect.midX() - width / 2, rect.minY()}, {width, rect.height()}};
        }
        visibleMapRect_ = fittedToAspect(rect);
        setNeedsDisplay();
    }
    placeAnnotationViews();
}

// --- Annotations ------------------------------------------------------------------------------

std::shared_ptr<AnnotationView> MapView::makeViewFor(const std::shared_ptr<MapAnnotation>& annotation) {
    // The delegate may supply a view; otherwise a pin view is made. The view gets a reference back
    // to this map.
    std::shared_ptr<AnnotationView> view;
    if (auto listener = delegate())
        view = listener->mapViewViewForAnnotation(*this, annotation);
    if (!view)
        view = View::make<PinAnnotationView>(annotation);
    view->mapView_ = std::static_pointer_cast<MapView>(shared_from_this());
    return view;
}

// The view's centre is the coordinate's point shifted by the view's centerOffset.
void MapView::placeAnnotationView(AnnotationView& view) const {
    const Point point = convertCoordinateToPoint(view.annotation()->coordinate());
    view.setCenter({point.x + view.centerOffset().x, point.y + view.centerOffset().y});
}

void MapView::placeAnnotationViews() {
    for (auto& shown : shownAnnotations_)
        placeAnnotationView(*shown.view);
    if (userLocationView_)
        placeAnnotationView(*userLocationView_);
}

// Null and already-added annotations are ignored. New views go below the user-location view so it
// stays on top.
void MapView::addAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    if (!annotation || std::find(annotations_.begin(), annotations_.end(), annotation) != annotations_.end())
        return;
    annotations_.push_back(annotation);
    auto view = makeViewFor(annotation);
    shownAnnotations_.push_back({annotation, view});
    placeAnnotationView(*view);
    if (userLocationView_)
        insertSubviewBelowSubview(view, userLocationView_.get());
    else
        addSubview(view);
}

void MapView::addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations)
        addAnnotation(annotation);
}

// Unknown annotations are ignored; a removed annotation also stops being selected.
void MapView::removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation) {
    auto found = std::find(annotations_.begin(), annotations_.end(), annotation);
    if (found == annotations_.end())
        return;
    annotations_.erase(found);
    auto shown = std::find_if(shownAnnotations_.begin(), shownAnnotations_.end(),
                              [&](const ShownAnnotation& entry) { return entry.annotation == annotation; });
    if (shown != shownAnnotations_.end()) {
        auto view = shown->view;
        shownAnnotations_.erase(shown);
        view->removeFromSuperview();
    }
    if (selected_ == annotation)
        selected_.reset();
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations) {
    for (const auto& annotation : annotations)
        removeAnnotation(annotation);
}

void MapView::removeAllAnnotations() {
    // Works on a copy because each removal erases from annotations_.
    const auto all = annotations_;
    removeAnnotations(all);
}

// The user-location annotation is not in shownAnnotations_, so it is matched first. Matching is by
// pointer identity.
std::shared_ptr<AnnotationView> MapView::viewForAnnotation(const MapAnnotation* annotation) const {
    if (annotation == userLocation_.get())
        return userLocationView_;
    for (const auto& shown : shownAnnotations_) {
        if (shown.annotation.get() == annotation)
            return shown.view;
    }
    return nullptr;
}

// The selection holds at most one annotation.
std::vector<std::shared_ptr<MapAnnotation>> MapView::selectedAnnotations() const {
    if (!selected_)
        return {};
    return {selected_};
}

// Needs a view for the annotation, and reselecting the current one does nothing. The old selection
// is deselected first, so the delegate hears deselect before select.
void MapView::selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated) {
    auto view = annotation ? viewForAnnotation(annotation.get()) : nullptr;
    if (!view || selected_ == annotation)
        return;
    if (selected_)
        deselectAnnotation(selected_, animated);
    selected_ = annotation;
    view->setSelected(true);
    if (auto listener = delegate())
        listener->mapViewDidSelectAnnotationView(*this, *view);
}

void MapView::deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool) {
    // The selection is cleared even when the view is gone; the delegate is told only when a view
    // exists.
    if (!annotation || selected_ != annotation)
        return;
    selected_.reset();
    auto view = viewForAnnotation(annotation.get());
    if (!view)
        return;
    view->setSelected(false);
    if (auto listener = delegate())
        listener->mapViewDidDeselectAnnotationView(*this, *view);
}

void MapView::annotationViewTapped(AnnotationView& view) {
    if (view.annotation() == userLocation_) {
        selectAnnotation(userLocation_, true);
        return;
    }
    selectAnnotation(view.annotation(), true);
}

// A touch that ends on the map view itself clears the selection.
void MapView::touchesEnded(const Touch&) {
    if (selected_)
        deselectAnnotation(selected_, true);
}

// --- Overlays ---------------------------------------------------------------------------------

void MapView::addOverlay(const std::shared_ptr<MapOverlay>& overlay) {
    // Null and repeated overlays are ignored. The delegate may return no renderer; the overlay is
    // still listed but drawOverlays skips it.
    if (!overlay || std::find(overlays_.begin(), overlays_.end(), overlay) != overlays_.end())
        return;
    overlays_.push_back(overlay);
    std::shared_ptr<OverlayRenderer> renderer;
    if (auto listener = delegate())
        renderer = listener->mapViewViewForOverlay(*this, overlay);
    if (renderer) {
        // A renderer may ask for a redraw from a drawing thread: the map hears it on the main queue.
        std::weak_ptr<MapView> weakMap = std::static_pointer_cast<MapView>(shared_from_this());
        // The handler holds the map weakly, so a redraw queued after the map is destroyed does
        // nothing.
        renderer->setDisplayRequestHandler([weakMap](const MapRect&) {
            DispatchQueue::mainQueue().async([weakMap] {
                if (auto map = weakMap.lock())
                    map->setNeedsDisplay();
            });
        });
    }
    shownOverlays_.push_back({overlay, renderer});
    setNeedsDisplay();
}

void MapView::removeOverlay(const std::shared_ptr<MapOverlay>& overlay) {
    auto found = std::find(overlays_.begin(), overlays_.end(), overlay);
    if (found == overlays_.end())
        return;
    overlays_.erase(found);
    auto shown = std::find_if(shownOverlays_.begin(), shownOverlays_.end(),
                              [&](const ShownOverlay& entry) { return entry.overlay == overlay; });
    if (shown != shownOverlays_.end()) {
        // The handler is cleared before the renderer is dropped so it no longer reaches the map.
        if (shown->renderer)
            shown->renderer->setDisplayRequestHandler(nullptr);
        shownOverlays_.erase(shown);
    }
    setNeedsDisplay();
}

void MapView::removeOverlays(const std::vector<std::shared_ptr<MapOverlay>>& overlays) {
    for (const auto& overlay : overlays)
        removeOverlay(overlay);
}

void MapView::removeAllOverlays() {
    const auto all = overlays_;
    removeOverlays(all);
}

// Null when the overlay is not shown or was given no renderer.
std::shared_ptr<OverlayRenderer> MapView::rendererForOverlay(const MapOverlay* overlay) const {
    for (const auto& shown : shownOverlays_) {
        if (shown.overlay.get() == overlay)
            return shown.renderer;
    }
    return nullptr;
}

// --- The device -------------------------------------------------------------------------------

void MapView::setShowsUserLocation(bool shows) {
    // Turning on makes a tracker that holds the map weakly, plus a fresh manager; updates start
    // only if already authorized, otherwise the tracker starts them when authorization arrives.
    if (shows == showsUserLocation_)
        return;
    showsUserLocation_ = shows;
    if (shows) {
        tracker_ =
            std::make_shared<UserLocationTracker>(std::static_pointer_cast<MapView>(shared_from_this()));
        locationManager_ = std::make_unique<LocationManager>();
        locationManager_->setDelegate(tracker_);
        if (isAuthorized(locationManager_->authorizationStatus())) {
            locationManager_->startUpdatingLocation();
            locationManager_->startUpdatingHeading();
        }
        return;
    }
    // Turning off drops the manager and tracker, clears a user-location selection, removes its
    // view and forgets the fix and heading, so isUserLocationVisible turns false.
    locationManager_.reset();
    tracker_.reset();
    if (selected_ == userLocation_)
        selected_.reset();
    if (userLocationView_)
        userLocationView_->removeFromSuperview();
    userLocationView_.reset();
    userLocation_->location_.reset();
    userLocation_->heading_.reset();
}

bool MapView::isUserLocationVisible() const {
    // False before any fix arrives.
    return userLocation_->location_ &&
           visibleMapRect_.contains(mapPointForCoordinate(userLocation_->coordinate()));
}

void MapView::setUserTrackingMode(UserTrackingMode mode, bool animated) {
    // The mode is stored even for None; any other mode turns user location on and recentres if a
    // fix is already known.
    trackingMode_ = mode;
    if (mode == UserTrackingMode::None)
        return;
    setShowsUserLocation(true);
    followUser(animated);
}

void MapView::followUser(bool animated) {
    // Recentres without changing the zoom, and only once a fix exists.
    if (trackingMode_ != UserTrackingMode::None && userLocation_->location_)
        setCenterCoordinate(userLocation_->coordinate(), animated);
}

void MapView::receiveUserLocation(const Location& location) {
    userLocation_->location_ = location;
    // The first fix creates the view and adds it last, above every annotation view; addAnnotation
    // then inserts below it.
    if (!userLocationView_) {
        userLocationView_ = View::make<UserLocationView>(userLocation_);
        userLocationView_->mapView_ = std::static_pointer_cast<MapView>(shared_from_this());
        addSubview(userLocationView_);
    }
    placeAnnotationView(*userLocationView_);
    followUser(true);
    if (auto listener = delegate())
        listener->mapViewDidUpdateUserLocation(*this, *userLocation_);
}

void MapView::receiveUserHeading(const Heading& heading) {
    // A heading change neither moves the view nor recentres the map.
    userLocation_->heading_ = heading;
    if (auto listener = delegate())
        listener->mapViewDidUpdateUserLocation(*this, *userLocation_);
}

// --- Drawing ----------------------------------------------------------------------------------

void MapView::setShowsScale(bool shows) {
    showsScale_ = shows;
    setNeedsDisplay();
}

void MapView::drawRect(GraphicsContext& context, Rect) {
    // The dirty rectangle is not used: the base map and all overlays are drawn every time.
    drawMapBase(*this, context);
    drawOverlays(context);
}

void MapView::drawOverlays(GraphicsContext& context) {
    const double scale = zoomScale();
    if (scale <= 0)
        return;
    for (const auto& shown : shownOverlays_) {
        // Skips overlays without a renderer and those whose bounds miss the visible rectangle.
        if (!shown.renderer || !shown.overlay->boundingMapRect().intersects(visibleMapRect_))
            continue;
        // The renderer draws in map points from its own origin; the transform takes them to the view.
        const MapPoint origin = shown.renderer->mapPointForPoint({0, 0});
        const Point offset = pointForMapPoint(origin);
        GraphicsStateSaver saved(context);
        context.concatCTM(AffineTransform::scale(scale, scale)
                              .concatenating(AffineTransform::translation(offset.x, offset.y)));
        shown.renderer->drawMapRect(visibleMapRect_, scale, context);
    }
}

} // namespace platform
