#pragma once

#include "platform/services/CoordinateRegion.h"
#include "platform/services/Location.h"
#include "platform/services/MapGeometry.h"
#include "platform/view/AnnotationView.h"
#include "platform/view/MapAnnotation.h"
#include "platform/view/MapOverlay.h"
#include "platform/view/OverlayRenderer.h"
#include "platform/view/View.h"

#include <memory>
#include <vector>

namespace platform {

class LocationManager;
class MapView;

enum class MapType { Standard = 0, Satellite = 1, Hybrid = 2 };

// How the map follows the device: not at all, keeping the user's mark in the middle, or also
// turning with the compass. Our map never turns by itself: a screen that wants the map turned sets
// the view's transform; FollowWithHeading then follows like Follow.
enum class UserTrackingMode { None = 0, Follow = 1, FollowWithHeading = 2 };

// Told what happens on a map view, on the main thread. Every message has a default that does
// nothing (or gives nothing).
class MapViewDelegate {
public:
    virtual ~MapViewDelegate() = default;

    // The view for an annotation; nothing: the standard pin (the user's mark for the user location).
    virtual std::shared_ptr<AnnotationView>
    mapViewViewForAnnotation(MapView& mapView, const std::shared_ptr<MapAnnotation>& annotation) {
        (void)mapView;
        (void)annotation;
        return nullptr;
    }
    // What draws an overlay; nothing: the overlay is kept but not drawn.
    virtual std::shared_ptr<OverlayRenderer>
    mapViewViewForOverlay(MapView& mapView, const std::shared_ptr<MapOverlay>& overlay) {
        (void)mapView;
        (void)overlay;
        return nullptr;
    }
    virtual void mapViewDidSelectAnnotationView(MapView& mapView, AnnotationView& view) {
        (void)mapView;
        (void)view;
    }
    virtual void mapViewDidDeselectAnnotationView(MapView& mapView, AnnotationView& view) {
        (void)mapView;
        (void)view;
    }
    virtual void mapViewRegionDidChangeAnimated(MapView& mapView, bool animated) {
        (void)mapView;
        (void)animated;
    }
    virtual void mapViewDidUpdateUserLocation(MapView& mapView, const UserLocationAnnotation& userLocation) {
        (void)mapView;
        (void)userLocation;
    }
};

// A map of the earth in the Web-Mercator projection (MapProjection.h), with annotations shown by
// annotation views (pins by default), overlays drawn by their renderers, and the device's own mark.
//
// The map shows `visibleMapRect`, whose aspect always equals the view's: setting a region or a
// rectangle widens the narrower side around the same centre (regionThatFits tells the result
// beforehand). Changes take effect at once; an animated change is reported as such to the delegate.
// The zoom scale is screen points per map point.
//
// Nothing is fetched: the base map is drawn from the projection itself (MapBaseDrawing.h: a
// graticule with degree labels and a scale bar), so the map looks the same on every machine and
// needs no network.
//
// Annotation views are subviews of the map view, so hit testing, taps and dumps of the view tree
// see them; the user's mark is the last of them. Overlays are drawn in the map view's drawRect, in
// the order they were added, over the base map and under the annotation views.
//
// With showsUserLocation on, the map view runs a location manager of its own on
// LocationSource::shared() and moves the user's mark with its fixes; with a tracking mode it also
// keeps the mark in the middle.
class MapView : public View {
public:
    MapView();
    explicit MapView(Rect frame);
    ~MapView() override;

    std::string className() const override { return "MapView"; }
    std::string dumpAttributes() const override;

    std::shared_ptr<MapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<MapViewDelegate>& delegate) { delegate_ = delegate; }

    MapType mapType() const { return mapType_; }
    void setMapType(MapType type);

    // --- What is shown ------------------------------------------------------------------------
    CoordinateRegion region() const;
    void setRegion(const CoordinateRegion& region, bool animated);
    // The region that setRegion would show for `region`: the same centre, the span widened on one
    // side to the view's aspect. Unchanged when the view has no size yet.
    CoordinateRegion regionThatFits(const CoordinateRegion& region) const;
    Coordinate centerCoordinate() const;
    void setCenterCoordinate(Coordinate center, bool animated);
    const MapRect& visibleMapRect() const { return visibleMapRect_; }
    void setVisibleMapRect(const MapRect& rect, bool animated);
    double zoomScale() const;

    // Between the map and this view's bounds (before the view's own transform).
    Point convertCoordinateToPoint(Coordinate coordinate) const;
    Coordinate convertPointToCoordinate(Point point) const;
    Point pointForMapPoint(MapPoint point) const;
    MapPoint mapPointForPoint(Point point) const;

    // --- Annotations --------------------------------------------------------------------------
    // The annotations added, in order; the user location is never among them.
    const std::vector<std::shared_ptr<MapAnnotation>>& annotations() const { return annotations_; }
    void addAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void addAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    void removeAnnotation(const std::shared_ptr<MapAnnotation>& annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<MapAnnotation>>& annotations);
    // Removes every added annotation (the user location stays).
    void removeAllAnnotations();
    // The view showing an annotation (the user location included), or null.
    std::shared_ptr<AnnotationView> viewForAnnotation(const MapAnnotation* annotation) const;

    // At most one annotation is selected. Selecting tells the delegate (didSelect after the
    // previous one's didDeselect), from a tap or from code; so does deselecting a selected one.
    std::vector<std::shared_ptr<MapAnnotation>> selectedAnnotations() const;
    void selectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated);
    void deselectAnnotation(const std::shared_ptr<MapAnnotation>& annotation, bool animated);

    // --- Overlays -----------------------------------------------------------------------------
    const std::vector<std::shared_ptr<MapOverlay>>& overlays() const { return overlays_; }
    // Asks the delegate for the overlay's renderer at once and keeps it while the overlay is shown.
    void addOverlay(const std::shared_ptr<MapOverlay>& overlay);
    void removeOverlay(const std::shared_ptr<MapOverlay>& overlay);
    void removeOverlays(const std::vector<std::shared_ptr<MapOverlay>>& overlays);
    void removeAllOverlays();
    std::shared_ptr<OverlayRenderer> rendererForOverlay(const MapOverlay* overlay) const;

    // --- The device -------------------------------------------------------------------------
    bool showsUserLocation() const { return showsUserLocation_; }
    void setShowsUserLocation(bool shows);
    const std::shared_ptr<UserLocationAnnotation>& userLocation() const { return userLocation_; }
    // A fix has arrived and lies in the visible rectangle.
    bool isUserLocationVisible() const;
    UserTrackingMode userTrackingMode() const { return trackingMode_; }
    // A mode other than None also shows the user location.
    void setUserTrackingMode(UserTrackingMode mode, bool animated);

    // --- Controls -----------------------------------------------------------------------------
    bool showsCompass() const { return showsCompass_; }
    void setShowsCompass(bool shows) { showsCompass_ = shows; }
    bool showsScale() const { return showsScale_; }
    void setShowsScale(bool shows);
    bool isRotateEnabled() const { return rotateEnabled_; }
    void setRotateEnabled(bool enabled) { rotateEnabled_ = enabled; }
    bool isZoomEnabled() const { return zoomEnabled_; }
    void setZoomEnabled(bool enabled) { zoomEnabled_ = enabled; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }

    void layoutSubviews() override;
    void drawRect(GraphicsContext& context, Rect rect) override;
    // A tap on the map itself (not on a pin) deselects the selected annotation.
    void touchesEnded(const Touch& touch) override;

private:
    class UserLocationTracker;
    friend class AnnotationView;
    friend class UserLocationTracker;

    struct ShownAnnotation {
        std::shared_ptr<MapAnnotation> annotation;
        std::shared_ptr<AnnotationView> view;
    };
    struct ShownOverlay {
        std::shared_ptr<MapOverlay> overlay;
        std::shared_ptr<OverlayRenderer> renderer;
    };

    MapRect fittedToAspect(const MapRect& rect) const;
    MapRect rectForRegion(const CoordinateRegion& region) const;
    void showRect(const MapRect& rect, bool animated);
    std::shared_ptr<AnnotationView> makeViewFor(const std::shared_ptr<MapAnnotation>& annotation);
    void placeAnnotationView(AnnotationView& view) const;
    void placeAnnotationViews();
    void annotationViewTapped(AnnotationView& view);
    void receiveUserLocation(const Location& location);
    void receiveUserHeading(const Heading& heading);
    void followUser(bool animated);
    void drawOverlays(GraphicsContext& context);

    std::weak_ptr<MapViewDelegate> delegate_;
    MapType mapType_ = MapType::Standard;
    MapRect visibleMapRect_;
    Size laidOutSize_;
    std::vector<std::shared_ptr<MapAnnotation>> annotations_;
    std::vector<ShownAnnotation> shownAnnotations_;
    std::shared_ptr<MapAnnotation> selected_;
    std::vector<std::shared_ptr<MapOverlay>> overlays_;
    std::vector<ShownOverlay> shownOverlays_;
    bool showsUserLocation_ = false;
    std::shared_ptr<UserLocationAnnotation> userLocation_ = std::make_shared<UserLocationAnnotation>();
    std::shared_ptr<UserLocationView> userLocationView_;
    std::shared_ptr<UserLocationTracker> tracker_;
    std::unique_ptr<LocationManager> locationManager_;
    UserTrackingMode trackingMode_ = UserTrackingMode::None;
    bool showsCompass_ = true;
    bool showsScale_ = true;
    bool rotateEnabled_ = true;
    bool zoomEnabled_ = true;
    bool scrollEnabled_ = true;
};

} // namespace platform
