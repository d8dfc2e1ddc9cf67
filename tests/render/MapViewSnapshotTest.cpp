/*
 * Checks the map view's drawing in two ways. The first test draws a map of Tehran with a
 * translucent circle, two pins and the user's location, then compares it at twice scale with a
 * stored picture. The second installs a renderer that paints a small red square, then uses the
 * drawn pixels to check that the map view gave it the visible map rect and zoom scale, and that
 * its map points land where the view places the coordinate. The fixture puts a 320-by-400-point
 * map in a key window, centred on Tehran. Each test sets the delegate's make function before
 * adding an overlay.
 */
#include "platform/media/Image.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/services/MapProjection.h"
#include "platform/view/Application.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/MapView.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "testing/ScriptedLocation.h"
#include "testing/TestEnvironment.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace map_view_snapshot_test {
namespace {

using namespace platform;

constexpr Coordinate kTehran{35.6892, 51.3890};

// Hands out whatever renderer the test makes for an overlay.
struct RendererDelegate final : MapViewDelegate {
    // The second test asserts a renderer exists right after addOverlay, so this must be set before
    // any overlay is added.
    std::function<std::shared_ptr<OverlayRenderer>(const std::shared_ptr<MapOverlay>&)> make;

    std::shared_ptr<OverlayRenderer>
    mapViewViewForOverlay(MapView&, const std::shared_ptr<MapOverlay>& overlay) override {
        return make(overlay);
    }
};

class MapViewSnapshotTest : public ::testing::Test {
protected:
    MapViewSnapshotTest() {
        // Real text metrics make labels such as the degrees and the scale bar measure as they are
        // drawn; the destructor clears them because they are shared by every test.
        TextMetrics::setShared(std::make_shared<PangoTextMetrics>());
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        map = View::make<MapView>(Rect(0, 0, 320, 400));
        map->setDelegate(delegate);
        window->addSubview(map);
        // A region of 0.1 degrees each way, set without animation, keeps the offsets of a few
        // hundredths of a degree used below inside the view.
        map->setRegion({kTehran, {0.1, 0.1}}, false);
    }
    ~MapViewSnapshotTest() override {
        Application::resetShared();
        TextMetrics::setShared(nullptr);
    }

    // Declared first, so it is built before the window and map and destroyed after them.
    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    std::shared_ptr<RendererDelegate> delegate = std::make_shared<RendererDelegate>();
    std::shared_ptr<MapView> map;
};

// The base map (graticule, degrees, scale bar), a translucent circle, two pins and the user's mark.
TEST_F(MapViewSnapshotTest, ABareMapOverTehranMatchesItsReference) {
    // The cast assumes every overlay in this test is a circle; a quarter alpha over the blue fill
    // keeps the base map visible beneath the disc.
    delegate->make = [](const std::shared_ptr<MapOverlay>& overlay) {
        auto renderer = std::make_shared<CircleRenderer>(std::dynamic_pointer_cast<CircleOverlay>(overlay));
        renderer->setStrokeColor(Color::rgba(1, 1, 0, 1));
        renderer->setFillColor(Color::blueColor());
        renderer->setAlpha(0.25);
        renderer->setLineWidth(2);
        return renderer;
    };
    map->addOverlay(CircleOverlay::make(kTehran, 2500));
    map->addAnnotation(
        std::make_shared<PointAnnotation>(Coordinate{kTehran.latitude + 0.02, kTehran.longitude - 0.03}));
    map->addAnnotation(
        std::make_shared<PointAnnotation>(Coordinate{kTehran.latitude - 0.025, kTehran.longitude + 0.035}));
    map->setShowsUserLocation(true);
    // Draining the run loop delivers the scripted fix, about 0.008 degrees south and 0.01 east of
    // the centre, before the user's mark is checked.
    env.location().pushLocation(Coordinate{kTehran.latitude - 0.008, kTehran.longitude + 0.01});
    env.runLoop().runUntilIdle();
    ASSERT_TRUE(map->isUserLocationVisible());

    // Two pixels a point, so the 320-by-400 view gives a 640-by-800 picture.
    const auto picture = snapshotView(*map, 2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, "map_view_tehran");
}

// Draws a 6-point red square on one map point and remembers what the map view asked for.
struct ProbeRenderer final : OverlayRenderer {
    ProbeRenderer(std::shared_ptr<MapOverlay> overlay, MapPoint target)
        : OverlayRenderer(std::move(overlay)), target(target) {}

    // half is 3 divided by zoomScale so that, after the map-to-view scaling, the square is 6
    // points wide; at scale 2 that is the 12-pixel side checked below.
    void drawMapRect(const MapRect& mapRect, double zoomScale, GraphicsContext& context) override {
        askedRect = mapRect;
        askedScale = zoomScale;
        const Point at = pointForMapPoint(target);
        const double half = 3 / zoomScale;
        context.setFillColor(Color::rgba(1, 0, 0, 1));
        context.fillRect({at.x - half, at.y - half, 2 * half, 2 * half});
    }

    MapPoint target;
    MapRect askedRect;
    double askedScale = 0;
};

TEST_F(MapViewSnapshotTest, ARendererGetsTheVisibleRectAndScaleAndItsPointsLandOnTheView) {
    // The square sits away from the overlay's corner, so a wrong origin or scale moves it.
    const Coordinate target{kTehran.latitude + 0.004, kTehran.longitude - 0.006};
    std::shared_ptr<ProbeRenderer> probe;
    delegate->make = [&](const std::shared_ptr<MapOverlay>& overlay) {
        // Capturing by reference keeps the renderer the map view asked for, so the test can read
        // what it was given.
        probe = std::make_shared<ProbeRenderer>(overlay, mapPointForCoordinate(target));
        return probe;
    };
    map->addOverlay(CircleOverlay::make(kTehran, 2000));
    ASSERT_TRUE(probe);

    const double scale = 2;
    // The map is drawn straight into a pixel buffer, outside the window, so only its own drawing
    // is measured.
    const auto pixels = render_testing::drawPixels(
        320, 400, scale, [&](GraphicsContext& context) { map->drawRect(context, map->bounds()); });
    EXPECT_EQ(probe->askedRect, map->visibleMapRect());
    EXPECT_DOUBLE_EQ(probe->askedScale, map->zoomScale());

    // The red pixels form the 12-pixel square around the target's view point.
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const auto c = render_testing::channelsAt(pixels, x, y);
            // Opaque, strong red only: the yellow stroke (high green) and the blue fill are left
            // out.
            if (c.alpha > 200 && c.red > 200 && c.green < 60 && c.blue < 60) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "nothing red was drawn";
    const Point expected = map->convertCoordinateToPoint(target);
    // The midpoint of the pixel edges is used; for example, left 100 and right 111 give 106, which
    // must be within a pixel of the expected point times the scale.
    EXPECT_NEAR((left + right + 1) / 2.0, expected.x * scale, 1.0);
    EXPECT_NEAR((top + bottom + 1) / 2.0, expected.y * scale, 1.0);
    EXPECT_NEAR(right - left + 1, 6 * scale, 1.0);
    EXPECT_NEAR(bottom - top + 1, 6 * scale, 1.0);
}

} // namespace
} // namespace map_view_snapshot_test
