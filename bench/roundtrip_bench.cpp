// The cost of one command against the local HTTPS bank ("vrs": build the line, post it over verified
// TLS, archive, split and word the reply), beside a bare libcurl POST of the same body to the same
// server. Everything runs in one process against one bank, and every connection is made before the
// timing starts, so each figure is that of a kept connection.
//
// Counters: client_ms (the command's whole road), bare_curl_ms (a bare POST reusing its connection),
// ratio (client over bare; transport_ms over bare for the transport alone), bare_fresh_ms (a bare POST on a
// new connection each time, for scale). BM_TransportRoundTrip times the platform transport alone (no command,
// no archive). The archive's row goes to the store's background writer on its own thread, as in the
// program (the benchmark's virtual clock would otherwise have it written inline), so the command does not
// wait for the disk flush, which happens beside the next round trip: the variant "store on memory" keeps
// the data folder on /dev/shm, where a flush costs nothing, to show what share of it is left. It is a
// comparison only; the main figure is the one on disk.
//
// BM_TransferOrderRoundTrip times one money order with the store on disk, from Send to the receipt
// ("tn2" of 1,000 rials from Sara's rial account to Reza's: its note saved before it leaves, the
// request, the reply archived and decoded, the note's end handed to the writer, the delegate told),
// beside the same transfer's inquiry ("tn1"), which notes and books nothing. Counters: order_ms,
// inquiry_ms, ratio (order over inquiry) and main_syncs_per_order, the waits for the disk the main
// thread makes per order, from the store's own counters (one: the note).
#include "app/BKApplicationAssembly.h"
#include "core/BKAmount.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/commands/BKCheckVersionService.h"
#include "platform/net/URLTransport.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/StoreSyncCounts.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <curl/curl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kBody = "mobile=989121110001&user=Q7m2Kd83&msg=vrs 4.0|4.0";
constexpr auto kPatience = std::chrono::seconds(10);

using Receiver = testing_support::RecordingDelegateOf<BKCheckVersionServiceDelegate>;
using Clock = std::chrono::steady_clock;

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Points temporary folders (so the test environment's data folder) at another place while it lives.
class TemporaryFoldersIn {
public:
    explicit TemporaryFoldersIn(const char* folder) {
        if (const char* old = std::getenv("TMPDIR"))
            old_ = old;
        setenv("TMPDIR", folder, 1);
    }
    ~TemporaryFoldersIn() {
        if (old_)
            setenv("TMPDIR", old_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TemporaryFoldersIn(const TemporaryFoldersIn&) = delete;
    TemporaryFoldersIn& operator=(const TemporaryFoldersIn&) = delete;

private:
    std::optional<std::string> old_;
};

// A bare libcurl POST of the command's body to the bank, trusting the bank's CA file.
class BarePost {
public:
    BarePost(const std::string& url, const std::string& caFile, bool freshConnection)
        : curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, kBody);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, discard);
        if (freshConnection) {
            curl_easy_setopt(curl_, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl_, CURLOPT_FORBID_REUSE, 1L);
        }
    }
    ~BarePost() { curl_easy_cleanup(curl_); }
    BarePost(const BarePost&) = delete;
    BarePost& operator=(const BarePost&) = delete;

    bool perform() { return curl_easy_perform(curl_) == CURLE_OK; }

private:
    CURL* curl_;
};

// The bank, the client pointed at it and launched, and the bare POSTs beside it.
struct BenchBank {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession session;
    std::optional<BarePost> reused;
    std::optional<BarePost> fresh;

    // Why the bank cannot be used, or nothing.
    std::optional<std::string> start() {
        if (!session.isRunning())
            return "the local bank did not start: " + session.failure();
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(true);
        BKAssembleApplication();
        auto delegate = BKAppDelegate::create();
        delegate->applicationDidFinishLaunchingWithOptions();
        BKUtility::sharedUtility().setMobileNumber("989121110001");
        BKUtility::sharedUtility().setCode("Q7m2Kd83");
        reused.emplace(session.url(), session.caFile(), false);
        fresh.emplace(session.url(), session.caFile(), true);
        return std::nullopt;
    }

    // Runs the main loop until `done` or the patience runs out.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + kPatience;
        while (!done() && Clock::now() < deadline) {
            if (env.runLoop().runUntilIdle() == 0)
                std::this_thread::yield();
        }
        return done();
    }

    bool checkVersion() {
        auto receiver = std::make_shared<Receiver>();
        auto command = BKCheckVersionService::create();
        command->setDelegate(receiver);
        command->setCurrentVersion("4.0");
        command->sendData();
        return runUntil([&] { return receiver->heardOutcome(); }) &&
               receiver->events.back().rfind("checkVersionServiceSeccessWithString", 0) == 0;
    }
};

// One timed part of each iteration.
struct TimedStep {
    const char* counter;
    const char* failure;
    std::function<bool()> run;
    double totalMs = 0;
};

// Runs every step once untimed, so that each has made its connection, then once per iteration, timed.
// Reports each step's mean time under its counter, and "ratio": the first step's time over the second's.
void runTimedSteps(benchmark::State& state, std::vector<TimedStep> steps) {
    for (auto& step : steps) {
        if (!step.run()) {
            state.SkipWithError(step.failure);
            return;
        }
    }
    for (auto _ : state) {
        for (auto& step : steps) {
            const auto start = Clock::now();
            if (!step.run()) {
                state.SkipWithError(step.failure);
                return;
            }
            step.totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& step : steps)
        state.counters[step.counter] = step.totalMs / n;
    state.counters["ratio"] = steps.at(0).totalMs / steps.at(1).totalMs;
}

void versionCheckRoundTrip(benchmark::State& state) {
    BenchBank bank;
    if (auto failure = bank.start()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    runTimedSteps(state,
                  {
                      {"client_ms", "the client's request failed", [&bank] { return bank.checkVersion(); }},
                      {"bare_curl_ms", "the bare POST failed", [&bank] { return bank.reused->perform(); }},
                      {"bare_fresh_ms", "the bare POST on a new connection failed",
                       [&bank] { return bank.fresh->perform(); }},
                  });
}

void BM_VersionCheckRoundTrip(benchmark::State& state) {
    versionCheckRoundTrip(state);
}
BENCHMARK(BM_VersionCheckRoundTrip)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_VersionCheckRoundTrip_StoreOnMemory(benchmark::State& state) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm on this machine");
        return;
    }
    TemporaryFoldersIn memory("/dev/shm");
    versionCheckRoundTrip(state);
}
BENCHMARK(BM_VersionCheckRoundTrip_StoreOnMemory)->Iterations(30)->Unit(benchmark::kMillisecond);

constexpr const char* kSaraRialAccount = "0100123456000";
constexpr const char* kSaraRialAccountCode = "j1";
constexpr const char* kRezaRialAccount = "0100987654002";

// Sends `command` with a delegate of `Delegate` and runs the loop until it hears the outcome, which
// must begin with `expected`.
template <class Delegate> bool commandHeard(BenchBank& bank, BKService& command, std::string_view expected) {
    auto receiver = std::make_shared<testing_support::RecordingDelegateOf<Delegate>>();
    command.setDelegate(receiver);
    command.sendData();
    return bank.runUntil([&] { return receiver->heardOutcome(); }) &&
           receiver->events.back().rfind(expected, 0) == 0;
}

void BM_TransferOrderRoundTrip(benchmark::State& state) {
    BenchBank bank;
    if (auto failure = bank.start()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const auto* source = bank.session.bank().data().findAccount(kSaraRialAccount);
    if (source == nullptr) {
        state.SkipWithError("the data set has no account of Sara's to send from");
        return;
    }
    const std::string password = source->password;
    const auto amount = *BKAmount::fromDigits("1000");
    std::uint64_t mainSyncs = 0;
    std::uint64_t orders = 0;
    const auto order = [&] {
        auto command = BKTransferToAnotherAccountStepTwoService::create();
        command->setAccountPassword(password);
        command->setAccountCode(kSaraRialAccountCode);
        command->setDestinationAccountNumber(kRezaRialAccount);
        command->setAmount(amount);
        const auto before = platform::storeSyncCounts().onMainThread;
        const bool booked = commandHeard<BKTransferToAnotherAccountStepTwoServiceDelegate>(
            bank, *command, "transferToAnotherAccountStepTwoServiceSuccessNShare");
        mainSyncs += platform::storeSyncCounts().onMainThread - before;
        ++orders;
        return booked;
    };
    const auto inquiry = [&] {
        auto command = BKTransferToAnotherAccountStepOneService::create();
        command->setAccountNumber(kSaraRialAccountCode);
        command->setDestinationAccountNumber(kRezaRialAccount);
        command->setAmount(amount);
        command->setLanguage("3");
        return commandHeard<BKTransferToAnotherAccountStepOneServiceDelegate>(
            bank, *command, "transferToAnotherAccountStepOneServiceSeccessWithAccountCode");
    };
    runTimedSteps(state, {
                             {"order_ms", "the order was not booked", order},
                             {"inquiry_ms", "the inquiry was not answered", inquiry},
                         });
    state.counters["main_syncs_per_order"] = static_cast<double>(mainSyncs) / static_cast<double>(orders);
}
BENCHMARK(BM_TransferOrderRoundTrip)->Iterations(30)->Unit(benchmark::kMillisecond);

// The platform transport alone: one POST of the same body through URLTransport, reported on the main
// run loop, beside the bare POST.
void BM_TransportRoundTrip(benchmark::State& state) {
    BenchBank bank;
    if (auto failure = bank.start()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const auto post = [&bank] {
        platform::HTTPRequest request(bank.session.url());
        request.setHTTPMethod("POST");
        request.setHTTPBody(std::vector<std::uint8_t>(kBody, kBody + std::char_traits<char>::length(kBody)));
        auto finished = std::make_shared<bool>(false);
        platform::URLTransferCallbacks callbacks;
        callbacks.didFinish = [finished] { *finished = true; };
        auto transfer = platform::URLTransport::shared().start(request, std::move(callbacks));
        return bank.runUntil([&finished] { return *finished; });
    };
    runTimedSteps(state,
                  {
                      {"transport_ms", "the transport's POST failed", post},
                      {"bare_curl_ms", "the bare POST failed", [&bank] { return bank.reused->perform(); }},
                  });
}
BENCHMARK(BM_TransportRoundTrip)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
