// The cost of reloading a form's table on a phone at the largest text size, with the real fonts: every
// row's height is answered and every row on screen filled anew, as when a customer comes back to the
// form or a saved entry fills one of its fields. The card-to-card transfer's first form, in Persian (0)
// or English (1), with its fields empty (0) or holding two whole cards and an amount (1), the reload
// alone (0) or with the frame it makes drawn (1), its texts found laid out as a redrawn screen's are.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKTheme.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace platform;

// The field tags of the card-to-card form: the source card, the destination card and the amount.
constexpr int kFilledTags[] = {0, 1, 2};
const char* const kFilledValues[] = {"6045551012345670", "9900110000000017", "2500000"};

void BM_CardToCardFormReload(benchmark::State& state) {
    TextMetrics::setShared(std::make_shared<PangoTextMetrics>());
    {
        testing_support::TestEnvironment env;
        testing_support::Driver driver{env};
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(static_cast<int>(state.range(0)));
        BKUtility::sharedUtility().setFontSize(20);
        const auto below = ViewController::make<ViewController>();
        driver.showScreen(below);
        auto screen = std::dynamic_pointer_cast<BKFormTableViewController>(
            BKInstantiateLanguageScreen("transferCardtoCardViewController"));
        if (!screen) {
            state.SkipWithError("no card-to-card form");
            TextMetrics::setShared(nullptr);
            return;
        }
        below->navigationController()->pushViewController(screen, false);
        driver.advance(1);
        auto& table = *screen->tableView();
        if (state.range(1) != 0) {
            for (std::size_t i = 0; i < std::size(kFilledTags); ++i) {
                auto field = testing_support::textFieldWithTag(*screen, kFilledTags[i]);
                if (field)
                    testing_support::pasteText(*field, kFilledValues[i]);
                if (!field || field->text().empty()) {
                    state.SkipWithError("a field of the form took no text");
                    TextMetrics::setShared(nullptr);
                    return;
                }
            }
            screen->view()->endEditing(true);
            driver.advance(1);
        }
        const bool drawn = state.range(2) != 0;
        for (auto _ : state) {
            table.reloadData();
            table.layoutIfNeeded();
            if (drawn)
                benchmark::DoNotOptimize(snapshotScreen(2));
        }
    }
    TextMetrics::setShared(nullptr);
}
BENCHMARK(BM_CardToCardFormReload)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"english", "filled", "drawn"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
