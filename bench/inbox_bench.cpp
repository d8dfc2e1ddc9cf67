// Opening the inbox on 100,000 stored replies: the fetch in date order, the list laid out and the
// visible rows drawn; and reading one reply again into the panel.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/TableView.h"
#include "settings_info/BKMessageViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKTheme.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kStoredReplies = 100000;

void storeReplies(platform::ManagedObjectContext& context) {
    const std::string body = "chk1acc.wrongpassword";
    for (int i = 0; i < kStoredReplies; ++i) {
        auto row = context.insertNewObjectForEntityForName<Message>(Message::kEntityName);
        row->setClassname("BKChequeInquiryService");
        row->setMessage(std::vector<std::uint8_t>(body.begin(), body.end()));
        row->setActiondate(platform::Date{1.5e9 + i * 60.0});
        row->setStatuscode(200);
        // Only every third row gets a type, 1 + i % 4, so i = 0, 3, 6 and 9 get 1, 4, 3 and 2.
        if (i % 3 == 0)
            row->setType(1 + i % 4);
    }
    // A single save writes all 100,000 inserted rows at once.
    platform::Error error;
    context.save(&error);
}

void InboxOpening(benchmark::State& state) {
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    BKAssembleApplication();
    auto app = BKAppDelegate::create();
    BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    storeReplies(*app->managedObjectContext());
    for (auto _ : state) {
        // A fresh inbox screen each iteration, so the fetch and layout run every time.
        auto inbox = std::dynamic_pointer_cast<BKMessageViewController>(
            BKInstantiateLanguageScreen(BKMessageViewController::kIdentifier));
        driver.showScreen(inbox);
        benchmark::DoNotOptimize(platform::snapshotScreen(1));
        // With argument 1 the first row is also selected, which reads that reply into the panel.
        if (state.range(0) == 1)
            inbox->tableViewDidSelectRowAtIndexPath(*inbox->tableView(), {0, 0});
        // Timing pauses so the screen's teardown stays out of the measured time.
        state.PauseTiming();
        inbox.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(InboxOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
