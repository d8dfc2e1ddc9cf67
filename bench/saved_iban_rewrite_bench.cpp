// The opening of the saved-entry list and of the IBAN picker over named IBANs, in English with the
// program's text metrics, to the first frame drawn. The first opening over 1,000 and 10,000 IBANs an
// earlier version saved as printed ("IR98 0012 ..."): each opening settles them all in the stored form,
// the store written back in the earlier form, untimed, before each one; its cost should grow as the
// entries do. And an opening over a settled store, 1,000 and 10,000 IBANs in the stored form, none
// twice: nothing is to change, which the opening should see at a glance.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKIBAN.h"
#include "core/BKSavedEntries.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct SavedIBANsBench {
    explicit SavedIBANsBench(int entries) : count(entries) {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        BKUtility::sharedUtility().setLanguage(1);
        form->view()->addSubview(field);
    }
    ~SavedIBANsBench() { platform::TextMetrics::setShared(nullptr); }

    // Every entry gone, then `count` named IBANs, each its own, saved as printed or in the stored form.
    void storeIBANs(bool earlierForm) {
        auto& context = *app->managedObjectContext();
        BKSavedEntries(app->managedObjectContext()).deleteSavedEntries(std::nullopt);
        for (int i = 0; i < count; ++i) {
            char digits[25];
            std::snprintf(digits, sizeof digits, "98%022d", i);
            auto row = context.insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
            row->setNumber(earlierForm ? BKIBAN::fromText(digits).grouped() : BKStoredIBANForm(digits));
            row->setType(NumberStorage::IBAN);
            row->setName("Rent " + std::to_string(i));
        }
        platform::Error error;
        context.save(&error);
    }

    void openList() {
        auto list = BKInstantiateLanguageScreen(BKSavedEntriesScreen::kIdentifier);
        driver.showScreen(list);
        driver.runUntilIdle();
    }

    void openPicker() {
        driver.showScreen(form);
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(
            BKInstantiateLanguageScreen(std::string(BKSearchTableViewController::kStoryboardIdentifier)));
        list->setTextField(field);
        list->setAutocompleteType(BKSearchTableViewController::kTypeIBAN);
        form->presentViewController(platform::NavigationController::initWithRootViewController(list), false);
        driver.runUntilIdle();
    }

    void close() {
        if (form->presentedViewController())
            form->dismissViewControllerAnimated(false);
        driver.showScreen(platform::ViewController::make<platform::ViewController>());
        driver.runUntilIdle();
    }

    int count;
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<platform::ViewController> form =
        platform::ViewController::make<platform::ViewController>();
    std::shared_ptr<platform::TextField> field =
        platform::View::make<platform::TextField>(platform::Rect(20, 120, 280, 31));
};

template <void (SavedIBANsBench::*Open)()> void firstOpening(benchmark::State& state) {
    SavedIBANsBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        bench.storeIBANs(true);
        state.ResumeTiming();
        (bench.*Open)();
        benchmark::DoNotOptimize(platform::snapshotScreen(1));
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
    }
}

template <void (SavedIBANsBench::*Open)()> void settledOpening(benchmark::State& state) {
    SavedIBANsBench bench(static_cast<int>(state.range(0)));
    bench.storeIBANs(false);
    for (auto _ : state) {
        (bench.*Open)();
        benchmark::DoNotOptimize(platform::snapshotScreen(1));
        state.PauseTiming();
        bench.close();
        state.ResumeTiming();
    }
}

void SavedEntryListFirstOpening(benchmark::State& state) {
    firstOpening<&SavedIBANsBench::openList>(state);
}
BENCHMARK(SavedEntryListFirstOpening)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void IBANPickerFirstOpening(benchmark::State& state) {
    firstOpening<&SavedIBANsBench::openPicker>(state);
}
BENCHMARK(IBANPickerFirstOpening)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void SavedEntryListSettledOpening(benchmark::State& state) {
    settledOpening<&SavedIBANsBench::openList>(state);
}
BENCHMARK(SavedEntryListSettledOpening)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void IBANPickerSettledOpening(benchmark::State& state) {
    settledOpening<&SavedIBANsBench::openPicker>(state);
}
BENCHMARK(IBANPickerSettledOpening)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
