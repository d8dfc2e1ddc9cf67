// Costs of the map model's measures: a geodesic distance from one place to many (what a search for
// the places within a radius does per location), and projecting coordinates to map points.
#include "platform/services/Geodesy.h"
#include "platform/services/MapProjection.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Places spread over about 20 by 20 km, as branches of one city would be.
std::vector<platform::Coordinate> placesAround(platform::Coordinate center, int count) {
    std::vector<platform::Coordinate> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        places.push_back(
            {center.latitude + (i % 100 - 50) * 0.0018, center.longitude + (i / 100 - 25) * 0.0044});
    return places;
}

void BM_GeodesicDistancesFromOnePlace(benchmark::State& state) {
    const platform::Coordinate here{35.70, 51.40};
    const auto places = placesAround(here, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int within = 0;
        for (const auto& place : places)
            within += static_cast<float>(platform::geodesicDistance(place, here)) < 3000.0f;
        benchmark::DoNotOptimize(within);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GeodesicDistancesFromOnePlace)->Arg(5000);

void BM_ProjectCoordinates(benchmark::State& state) {
    const auto places = placesAround({35.70, 51.40}, 5000);
    for (auto _ : state)
        for (const auto& place : places)
            benchmark::DoNotOptimize(platform::mapPointForCoordinate(place));
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_ProjectCoordinates);

} // namespace

BENCHMARK_MAIN();
