#include "settings_info/MapPath.h"
#include "settings_info/MapPathRenderer.h"

#include "platform/render/Recorder.h"
#include "platform/services/MapProjection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace map_path_threads_test {
namespace {

using namespace platform;

// Positions arrive on one thread while tiles are drawn on another. Run under the address and
// undefined-behaviour sanitizers (and ThreadSanitizer where it is built), this shows the points and
// the bounds are only touched under the track's lock; without sanitizers it still checks that every
// drawing sees a whole track.
TEST(MapPathThreadsTest, PointsAddedOnOneThreadWhileAnotherDraws) {
    constexpr Coordinate start{35.7000, 51.4000};
    constexpr int kAdded = 3000;
    auto track = MapPath::initWithCenterCoordinate(start);
    auto renderer = std::make_shared<MapPathRenderer>(track);
    std::atomic<bool> adding{true};

    std::thread adder([&] {
        for (int i = 1; i <= kAdded; ++i) {
            // About 22 m apart, a little east each time, so the bounds keep growing south and east.
            const Coordinate next{start.latitude - 0.0002 * i, start.longitude + 0.00005 * i};
            renderer->setNeedsDisplayInMapRect(track->addCoordinateBoundingMapRectChanged(next, nullptr));
        }
        adding = false;
    });

    // 5 screen points at this zoom scale are fewer map points than a step: nothing is passed over.
    constexpr double zoomScale = 1.0 / 32;
    std::size_t drawings = 0;
    std::size_t lastSize = 0;
    bool moreToDraw = true;
    while (moreToDraw) {
        moreToDraw = adding; // one drawing more after the adder is done
        Recorder recorder;
        renderer->drawMapRect(track->boundingMapRect(), zoomScale, recorder);
        const auto strokes = recorder.displayList().all<display::StrokePath>();
        const std::size_t size = strokes.empty() ? 0 : strokes[0]->path.elements().size();
        EXPECT_GE(size, lastSize) << "a drawing saw fewer points than the one before";
        lastSize = size;
        ++drawings;
    }
    adder.join();

    EXPECT_GE(drawings, 1u);
    EXPECT_EQ(lastSize, static_cast<std::size_t>(kAdded) + 1) << "the last drawing is the whole track";
    ASSERT_EQ(track->pointCount(), static_cast<std::uint64_t>(kAdded) + 1);
    EXPECT_EQ(track->pointBufferCapacity(), 4000u);
    for (int i = 1; i <= kAdded; ++i)
        ASSERT_EQ(track->pointBuffer()[i],
                  mapPointForCoordinate({start.latitude - 0.0002 * i, start.longitude + 0.00005 * i}))
            << i;
    EXPECT_TRUE(track->boundingMapRect().contains(
        MapPath::mapRectContainingPointAndPoint(track->pointBuffer()[0], track->pointBuffer()[kAdded])));
}

} // namespace
} // namespace map_path_threads_test
