// What the customer waits for on her login when an earlier run left money orders whose end she has not
// seen: from her tap on the passcode screen's button, through the bank's answer and the flip to the main
// menu, to the menu's telling of those orders and her taps on its alerts, which mark them seen. With
// none and with 10,000 notes (a third booked, a third refused, a third perhaps booked), against the local
// HTTPS bank, the store on disk and its writer on a thread of its own, as in the program. Counters:
// login_ms (the road, on the main thread), reads (of the store on the main thread along it) and alerts.
// BM_WayHomeAfterAReceipt times Back from a pushed screen to the main menu with no notes, which asks the
// store for outcomes only when there may be some.
#include "core/BKUtility.h"
#include "core/model/VellumarModel.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/TestEnvironment.h"
#include "ui/BKMainViewController.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using BenchClock = std::chrono::steady_clock;

constexpr const char* kTellingMobile = "989121110001";

// The store's notes as an earlier run left them: `count` outcomes she has not seen.
void leaveUnseenOutcomes(const testing_support::TestEnvironment& env, int count) {
    if (count == 0)
        return;
    const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
        ") INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, cause, trace, "
        "refusal, "
        "customer, devicestart, sincestart) SELECT 'BKTransferToAnotherAccountStepTwoService', 'j1', "
        "'0100987654002', i, 1723369260, 2 + i % 3, CASE i % 3 WHEN 0 THEN 4 WHEN 2 THEN 1 ELSE 0 END, "
        "'7001', "
        "CASE i % 3 WHEN 2 THEN 'Not enough balance.' ELSE '' END, '" +
        std::string(kTellingMobile) + "', 'an earlier start', 1 FROM n";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The application launched as Sara, a customer of the local bank, left it, with `notes` unseen outcomes
// in its store: the passcode screen.
struct TellingBenchApp {
    explicit TellingBenchApp(int notes) {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(true);
        driver.launchAfterEarlierRun([&](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kTellingMobile);
            utility.setCode("Q7m2Kd83");
            leaveUnseenOutcomes(env, notes);
        });
    }
    ~TellingBenchApp() {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
        platform::shutDownDispatchQueues();
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

bool isOnTheMainMenu(const testing_support::Driver& driver) {
    return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"};
}

void BM_LoginToTheTellingOfUnseenOrders(benchmark::State& state) {
    static test_bank::LocalBankSession bank;
    if (!bank.isRunning()) {
        state.SkipWithError(("the local bank did not start: " + bank.failure()).c_str());
        return;
    }
    const int notes = static_cast<int>(state.range(0));
    double loginSeconds = 0;
    std::uint64_t reads = 0;
    std::size_t alerts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<TellingBenchApp>(notes);
        auto& driver = app->driver;
        auto passcode = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
        if (!passcode) {
            state.SkipWithError("the passcode screen is not on top");
            return;
        }
        driver.tap(passcode->passcodeField(0));
        driver.type("Sara5820x");
        const auto readsBefore = platform::storeReadCounts().onMainThread;
        state.ResumeTiming();

        const auto start = BenchClock::now();
        driver.tapRow(passcode->tableView(), {1, 0});
        const bool in = app->env.runUntil(
            [&] { return isOnTheMainMenu(driver) && (notes == 0 || driver.visibleAlert().has_value()); });
        alerts = 0;
        while (driver.visibleAlert()) {
            driver.tapAlertButton(0);
            ++alerts;
        }
        loginSeconds += std::chrono::duration<double>(BenchClock::now() - start).count();

        state.PauseTiming();
        reads += platform::storeReadCounts().onMainThread - readsBefore;
        app.reset();
        if (!in) {
            state.SkipWithError("she did not come in");
            return;
        }
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["login_ms"] = 1000 * loginSeconds / iterations;
    state.counters["reads"] = static_cast<double>(reads) / iterations;
    state.counters["alerts"] = static_cast<double>(alerts);
}
BENCHMARK(BM_LoginToTheTellingOfUnseenOrders)
    ->Arg(0)
    ->Arg(10000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_WayHomeAfterAReceipt(benchmark::State& state) {
    TellingBenchApp app(0);
    auto& driver = app.driver;
    // The login's end without the bank: a main menu at the window's root, as the flip leaves it.
    auto menu = platform::ViewController::make<BKMainViewController>();
    menu->setDoNotUpdateAccInBackground(true);
    driver.showScreen(menu);
    const auto navigation = driver.rootNavigationController();
    for (auto _ : state) {
        state.PauseTiming();
        navigation->pushViewController(platform::ViewController::make<platform::ViewController>(), false);
        driver.runUntilIdle();
        state.ResumeTiming();
        navigation->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }
}
BENCHMARK(BM_WayHomeAfterAReceipt)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
