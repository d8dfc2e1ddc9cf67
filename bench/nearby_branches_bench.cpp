// The nearby-branches map's work for one location update over 5,000 branches of one city: the search
// alone (a geodesic distance per branch), and the whole update on the screen (the search, the pins put
// on the map, the region and the radius's circles).
#include "app/BKApplicationAssembly.h"
#include "platform/view/MapView.h"
#include "settings_info/BKGyroMapViewController.h"
#include "settings_info/BKNearbyBranches.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithFiles.h"
#include "testing/TestEnvironment.h"
#include "ui/BKTheme.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kBranches = 5000;
constexpr platform::Coordinate kHere{35.70, 51.40};

// Spread over about 20 by 20 km around the device.
platform::Coordinate branchPlace(int i) {
    return {kHere.latitude + (i % 100 - 50) * 0.0018, kHere.longitude + (i / 100 - 25) * 0.0044};
}

std::string branchList() {
    std::string text;
    for (int i = 0; i < kBranches; ++i) {
        const auto place = branchPlace(i);
        text += std::to_string(i) + "\tBranch\t\t\tStreet " + std::to_string(i) + "\t\t" +
                std::to_string(place.latitude) + "\t" + std::to_string(place.longitude) + "\t021-" +
                std::to_string(i) + "\t\t1\t\t\tATM\r\n";
    }
    return text;
}

void BM_NearbySearch(benchmark::State& state) {
    BKBranchAnnotations branches;
    for (int i = 0; i < kBranches; ++i)
        branches.push_back(
            BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(branchPlace(i), "", "", ""));
    platform::Location location;
    location.coordinate = kHere;
    for (auto _ : state)
        benchmark::DoNotOptimize(BKBranchesWithinRadius(branches, location, 3000));
    state.SetItemsProcessed(state.iterations() * kBranches);
}
BENCHMARK(BM_NearbySearch)->Unit(benchmark::kMillisecond);

void BM_NearbyMapLocationUpdate(benchmark::State& state) {
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::ResourcesWithFiles resources{
        {{"branches-qtm.txt", testing_support::ResourcesWithFiles::bytes(branchList())}}};
    BKAssembleApplication();
    auto screen = std::dynamic_pointer_cast<BKGyroMapViewController>(
        BKInstantiateLanguageScreen(BKGyroMapViewController::kIdentifier));
    driver.showScreen(screen);
    // Two places 300 m apart, so that every update passes the distance filter.
    const platform::Coordinate places[] = {kHere, {kHere.latitude + 0.0027, kHere.longitude}};
    int next = 0;
    for (auto _ : state) {
        driver.moveDevice(places[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(screen->rotatingMap()->annotations().size());
    }
}
BENCHMARK(BM_NearbyMapLocationUpdate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
