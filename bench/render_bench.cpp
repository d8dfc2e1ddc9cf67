// The cost of putting a full phone screen (320 x 568 at scale 2) in Persian on pixels: a navigation
// bar over a table of account rows with a section header, each row a title, a detail line and a
// disclosure accessory. Recording the tree and playing the list are measured apart and together, and
// so is shrinking texts to fit their boxes. Two of the client's screens at the phone's largest text size,
// whose texts shrink to fit, are drawn with every text laid out anew and with nothing to lay out.
#include "accounts/BKBillReceiptTableViewController.h"
#include "app/BKApplicationAssembly.h"
#include "bench/FixedHeap.h"
#include "core/BKUtility.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "ui/BKTheme.h"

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

// A screen of the client on a phone at the largest text size, in Persian (0) or English (1), pushed over
// a plain one as a customer opens it.
struct LargestTextScreen {
    explicit LargestTextScreen(int language) {
        TextMetrics::setShared(std::make_shared<PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(language);
        BKUtility::sharedUtility().setFontSize(20);
    }
    ~LargestTextScreen() { TextMetrics::setShared(nullptr); }

    void show(const std::shared_ptr<ViewController>& screen) {
        const auto below = ViewController::make<ViewController>();
        driver.showScreen(below);
        below->navigationController()->pushViewController(screen, false);
        driver.advance(1);
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

std::shared_ptr<ViewController> cardToCardConfirmation(bool english) {
    auto screen = BKInstantiateLanguageScreen(BKCardToCardConfirmationScreen::kIdentifier);
    if (auto* confirmation = dynamic_cast<BKCardToCardConfirmationScreen*>(screen.get())) {
        BKCardToCardConfirmation order;
        order.srcCard = "6045551012345670";
        order.srcCardToken = "9955000000000001";
        order.destCard = "9900110000000017";
        order.amount = *BKAmount::fromDigits("2500000");
        order.DestinationCardOwner = english ? "Nava Tehrani" : "نوا تهرانی";
        confirmation->setConfirmation(std::move(order));
    }
    return screen;
}

std::shared_ptr<ViewController> statement(bool english) {
    auto screen = BKInstantiateLanguageScreen("billReceiptTableViewController");
    if (auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(screen)) {
        receipt->setTitleDesc(english ? "Account 0100001234567, balance 125,000,000,000 Rial"
                                      : "حساب 0100001234567، موجودی 125,000,000,000 ریال");
        receipt->setDescreptions(english ? std::vector<std::string>{"Salary deposit", "Card purchase"}
                                         : std::vector<std::string>{"واریز حقوق", "خرید با کارت"});
        receipt->setAmounts(english ? std::vector<std::string>{"1,250,000 Rial", "-320,000 Rial"}
                                    : std::vector<std::string>{"1,250,000 ریال", "320,000- ریال"});
        receipt->setTimes({"03/12 ", "03/14 "});
    }
    return screen;
}

// One frame of the screen: arguments are the language (0 Persian, 1 English) and whether each frame
// lays out every text anew (1), as a screen's first frame in a running application does and a frame
// after its texts changed, or finds them all laid out (0). The fonts earlier frames made are kept as in
// the running application.
void relaidOutFrame(benchmark::State& state, std::shared_ptr<ViewController> (*make)(bool)) {
    LargestTextScreen screen(static_cast<int>(state.range(0)));
    screen.show(make(state.range(0) == 1));
    const bool anew = state.range(1) != 0;
    if (!snapshotScreen(2) || TextLayoutCache::forThisThread().size() < 10) {
        state.SkipWithError("the screen shows no texts");
        return;
    }
    for (auto _ : state) {
        if (anew)
            TextLayoutCache::forThisThread().clear();
        benchmark::DoNotOptimize(snapshotScreen(2));
    }
}

void BM_CardToCardConfirmationFrame(benchmark::State& state) {
    relaidOutFrame(state, &cardToCardConfirmation);
}
BENCHMARK(BM_CardToCardConfirmationFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"english", "anew"})
    ->Unit(benchmark::kMillisecond);

void BM_StatementFrame(benchmark::State& state) {
    relaidOutFrame(state, &statement);
}
BENCHMARK(BM_StatementFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"english", "anew"})
    ->Unit(benchmark::kMillisecond);

// Opening a statement receipt of `movements` movements (three rows each) at the largest text size, in
// Persian, to its first frame: every row's height is a value the receipt measures, so this shows what
// its heights cost as a card's long statement grows.
void BM_OpenLongStatement(benchmark::State& state) {
    const auto movements = static_cast<std::size_t>(state.range(0));
    LargestTextScreen screen(0);
    std::vector<std::string> descriptions;
    std::vector<std::string> amounts;
    std::vector<std::string> times;
    for (std::size_t i = 0; i < movements; ++i) {
        descriptions.push_back("خرید با کارت " + std::to_string(i));
        amounts.push_back(std::to_string(1000 + i) + ",000- ریال");
        times.push_back("03/14 ");
    }
    for (auto _ : state) {
        // A statement is opened once with its texts: none of them is laid out or measured yet.
        TextLayoutCache::forThisThread().clear();
        TextMetrics::setShared(std::make_shared<PangoTextMetrics>());
        auto made = BKInstantiateLanguageScreen("billReceiptTableViewController");
        auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(made);
        if (!receipt) {
            state.SkipWithError("no statement receipt");
            return;
        }
        receipt->setTitleDesc("حساب 0100001234567، موجودی 125,000,000,000 ریال");
        receipt->setDescreptions(descriptions);
        receipt->setAmounts(amounts);
        receipt->setTimes(times);
        screen.show(receipt);
        benchmark::DoNotOptimize(snapshotScreen(2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(movements));
}
BENCHMARK(BM_OpenLongStatement)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// A recording allocates and frees a few hundred KiB: timed on a heap the C library trims, it would pay
// for shrinking and growing the heap at each iteration as often as for the drawing.
int main(int argc, char** argv) {
    return bench_support::runBenchmarksOnFixedHeap(argc, argv);
}
