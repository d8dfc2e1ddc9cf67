// The cost of the client's whole road for one command against the local HTTPS bank ("vrs": build the
// line, post it over verified TLS, archive, split and word the reply), beside a bare libcurl POST of
// the same body to the same server. Both run in one process against one bank; the counter "ratio"
// is client time over bare time.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/commands/BKCheckVersionService.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>
#include <thread>

namespace {

constexpr const char* kBody = "mobile=989121110001&user=Q7m2Kd83&msg=vrs 4.0|4.0";

using Receiver = testing_support::RecordingDelegateOf<BKCheckVersionServiceDelegate>;

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

void BM_VersionCheckRoundTrip(benchmark::State& state) {
    testing_support::TestEnvironment env;
    test_bank::LocalBankSession session;
    if (!session.isRunning()) {
        state.SkipWithError("the local bank did not start");
        return;
    }
    const std::string url = session.url();
    BKAssembleApplication();
    auto delegate = BKAppDelegate::create();
    delegate->applicationDidFinishLaunchingWithOptions();
    BKUtility::sharedUtility().setMobileNumber("989121110001");
    BKUtility::sharedUtility().setCode("Q7m2Kd83");

    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, session.caFile().c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, kBody);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);

    double clientSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto receiver = std::make_shared<Receiver>();
        auto command = BKCheckVersionService::create();
        command->setDelegate(receiver);
        command->setCurrentVersion("4.0");
        command->sendData();
        const auto deadline = start + std::chrono::seconds(10);
        while (!receiver->heardOutcome() && std::chrono::steady_clock::now() < deadline) {
            if (env.runLoop().runUntilIdle() == 0)
                std::this_thread::yield();
        }
        if (!receiver->heardOutcome() ||
            receiver->events.back().rfind("checkVersionServiceSeccessWithString", 0) != 0) {
            state.SkipWithError("the client's request failed");
            break;
        }
        auto middle = std::chrono::steady_clock::now();
        // A fresh connection each time, as the client makes one per command.
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
        if (curl_easy_perform(curl) != CURLE_OK) {
            state.SkipWithError("the bare POST failed");
            break;
        }
        auto end = std::chrono::steady_clock::now();
        clientSeconds += std::chrono::duration<double>(middle - start).count();
        bareSeconds += std::chrono::duration<double>(end - middle).count();
    }
    curl_easy_cleanup(curl);
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && bareSeconds > 0) {
        state.counters["client_ms"] = clientSeconds / n * 1000;
        state.counters["bare_curl_ms"] = bareSeconds / n * 1000;
        state.counters["ratio"] = clientSeconds / bareSeconds;
    }
}
BENCHMARK(BM_VersionCheckRoundTrip)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
