// The cost of an alert whose message is as long as a reply can be: the alert is shown (laid out for the
// screen) and drawn at scale 2, with the real fonts measuring and drawing its text. The argument is the
// message's length in bytes; the message is one word of Latin letters, which every line breaks anew, or
// words of Persian letters. An alert lays out no more of a message than it can show, so a megabyte costs
// what the head it has room for costs; 1000 characters are as much as a screen is shown of the bank's
// refusal (kBKShownReplyErrorCharacters). Each alert shows a message not shown before, its first letters
// another count, as every refusal the bank words is new: the metric and the renderer keep what they laid
// out, and one message shown again would time only looking it up.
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
#include <span>
#include <string>
#include <string_view>

namespace {

// The letters a message's count is written in, each as many bytes long as the letters it replaces.
constexpr std::string_view kLatinLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                              "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                              "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::string_view kPersianLetters[] = {"ا", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ",
                                                "ر", "ز", "ژ", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ",
                                                "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};
// How many letters the count takes: more messages than any run shows.
constexpr std::size_t kCountLetters = 6;

std::string oneWordOf(std::size_t bytes) {
    return std::string(bytes, 'x');
}

// Words of six letters, the first of which the count takes.
std::string persianWordsOf(std::size_t bytes) {
    const std::string word = "موجودی ";
    std::string text;
    while (text.size() + word.size() <= bytes)
        text += word;
    return text;
}

// Writes `count` over the first letters of `message` in `letters`: the same length, the same kind of
// letters, another text.
void writeCount(std::string& message, std::span<const std::string_view> letters, std::uint64_t count) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < kCountLetters; ++i, count /= letters.size()) {
        const std::string_view letter = letters[count % letters.size()];
        message.replace(at, letter.size(), letter);
        at += letter.size();
    }
}

void showAndDrawAlerts(benchmark::State& state, std::string message,
                       std::span<const std::string_view> letters) {
    // Counted across the runs the library makes of a benchmark, and across the benchmarks: the renderer's
    // layouts outlive a run.
    static std::uint64_t shown = 0;
    testing_support::TestEnvironment env;
    platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
    for (auto _ : state) {
        writeCount(message, letters, shown++);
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
    showAndDrawAlerts(state, oneWordOf(static_cast<std::size_t>(state.range(0))), kLatinLetters);
}
BENCHMARK(BM_AlertWithOneLongWord)
    ->Arg(160)
    ->Arg(1000)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

void BM_AlertWithPersianWords(benchmark::State& state) {
    showAndDrawAlerts(state, persianWordsOf(static_cast<std::size_t>(state.range(0))), kPersianLetters);
}
BENCHMARK(BM_AlertWithPersianWords)->Arg(320)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
