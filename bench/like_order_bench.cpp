// What a money order's Send costs as the notes of earlier orders grow: the question before a like order
// (BKOrderGate, BKOrder::likeEarlierOrder) looks among them for the same money sent before. With 10, 1,000
// and 10,000 notes an earlier run left (of varied amounts, seen and young, so each could still ask), read
// at the launch as in the program, the store on disk and its writer on a thread of its own.
//
// BM_LikeOrderSearch times the search alone, for a transfer whose money one note holds (it asks): search_us.
// BM_SendToReceipt times a transfer to another account ("tn2" from Sara's rial account to Reza's, a new
// amount each time, so nothing asks) from its Send through the screen's gate to the receipt, against the
// local HTTPS bank: send_ms. Compare the figures of one run across the note counts.
#include "core/BKAmount.h"
#include "core/BKServiceRegistry.h"
#include "core/BKUtility.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrder.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"
#include "ui/orders/BKOrderGate.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using LikeBenchClock = std::chrono::steady_clock;

constexpr const char* kLikeBenchMobile = "989121110001";
constexpr const char* kLikeBenchTransfer = "BKTransferToAnotherAccountStepTwoService";

// The store's notes as an earlier run left them: `count` transfers from her first account to Reza's, the
// i-th of i thousand rials, perhaps booked and seen.
void leaveEarlierNotes(const testing_support::TestEnvironment& env, int count) {
    const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(count) +
                            ") INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, "
                            "cause, customer, devicestart, sincestart) SELECT '" +
                            kLikeBenchTransfer + "', 'j1', '0100987654002', i * 1000, 1723369260, 1, 4, '" +
                            kLikeBenchMobile + "', 'an earlier start', 1 FROM n";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The application launched as Sara left it, with `notes` notes of earlier orders, her accounts stored.
struct LikeBenchApp {
    explicit LikeBenchApp(int notes) {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(true);
        driver.launchAfterEarlierRun([&](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kLikeBenchMobile);
            utility.setCode("Q7m2Kd83");
            leaveEarlierNotes(env, notes);
        });
    }
    ~LikeBenchApp() {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
        platform::shutDownDispatchQueues();
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

void BM_LikeOrderSearch(benchmark::State& state) {
    LikeBenchApp app(static_cast<int>(state.range(0)));
    // The money of the note in the middle.
    const BKOrderParties parties{"j1", "0100987654002", std::to_string(state.range(0) / 2 * 1000)};
    const auto order = BKOrder::create(kLikeBenchTransfer, false, BKServiceRegistry::shared());
    if (!order->likeEarlierOrder(parties)) {
        state.SkipWithError("the like order found no note");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = LikeBenchClock::now();
        benchmark::DoNotOptimize(order->likeEarlierOrder(parties));
        seconds += std::chrono::duration<double>(LikeBenchClock::now() - start).count();
    }
    state.counters["search_us"] = 1e6 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LikeOrderSearch)->Arg(10)->Arg(1000)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_SendToReceipt(benchmark::State& state) {
    static test_bank::LocalBankSession bank;
    if (!bank.isRunning()) {
        state.SkipWithError(("the local bank did not start: " + bank.failure()).c_str());
        return;
    }
    LikeBenchApp app(static_cast<int>(state.range(0)));
    const auto* source = bank.bank().data().findAccount("0100123456000");
    if (source == nullptr) {
        state.SkipWithError("the data set has no account of Sara's to send from");
        return;
    }
    const std::string password = source->password;
    int sent = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto command = BKTransferToAnotherAccountStepTwoService::create();
        command->setAccountPassword(password);
        command->setAccountCode("j1");
        command->setDestinationAccountNumber("0100987654002");
        command->setAmount(*BKAmount::fromDigits(std::to_string(1001 + sent++)));
        auto receiver = std::make_shared<
            testing_support::RecordingDelegateOf<BKTransferToAnotherAccountStepTwoServiceDelegate>>();
        command->setDelegate(receiver);
        const auto gate = std::make_shared<BKOrderGate>([] { return true; });

        const auto start = LikeBenchClock::now();
        const bool sentIt = gate->send(*command) == BKSendResult::Sent &&
                            app.env.runUntil([&] { return receiver->heardOutcome(); });
        seconds += std::chrono::duration<double>(LikeBenchClock::now() - start).count();
        if (!sentIt ||
            receiver->events.back().rfind("transferToAnotherAccountStepTwoServiceSuccessNShare", 0) != 0) {
            state.SkipWithError("the transfer was not booked");
            return;
        }
    }
    state.counters["send_ms"] = 1000 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SendToReceipt)->Arg(10)->Arg(1000)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
