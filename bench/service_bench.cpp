// Costs of one command's road through the client without the network: building the request line,
// splitting and wording a reply, archiving it in the store, and the whole base parsing of a reply.
#include "accounts/BKAccountBalanceService.h"
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKMessageArchive.h"
#include "core/BKReplyParser.h"
#include "core/BKReplyWording.h"
#include "core/BKRequestBuilder.h"
#include "core/BKUtility.h"
#include "core/commands/BKCheckVersionService.h"
#include "core/commands/BKLogoutService.h"
#include "platform/runloop/RunLoop.h"
#include "testing/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::string kTemplateReply = "bal1two~5~7~|";
const std::string kDataReply = "vrs0vrs.new~5.97~|https://bank/app|1|";

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The application launched in a temporary data folder, so that replies can be archived.
class LaunchedApplication {
public:
    LaunchedApplication() {
        BKAssembleApplication();
        delegate_ = BKAppDelegate::create();
        delegate_->applicationDidFinishLaunchingWithOptions();
        BKUtility::sharedUtility().setSilent(true);
        BKUtility::sharedUtility().setMobileNumber("09121234567");
        BKUtility::sharedUtility().setCode("u12345");
    }
    ~LaunchedApplication() { delegate_->applicationWillTerminate(); }

private:
    testing_support::TestEnvironment env_;
    std::shared_ptr<BKAppDelegate> delegate_;
};

void BM_BuildRequestLine(benchmark::State& state) {
    const std::vector<std::string> fields = {"j1", "0123456789012", "1234", "5000000"};
    BKRequestValues values;
    values.mobileNumber = "09121234567";
    values.userCode = "u12345";
    values.commandName = "tn2";
    values.fields = fields;
    values.version = "4.0";
    for (auto _ : state)
        benchmark::DoNotOptimize(BKRequestBuilder::build(values));
}
BENCHMARK(BM_BuildRequestLine);

// A command's own requestMessage: settings, bundle version, class-name form and the builder.
void BM_CommandRequestMessage(benchmark::State& state) {
    LaunchedApplication app;
    const auto service = BKLogoutService::create();
    for (auto _ : state) {
        service->requestMessage();
        benchmark::DoNotOptimize(service->requestBody());
    }
}
BENCHMARK(BM_CommandRequestMessage);

void BM_SplitReply(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BKReplyParser::split(kDataReply));
}
BENCHMARK(BM_SplitReply);

void BM_WordTemplateReply(benchmark::State& state) {
    LaunchedApplication app;
    const auto parts = BKReplyParser::split(kTemplateReply);
    const BKLocalizer localize = [](std::string_view key) { return BKLocalizedString(key); };
    for (auto _ : state)
        benchmark::DoNotOptimize(BKWordReply(*parts, localize));
}
BENCHMARK(BM_WordTemplateReply);

// One `Message` row archived and written (inline, as the virtual clock has it: the write itself, with
// full synchronisation; the program writes it on the store's background writer's thread).
void BM_ArchiveReply(benchmark::State& state) {
    LaunchedApplication app;
    const auto body = bytesOf(kDataReply);
    auto* context = BKUtility::sharedUtility().managedObjectContext().get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BKMessageArchive::archiveReply(context, BKAccountBalanceService::kFacts, "",
                                                                body, 200, platform::Date{1'772'366'400}));
    }
}
BENCHMARK(BM_ArchiveReply);

// The whole base parsing and the command's own wording of a stored reply, as the inbox replays it
// (no archive row); a command parses one reply, so each round makes a new one.
void BM_ReplayVersionReply(benchmark::State& state) {
    LaunchedApplication app;
    const auto body = bytesOf(kDataReply);
    for (auto _ : state) {
        const auto service = BKCheckVersionService::create();
        service->replayStoredReply(body, 200);
        benchmark::DoNotOptimize(service->parsedMessage());
    }
}
BENCHMARK(BM_ReplayVersionReply);

} // namespace

BENCHMARK_MAIN();
