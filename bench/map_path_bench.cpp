// Cost of building a long route's line for one map tile: what the route overlay's renderer does under
// the route's lock each time a tile is drawn.
#include "settings_info/MapPath.h"
#include "settings_info/MapPathRenderer.h"

#include "platform/render/Recorder.h"
#include "platform/services/MapProjection.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr platform::Coordinate kStart{35.70, 51.40};

// A route of `count` points about 20 m apart that winds back and forth over a few kilometres of a
// city, so that a tile in its middle holds many of its segments and misses many others.
std::shared_ptr<MapPath> windingRoute(int count) {
    auto route = MapPath::initWithCenterCoordinate(kStart);
    for (int i = 1; i < count; ++i) {
        const double turn = i * 0.01;
        route->addCoordinateBoundingMapRectChanged(
            {kStart.latitude + 0.02 * std::sin(turn) + 0.00018 * std::cos(i * 0.37),
             kStart.longitude + 0.03 * std::sin(turn * 0.7) + 0.00022 * std::sin(i * 0.41)},
            nullptr);
    }
    return route;
}

// A 256-point tile at zoom level 15 around the route's start.
platform::MapRect tileAtStart(double zoomScale) {
    const double side = 256 / zoomScale;
    const platform::MapPoint middle = platform::mapPointForCoordinate(kStart);
    return {{middle.x - side / 2, middle.y - side / 2}, {side, side}};
}

void BM_BuildRoutePathForOneTile(benchmark::State& state) {
    const auto route = windingRoute(static_cast<int>(state.range(0)));
    const MapPathRenderer renderer(route);
    const double zoomScale = std::ldexp(1.0, 15 - 20);
    const platform::MapRect tile = tileAtStart(zoomScale);
    for (auto _ : state) {
        route->readPointsWithBlockAndWait([&](const platform::MapPoint* points, std::uint64_t count) {
            benchmark::DoNotOptimize(
                renderer.newPathForPointsPointCountClipRectZoomScale(points, count, tile, zoomScale));
        });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(route->pointCount()));
}
BENCHMARK(BM_BuildRoutePathForOneTile)->Arg(100000);

void BM_DrawRouteTile(benchmark::State& state) {
    const auto route = windingRoute(static_cast<int>(state.range(0)));
    MapPathRenderer renderer(route);
    const double zoomScale = std::ldexp(1.0, 15 - 20);
    const platform::MapRect tile = tileAtStart(zoomScale);
    for (auto _ : state) {
        platform::Recorder recorder;
        renderer.drawMapRect(tile, zoomScale, recorder);
        benchmark::DoNotOptimize(recorder.displayList().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(route->pointCount()));
}
BENCHMARK(BM_DrawRouteTile)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
