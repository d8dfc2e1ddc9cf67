// What the customer waits for between her login and the main menu's telling of money orders whose end
// she has not seen, with none and with 10,000 such notes an earlier run left in the store (a third booked,
// a third refused, a third perhaps booked): the launch's one look at the notes, the main menu coming to
// the window's root and its telling up to its alerts on screen, then her taps on them, which mark them
// seen. The store is on disk and its writer on a thread of its own, as in the program; the figure is the
// main thread's. BM_WayHomeAfterAReceipt times Back from a pushed screen to the main menu with no notes,
// which asks the store for outcomes only when there may be some.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/view/NavigationController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using BenchClock = std::chrono::steady_clock;

constexpr const char* kBenchMobile = "989121110001";

// The application of a registered customer on a data folder of its own, its writer on its own thread.
struct TellingBenchApp {
    TellingBenchApp() {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(true);
        app = driver.launchAfterEarlierRun([](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kBenchMobile);
            utility.setCode("Q7m2Kd83");
        });
    }
    ~TellingBenchApp() {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
        platform::shutDownDispatchQueues();
    }

    // Writes `count` unseen notes into the store, as an earlier run left them.
    void leaveNotes(int count) {
        if (count == 0)
            return;
        const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const std::string sql =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, cause, trace, "
            "refusal, customer, devicestart, sincestart) SELECT 'BKTransferToAnotherAccountStepTwoService', "
            "'j1', "
            "'0100987654002', i, 1723369260, 2 + i % 3, CASE i % 3 WHEN 0 THEN 4 WHEN 2 THEN 1 ELSE 0 END, "
            "'7001', CASE i % 3 WHEN 2 THEN 'Not enough balance.' ELSE '' END, '" +
            std::string(kBenchMobile) + "', 'bench', 1 FROM n";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // The login's end: a new main menu at the window's root, which tells what she has not seen.
    std::shared_ptr<BKMainViewController> comeIn() {
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.runUntilIdle();
        return menu;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app;
};

void BM_LoginToTheTellingOfUnseenOrders(benchmark::State& state) {
    const int notes = static_cast<int>(state.range(0));
    double mainSeconds = 0;
    std::uint64_t reads = 0;
    std::size_t alerts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<TellingBenchApp>();
        bench->leaveNotes(notes);
        BKOrderNotes::resetShared();
        const auto readsBefore = platform::storeReadCounts().onMainThread;
        state.ResumeTiming();

        const auto start = BenchClock::now();
        BKOrderNotes::shared().lookAtLaunch();
        bench->comeIn();
        alerts = 0;
        while (bench->driver.visibleAlert()) {
            bench->driver.tapAlertButton(0);
            ++alerts;
        }
        mainSeconds += std::chrono::duration<double>(BenchClock::now() - start).count();

        state.PauseTiming();
        reads += platform::storeReadCounts().onMainThread - readsBefore;
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["main_ms"] = 1000 * mainSeconds / static_cast<double>(state.iterations());
    state.counters["reads"] = static_cast<double>(reads) / static_cast<double>(state.iterations());
    state.counters["alerts"] = static_cast<double>(alerts);
}
BENCHMARK(BM_LoginToTheTellingOfUnseenOrders)
    ->Arg(0)
    ->Arg(10000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_WayHomeAfterAReceipt(benchmark::State& state) {
    TellingBenchApp bench;
    BKOrderNotes::shared().lookAtLaunch();
    const auto menu = bench.comeIn();
    benchmark::DoNotOptimize(menu.get());
    const auto navigation = bench.driver.rootNavigationController();
    for (auto _ : state) {
        state.PauseTiming();
        navigation->pushViewController(platform::ViewController::make<platform::ViewController>(), false);
        bench.driver.runUntilIdle();
        state.ResumeTiming();
        navigation->popToRootViewControllerAnimated(false);
        bench.driver.runUntilIdle();
    }
}
BENCHMARK(BM_WayHomeAfterAReceipt)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
