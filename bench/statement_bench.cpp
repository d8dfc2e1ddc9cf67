// Decoding a statement of 1,000 records, the longest reply a customer asks for with one tap, in the
// app's own string tables: every record is described by its code looked up in the tables, so a
// statement costs a thousand lookups or more. Nine codes in ten are found there; the tenth is not, and
// is described by the generic text of a credit or a debit. The reply is read before the timing; only
// the command's decode is timed. A reply that does not decode, or whose records are not described by
// the generic text one in ten, fails the run: it would time another road through the decoder.
//
// A decode allocates and frees some 200 KiB, enough for the C library to hand the heap's top back
// to the system after one iteration and fault it in again in the next, or not, as the process's earlier
// allocations happen to lie: the figure followed the build more than the decoder. The run fixes the
// heap's bounds before any benchmark (never trimmed, top pad 16 MiB, mapping threshold 32 MiB; they are
// printed as the context's "heap", see bench/FixedHeap.h), and the checking decode before the timing
// warms the heap, so every timed decode reuses pages already faulted in.
#include "accounts/BKAccountBillsService.h"
#include "app/BKApplicationAssembly.h"
#include "bench/FixedHeap.h"
#include "cards/BKCardBillsService.h"
#include "core/BKLocalization.h"
#include "core/BKReply.h"
#include "testing/TestEnvironment.h"
#include "testing/bank_server/DigitPacking.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kStatementRecords = 1000;
constexpr int kOneMissingIn = 10;

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// Record `i`: its code (`missing` for one in ten, else one of `found`), a day of May with an amount,
// and a sign, a credit for one record in three.
std::string statementRecord(int i, const std::vector<std::string>& found, const std::string& missing) {
    const std::string& code = i % kOneMissingIn == kOneMissingIn - 1 ? missing : found[i % found.size()];
    const int day = 1 + i % 28;
    const std::string digits =
        "05" + std::string(day < 10 ? "0" : "") + std::to_string(day) + std::to_string(1000 + 37 * i);
    return code + marked(digits) + (i % 3 == 0 ? "+" : "-");
}

std::string statementReply(const std::string& command, const std::string& balance,
                           const std::vector<std::string>& found, const std::string& missing,
                           const std::string& tail) {
    std::string body = command + "0|" + marked(balance) + "|";
    for (int i = 0; i < kStatementRecords; ++i)
        body += statementRecord(i, found, missing) + "|";
    return body + tail;
}

// Whether one record in ten, and no other, is described by the generic credit or debit text.
bool oneInTenGeneric(const BKStatement& statement, const std::string& credit, const std::string& debit) {
    const auto generic =
        std::count_if(statement.descriptions.begin(), statement.descriptions.end(),
                      [&](const std::string& text) { return text == credit || text == debit; });
    return statement.descriptions.size() == kStatementRecords && generic == kStatementRecords / kOneMissingIn;
}

template <typename Command>
void decodeStatements(benchmark::State& state, const std::string& body, const char* creditKey,
                      const char* debitKey) {
    testing_support::TestEnvironment env;
    BKAssembleApplication();
    const auto command = Command::create();
    const BKReply reply = BKReadReply(BKReplyReading::Standard, 200, body);
    const auto decoded = command->decode(reply);
    if (!decoded || !oneInTenGeneric(*decoded, BKLocalizedString(creditKey), BKLocalizedString(debitKey))) {
        state.SkipWithError("the statement did not decode with one generic record in ten");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(command->decode(reply));
}

// The card statement ("cts"): a code of five characters after "c." or "t.", looked up in the main table.
void BM_DecodeCardStatement(benchmark::State& state) {
    const std::string body = statementReply("cts", "1500000", {"c.201", "c.202", "t.101", "t.102"}, "c.999",
                                            marked("603799") + "|+|");
    decodeStatements<BKCardBillsService>(state, body, "t.447", "t.446");
}
BENCHMARK(BM_DecodeCardStatement)->Unit(benchmark::kMicrosecond);

// The account statement ("trn"): a code of three characters, looked up first in the bank's own table of
// movement texts, where the app keeps every code it words, and only when missing there in the main
// table and then for its generic text. The account that closes the reply holds rials ("00" at its fifth
// and sixth digits).
void BM_DecodeAccountStatement(benchmark::State& state) {
    const std::string body =
        statementReply("trn", "125000000", {"101", "102", "201", "202"}, "999", marked("3456000") + "|+|");
    decodeStatements<BKAccountBillsService>(state, body, "t.403", "t.446");
}
BENCHMARK(BM_DecodeAccountStatement)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::runBenchmarksOnFixedHeap(argc, argv);
}
