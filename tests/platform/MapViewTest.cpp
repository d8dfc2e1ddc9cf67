/*
 * Tests a map view placed in a 300 by 200 window region, with a delegate that records each
 * callback as a short string so that a test can compare whole event sequences. The fixture builds
 * the window, the map and the delegate in that order for every test, and resets the shared
 * application afterwards. The tests cover how a requested region is fitted to the view's aspect
 * ratio, where a pin stands and how a tap selects it, how overlay renderers are kept, and how the
 * user's mark follows scripted locations while tracking.
 */
#include "platform/view/MapView.h"
#include "platform/services/CoordinateRegion.h"
#include "platform/services/MapProjection.h"
#include "platform/view/Application.h"
#include "platform/view/Window.h"
#include "testing/ScriptedLocation.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace map_view_test {
namespace {

using namespace platform;

// The centre used by most tests, so every region and pin sits at the same place.
constexpr Coordinate kTehran{35.6892, 51.3890};

// onSelect lets a test act from inside the selection callback, for example to deselect at once,
// while the event is still being reported.
struct RecordingMapDelegate final : MapViewDelegate {
    std::vector<std::string> events;
    std::function<void(MapView&, AnnotationView&)> onSelect;

    std::shared_ptr<OverlayRenderer>
    mapViewViewForOverlay(MapView&, const std::shared_ptr<MapOverlay>& overlay) override {
        events.push_back("renderer");
        // dynamic_pointer_cast gives null for any overlay that is not a CircleOverlay. The tests
        // add only circles.
        return std::make_shared<CircleRenderer>(std::dynamic_pointer_cast<CircleOverlay>(overlay));
    }
    void mapViewDidSelectAnnotationView(MapView& map, AnnotationView& view) override {
        events.push_back("select " + view.className());
        if (onSelect)
            onSelect(map, view);
    }
    void mapViewDidDeselectAnnotationView(MapView&, AnnotationView& view) override {
        events.push_back("deselect " + view.className());
    }
    void mapViewRegionDidChangeAnimated(MapView&, bool animated) override {
        events.push_back(animated ? "region animated" : "region");
    }
};

class MapViewTest : public ::testing::Test {
protected:
    // The map is 300 wide and 200 tall, an aspect of 1.5, at y = 100 in the window. The region
    // tests depend on that width being larger than the height.
    MapViewTest() {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        map = View::make<MapView>(Rect(0, 100, 300, 200));
        map->setDelegate(delegate);
        window->addSubview(map);
    }
    ~MapViewTest() override { Application::resetShared(); }

    // Declared first, so the environment is built before the window and map and destroyed after
    // them.
    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    // A default member initializer runs before the constructor body, so setDelegate receives a
    // live recorder.
    std::shared_ptr<RecordingMapDelegate> delegate = std::make_shared<RecordingMapDelegate>();
    std::shared_ptr<MapView> map;
};

TEST_F(MapViewTest, RegionsTakeTheViewsAspectAroundTheSameCentre) {
    const CoordinateRegion asked{kTehran, {0.1, 0.1}};
    // Fitting is asked for before the region is set, so the test can check that setRegion shows
    // exactly the fitted span.
    const CoordinateRegion fitted = map->regionThatFits(asked);
    map->setRegion(asked, false);

    const CoordinateRegion shown = map->region();
    EXPECT_NEAR(shown.center.latitude, kTehran.latitude, 1e-9);
    EXPECT_NEAR(shown.center.longitude, kTehran.longitude, 1e-9);
    EXPECT_NEAR(shown.span.latitudeDelta, fitted.span.latitudeDelta, 1e-9);
    EXPECT_NEAR(shown.span.longitudeDelta, fitted.span.longitudeDelta, 1e-9);
    // The view is wider than the region: the width grows, the height stays.
    EXPECT_NEAR(shown.span.latitudeDelta, 0.1, 1e-9);
    EXPECT_GT(shown.span.longitudeDelta, 0.1);
    EXPECT_NEAR(map->visibleMapRect().width() / map->visibleMapRect().height(), 300.0 / 200.0, 1e-9);
    // A single non-animated event, because setRegion was called with animated false.
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"region"}));
    // The centre lands on the view's own middle, (300/2, 200/2) = (150, 100), in map coordinates
    // rather than window coordinates.
    const Point middle = map->convertCoordinateToPoint(kTehran);
    EXPECT_NEAR(middle.x, 150, 1e-6);
    EXPECT_NEAR(middle.y, 100, 1e-6);
}

// A fitted region is fitted already: fitting it again, or showing it, changes nothing, at the
// equator and towards the poles, for a street and for a country.
TEST_F(MapViewTest, FittingAFittedRegionChangesNothing) {
    for (const double latitude : {0.0, 35.7, 60.0, 75.0, -75.0}) {
        for (const double meters : {300.0, 9000.0, 300000.0}) {
            SCOPED_TRACE(std::to_string(latitude) + " degrees, " + std::to_string(meters) + " m");
            // The region is built from distances in metres, so the degree spans differ with
            // latitude. This is why the loop covers the equator, mid latitudes and both high
            // latitudes.
            const CoordinateRegion asked = regionWithDistance({latitude, 51.4}, meters, meters);
            const CoordinateRegion fitted = map->regionThatFits(asked);
            const CoordinateRegion again = map->regionThatFits(fitted);
            // Ratios rather than differences keep one tolerance meaningful for spans from 300 m up
            // to 300 km.
            EXPECT_NEAR(again.span.latitudeDelta / fitted.span.latitudeDelta, 1, 1e-9);
            EXPECT_NEAR(again.span.longitudeDelta / fitted.span.longitudeDelta, 1, 1e-9);
            map->setRegion(fitted, false);
            EXPECT_NEAR(map->region().span.latitudeDelta / fitted.span.latitudeDelta, 1, 1e-9);
            EXPECT_NEAR(map->region().span.longitudeDelta / fitted.span.longitudeDelta, 1, 1e-9);
            // The view is wider than the region: its height is the region's own.
            EXPECT_NEAR(fitted.span.latitudeDelta / asked.span.latitudeDelta, 1, 1e-9);
            EXPECT_GT(fitted.span.longitudeDelta, asked.span.longitudeDelta);
        }
    }
}

TEST_F(MapViewTest, APinStandsOnItsPointAndATapSelectsIt) {
    map->setRegion({kTehran, {0.1, 0.1}}, false);
    // Offset north and east of the centre, so the pin does not sit at the view's middle and a
    // wrong conversion shows up.
    auto pin =
        std::make_shared<PointAnnotation>(Coordinate{kTehran.latitude + 0.01, kTehran.longitude + 0.02});
    map->addAnnotation(pin);
    auto view = map->viewForAnnotation(pin.get());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->className(), "PinAnnotationView");
    const Point at = map->convertCoordinateToPoint(pin->coordinate());
    // The pin's bottom centre stands on the coordinate's point, not its frame centre.
    EXPECT_NEAR(view->frame().midX(), at.x, 1e-6);
    EXPECT_NEAR(view->frame().maxY(), at.y, 1e-6);

    // The screen deselects at once, as the branch map does.
    delegate->onSelect = [](MapView& m, AnnotationView& v) { m.deselectAnnotation(v.annotation(), true); };
    delegate->events.clear();
    const Rect inWindow = view->frameInWindow();
    // The tap is in window coordinates, 8 points below the top edge of the pin's frame and at its
    // horizontal middle.
    window->sendTap({inWindow.midX(), inWindow.minY() + 8});
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"select PinAnnotationView", "deselect PinAnnotationView"}));
    EXPECT_TRUE(map->selectedAnnotations().empty());

    map->removeAllAnnotations();
    EXPECT_TRUE(map->annotations().empty());
    // Removing the annotations also takes their views out of the map.
    EXPECT_FALSE(view->superview());
}

TEST_F(MapViewTest, OverlaysGetTheirRendererOnceAndLeaveWithIt) {
    auto circle = CircleOverlay::make(kTehran, 3000);
    circle->setTitle("line");
    map->addOverlay(circle);
    // The same overlay is added a second time, yet the renderer is requested only once.
    map->addOverlay(circle);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"renderer"}));
    ASSERT_TRUE(map->rendererForOverlay(circle.get()));
    const MapRect bounds = circle->boundingMapRect();
    // A 3000 m radius gives a 6000 m wide box, converted to map points with the scale at that
    // latitude.
    EXPECT_NEAR(bounds.width(), 6000 * mapPointsPerMeterAtLatitude(kTehran.latitude), 1e-6);
    EXPECT_TRUE(bounds.contains(mapPointForCoordinate(kTehran)));

    map->removeAllOverlays();
    EXPECT_TRUE(map->overlays().empty());
    // Removing the overlay drops its renderer as well.
    EXPECT_FALSE(map->rendererForOverlay(circle.get()));
}

TEST_F(MapViewTest, TheUsersMarkFollowsTheDeviceWhileTracking) {
    // A 1 degree region around (0, 0) leaves the later fix far outside the view until tracking
    // recentres it.
    map->setRegion({{0, 0}, {1, 1}}, false);
    map->setUserTrackingMode(UserTrackingMode::FollowWithHeading, false);
    EXPECT_TRUE(map->showsUserLocation());
    // No fix has arrived yet, so the mark counts as not visible, even though showing was switched
    // on by the tracking mode.
    EXPECT_FALSE(map->isUserLocationVisible());

    env.location().pushLocation(kTehran);
    env.location().pushHeading(30);
    // The scripted location and heading reach the map only once the run loop has processed them.
    env.runLoop().runUntilIdle();
    ASSERT_TRUE(map->userLocation()->location());
    EXPECT_EQ(map->userLocation()->heading()->magneticHeading, 30);
    EXPECT_TRUE(map->isUserLocationVisible());
    // Follow mode moves the centre to the fix.
    EXPECT_NEAR(map->centerCoordinate().latitude, kTehran.latitude, 1e-9);
    auto mark = map->viewForAnnotation(map->userLocation().get());
    ASSERT_TRUE(mark);
    // The mark is the frontmost subview.
    EXPECT_EQ(map->subviews().back(), mark);

    // The user's mark stays in front of pins added later, and is never among the annotations.
    map->addAnnotation(std::make_shared<PointAnnotation>(kTehran));
    EXPECT_EQ(map->subviews().back(), mark);
    // The count of 1 is the pin alone; the user location is not listed.
    EXPECT_EQ(map->annotations().size(), 1u);

    map->setShowsUserLocation(false);
    EXPECT_FALSE(map->userLocation()->location());
    // Turning off the user location clears the fix and removes the mark from the map.
    EXPECT_FALSE(mark->superview());
}

} // namespace
} // namespace map_view_test
