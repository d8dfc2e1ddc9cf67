// Costs of the shared rules every reply and form goes through: unpacking digit fields, wording an
// amount with its currency, checking account numbers and screening typed text.
#include "core/BKAccountRules.h"
#include "core/BKCurrencyWording.h"
#include "core/BKInputRules.h"
#include "core/BKReplyFields.h"
#include "platform/foundation/Format.h"

#include <benchmark/benchmark.h>

namespace {

// The field is 16 bytes whose values run from 10 to 85 in steps of 5 (byte i is 10 + 5i, so byte 0
// is 10 and byte 15 is 85), and it is built once, outside the timed loop.
void BM_UnpackDigitPairs(benchmark::State& state) {
    std::string field;
    for (int i = 0; i < 16; ++i)
        field += static_cast<char>(10 + i * 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(unpackDigitPairs(field));
}
BENCHMARK(BM_UnpackDigitPairs);

void BM_AmountWording(benchmark::State& state) {
    // The second lambda always answers 1 and the third returns each key unchanged as its text, so
    // every iteration words the same amount with the same inputs.
    BKCurrencyWording wording(
        BKPersianCurrencyNames::FixedText, [] { return 1; },
        [](std::string_view key) { return std::string(key); });
    for (auto _ : state)
        benchmark::DoNotOptimize(wording.getAmountConsideringCurrencywithAndAnd("01", "123456789", "-"));
}
BENCHMARK(BM_AmountWording);

void BM_IBANOfAccount(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(getIBANAccountQTMPLV("0123456789014"));
}
BENCHMARK(BM_IBANOfAccount);

void BM_ScreenTypedText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(checkIfHasAsciiCharacterOrAmpersand("Account-Name_1234(main)"));
}
BENCHMARK(BM_ScreenTypedText);

void BM_DescriptionPattern(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(isDescFormatValid("پرداخت قسط وام 1403/05/01"));
}
BENCHMARK(BM_DescriptionPattern);

void BM_FormatTemplate(benchmark::State& state) {
    // The template mixes positional %1$@ and %2$@ with a plain %d and a literal %%, fed two
    // strings and the int 3.
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::formatTemplate("Balance of %1$@ is %2$@ (%d%%)",
                                                          {"0123456789014", "1,234,567 Rial", 3}));
}
BENCHMARK(BM_FormatTemplate);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
