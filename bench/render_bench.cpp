// The cost of putting a full phone screen (320 x 568 at scale 2) in Persian on pixels: a navigation
// bar over a table of account rows with a section header, each row a title, a detail line and a
// disclosure accessory. Recording the tree and playing the list are measured apart and together, and
// so is shrinking texts to fit their boxes.
#include "platform/render/CairoPlayer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "testing/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;

class AccountRows : public TableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(TableView&, int) override { return 14; }
    std::optional<std::string> tableViewTitleForHeaderInSection(TableView&, int) override {
        return std::string("حساب‌های من");
    }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath indexPath) override {
        auto cell = View::make<TableViewCell>(TableViewCellStyle::Subtitle, "account");
        cell->textLabel()->setText("حساب جاری شماره " + std::to_string(1000 + indexPath.row));
        cell->textLabel()->setFont(Font::fontWithNameSize("BHoma", 16));
        cell->textLabel()->setTextAlignment(TextAlignment::Right);
        if (auto detail = cell->detailTextLabel()) {
            detail->setText("موجودی: ۱۲٬۵۰۰٬۰۰۰ ریال");
            detail->setFont(Font::fontWithNameSize("BHoma", 13));
            detail->setTextAlignment(TextAlignment::Right);
        }
        cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
        return cell;
    }
};

struct TableScreen {
    testing_support::TestEnvironment env;
    std::shared_ptr<AccountRows> rows = std::make_shared<AccountRows>();
    std::shared_ptr<View> root = View::make<View>(Rect(0, 0, 320, 568));

    TableScreen() {
        root->setBackgroundColor(Color::white());
        auto bar = View::make<NavigationBar>();
        bar->setFrame(Rect(0, 0, 320, 64));
        auto item = std::make_shared<NavigationItem>();
        item->setTitle("صورت حساب");
        bar->setItems({item});
        root->addSubview(bar);
        auto table = View::make<TableView>(Rect(0, 64, 320, 504));
        table->setDataSource(rows);
        root->addSubview(table);
        root->layoutIfNeeded();
    }
};

void BM_RecordPersianTableScreen(benchmark::State& state) {
    TableScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderViewTree(*screen.root));
}
BENCHMARK(BM_RecordPersianTableScreen)->Unit(benchmark::kMicrosecond);

void BM_PlayPersianTableScreen(benchmark::State& state) {
    TableScreen screen;
    const DisplayList list = renderViewTree(*screen.root);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderDisplayList(list, 640, 1136, 2));
}
BENCHMARK(BM_PlayPersianTableScreen)->Unit(benchmark::kMillisecond);

void BM_RenderPersianTableScreen(benchmark::State& state) {
    TableScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderDisplayList(renderViewTree(*screen.root), 640, 1136, 2));
}
BENCHMARK(BM_RenderPersianTableScreen)->Unit(benchmark::kMillisecond);

// A screen's Persian texts too long for their boxes at their own size, each laid out anew as a text
// shown for the first time is: shrinking measures each at about a dozen sizes between its own and
// half of it. The texts differ in length, so that each ends at a size of its own. With the argument
// 0 every pass lays the texts out in the same boxes (the sizes tried are those of the pass before);
// with 1 each pass takes boxes of another width (most sizes tried are new).
void BM_ShrinkPersianTextsToFit(benchmark::State& state) {
    testing_support::TestEnvironment env;
    std::vector<std::string> texts;
    std::string number = "1403";
    for (int i = 0; i < 12; ++i) {
        number += std::to_string((i * 7) % 10);
        texts.push_back("پرداخت قبض به شناسه " + number);
    }
    TextStyle style;
    style.font = Font::fontWithNameSize("BHoma", 14);
    style.alignment = TextAlignment::Right;
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    style.minimumScaleFactor = 0.5;
    const bool newBoxes = state.range(0) != 0;
    int pass = 0;
    for (auto _ : state) {
        const double width = 120 + (newBoxes ? std::fmod(0.37 * pass++, 40) : 0);
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(TextLayout(text, Size{width, 20}, style).fontSize());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ShrinkPersianTextsToFit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
