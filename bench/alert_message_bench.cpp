// The cost of an alert whose message is as long as a reply can be: the alert is shown (laid out for the
// screen) and drawn at scale 2, with the real fonts measuring and drawing its text. The argument is the
// message's length in bytes; the message is one word of Latin letters, which every line breaks anew, or
// words of Persian letters. An alert lays out no more of a message than it can show, so a megabyte costs
// what the head it has room for costs; 1000 characters are as much as a screen is shown of the bank's
// refusal (kBKShownReplyErrorCharacters).
#include "platform/render/CairoPlayer.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/AlertView.h"
#include "platform/view/TextMetrics.h"
#include "testing/TestEnvironment.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

std::string oneWordOf(std::size_t bytes) {
    return std::string(bytes, 'x');
}

std::string persianWordsOf(std::size_t bytes) {
    const std::string word = "موجودی ";
    std::string text;
    while (text.size() + word.size() <= bytes)
        text += word;
    return text;
}

void showAndDrawAlert(benchmark::State& state, const std::string& message) {
    testing_support::TestEnvironment env;
    platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    for (auto _ : state) {
        auto alert = platform::AlertView::create("Attention", message, nullptr, "OK");
        alert->show();
        const platform::Size size = alert->frame().size;
        benchmark::DoNotOptimize(platform::renderDisplayList(platform::renderViewTree(*alert),
                                                             static_cast<int>(2 * size.width),
                                                             static_cast<int>(2 * size.height), 2));
        alert->dismissWithClickedButtonIndex(0, false);
    }
    platform::AlertQueue::resetShared();
    platform::TextMetrics::setShared(nullptr);
}

void BM_AlertWithOneLongWord(benchmark::State& state) {
    showAndDrawAlert(state, oneWordOf(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_AlertWithOneLongWord)
    ->Arg(160)
    ->Arg(1000)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_AlertWithPersianWords(benchmark::State& state) {
    showAndDrawAlert(state, persianWordsOf(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_AlertWithPersianWords)->Arg(320)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
