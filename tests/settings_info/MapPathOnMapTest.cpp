/*
 * Puts a live map view in a window, adds a track overlay that the delegate turns into a
 * MapPathRenderer, lengthens the track 600 m east and reads pixels from a snapshot to see the line
 * drawn where the map places it. The fixture builds the window, map and delegate before each test
 * and resets the shared application after it. The test must mark the returned rectangle dirty and
 * run the loop until idle before taking the snapshot.
 */
#include "settings_info/MapPath.h"
#include "settings_info/MapPathRenderer.h"

#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/render/Snapshot.h"
#include "platform/services/CoordinateRegion.h"
#include "platform/services/Geodesy.h"
#include "platform/services/MapProjection.h"
#include "platform/view/Application.h"
#include "platform/view/MapView.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace map_path_on_map_test {
namespace {

using namespace platform;

constexpr Coordinate kStart{35.7000, 51.4000};

// Gives a track renderer for a track, and nothing for anything else.
struct TrackMapDelegate final : MapViewDelegate {
    std::shared_ptr<OverlayRenderer>
    mapViewViewForOverlay(MapView&, const std::shared_ptr<MapOverlay>& overlay) override {
        if (auto track = std::dynamic_pointer_cast<MapPath>(overlay))
            return std::make_shared<MapPathRenderer>(track);
        return nullptr;
    }
};

class MapPathOnMapTest : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so the delegate already exists
    // when the map is given it.
    MapPathOnMapTest() {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        map = View::make<MapView>(Rect(0, 100, 300, 200));
        map->setDelegate(delegate);
        window->addSubview(map);
        map->setRegion(regionWithDistance(kStart, 2000, 3000), false);
    }
    ~MapPathOnMapTest() override { Application::resetShared(); }

    // How much bluer than red the picture is at a point of the map view (scale 2).
    static int blueExcess(const Image& picture, Point at) {
        // The snapshot is taken at scale 2, so a view point maps to the pixel at twice its
        // coordinates, rounded: (150.3, 99.8) reads pixel (301, 200).
        const std::uint32_t argb = picture.pixels()->at(static_cast<int>(std::lround(at.x * 2)),
                                                        static_cast<int>(std::lround(at.y * 2)));
        // In ARGB the low byte is blue and bits 16 to 23 are red: 0xff2040c0 gives 192 - 32 = 160.
        return static_cast<int>(argb & 0xff) - static_cast<int>((argb >> 16) & 0xff);
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    std::shared_ptr<TrackMapDelegate> delegate = std::make_shared<TrackMapDelegate>();
    std::shared_ptr<MapView> map;
};

TEST_F(MapPathOnMapTest, ATrackAddedAsAnOverlayIsDrawnWhereItLiesOnTheMap) {
    auto track = MapPath::initWithCenterCoordinate(kStart);
    map->addOverlay(track);
    auto renderer = std::dynamic_pointer_cast<MapPathRenderer>(map->rendererForOverlay(track.get()));
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mapPath(), track);

    const Coordinate east{kStart.latitude,
                          kStart.longitude + longitudeDeltaForParallelArc(kStart.latitude, 600)};
    // A 600 m step is far past the track's ten-metre minimum, so a non-null rectangle is expected;
    // the bounds-changed flag is not wanted here.
    const MapRect redraw = track->addCoordinateBoundingMapRectChanged(east, nullptr);
    ASSERT_FALSE(redraw.isNull());
    renderer->setNeedsDisplayInMapRect(redraw);
    // Drawing happens on the run loop, so without this the snapshot would show the map before the
    // new segment.
    env.runLoop().runUntilIdle();

    auto picture = snapshotView(*map, 2);
    ASSERT_TRUE(picture);
    const Point start = map->convertCoordinateToPoint(kStart);
    const Point end = map->convertCoordinateToPoint(east);
    const Point middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
    EXPECT_GT(blueExcess(*picture, middle), 50) << "on the track";
    // Twenty points below the line and twenty points west of the start are off it, where red is
    // expected to match or exceed blue.
    EXPECT_LE(blueExcess(*picture, {middle.x, middle.y + 20}), 0) << "below the track";
    EXPECT_LE(blueExcess(*picture, {start.x - 20, start.y}), 0) << "west of the track's start";
}

} // namespace
} // namespace map_path_on_map_test
