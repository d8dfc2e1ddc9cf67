// The saved-entry picker over a card field with 100, 1,000 and 10,000 named cards, in English at the
// default size and with the program's text metrics: a key typed into its search bar and the frame drawn
// after it, and opening the picker. Every saved number begins with the key, so each key lists every
// entry again.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/SearchBar.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Names of several lengths, some long enough that the number takes a line of its own.
void storeNamedCards(platform::ManagedObjectContext& context, int count) {
    const std::string names[] = {"Mina", "Reza's salary account", "Rent for the flat on the fourth floor",
                                 "Ali"};
    for (int i = 0; i < count; ++i) {
        auto row = context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
        std::string number = std::to_string(6037990000000000LL + i);
        row->setNumber(number);
        row->setType(NumberStorage::Card);
        row->setName(names[i % 4] + " " + std::to_string(i));
    }
    platform::Error error;
    context.save(&error);
}

struct PickerBench {
    explicit PickerBench(int entries) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        BKUtility::sharedUtility().setLanguage(1);
        storeNamedCards(*app->managedObjectContext(), entries);
        form->view()->addSubview(field);
        driver.showScreen(form);
    }

    std::shared_ptr<BKSearchTableViewController> open() {
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
            BKInstantiateLanguageScreen(std::string(BKSearchTableViewController::kStoryboardIdentifier)));
        list->setTextField(field);
        list->setAutocompleteType(BKSearchTableViewController::kTypeCard);
        form->presentViewController(platform::NavigationController::initWithRootViewController(list), false);
        driver.runUntilIdle();
        return list;
    }

    ~PickerBench() { platform::TextMetrics::setShared(nullptr); }

    void close() {
        form->dismissViewControllerAnimated(false);
        driver.runUntilIdle();
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<platform::ViewController> form =
        platform::ViewController::make<platform::ViewController>();
    std::shared_ptr<platform::TextField> field =
        platform::View::make<platform::TextField>(platform::Rect(20, 120, 280, 31));
};

void SavedEntryPickerKey(benchmark::State& state) {
    PickerBench bench(static_cast<int>(state.range(0)));
    auto list = bench.open();
    benchmark::DoNotOptimize(platform::snapshotScreen(1));
    bool typed = false;
    for (auto _ : state) {
        // A "6" typed into the empty bar, then taken back: either key lists every entry.
        if (typed)
            bench.driver.deleteBackward();
        else
            bench.driver.type("6");
        typed = !typed;
        benchmark::DoNotOptimize(platform::snapshotScreen(1));
    }
    state.counters["rows"] = static_cast<double>(list->tableView()->numberOfRowsInSection(0));
}
BENCHMARK(SavedEntryPickerKey)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SavedEntryPickerOpening(benchmark::State& state) {
    PickerBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = bench.open();
        benchmark::DoNotOptimize(platform::snapshotScreen(1));
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
    }
}
BENCHMARK(SavedEntryPickerOpening)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
