// A main for a benchmark whose iteration allocates and frees a few hundred KiB, with the C library's heap
// held still before anything is timed.
//
// Left alone, the heap hands the free memory above its top back to the system as soon as a free leaves
// more there than its trim threshold (128 KiB at the start), and raises that threshold, and the size from
// which a block is mapped on its own, each time a mapped block is freed. Whether an iteration's frees
// cross the threshold then hangs on what the process allocated before and where: the binary's layout,
// the libraries' start-up, the earlier benchmarks of the run. When they do, every iteration shrinks the
// heap and grows it again, and pays for the system calls and for faulting its pages back in, which can
// cost as much as the code itself; when they do not, it pays nothing. The figure then swings between
// builds, and between runs, of the same code, whatever its instruction count does.
//
// Fixed bounds take the history out: the heap is never trimmed, every block under 32 MiB comes from it,
// and it grows by 16 MiB at a time. A benchmark that runs its code once before the timing (to check what
// it times) has then faulted in every page its iterations use, and they are timed on a warm heap. The
// bounds are printed with the run's context ("heap"), so that a figure says what it was taken with.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>

namespace bench_support {

inline constexpr int kHeapTrimThreshold = 1 << 30; // more than any benchmark here ever frees
inline constexpr int kHeapTopPad = 16 << 20;
inline constexpr int kHeapMmapThreshold = 32 << 20; // the largest the C library takes on 64 bits

// Fixes the heap's bounds; false when the C library refused one of them, and the figures would not be
// taken on the heap they claim.
inline bool fixHeapForTiming() {
    // Setting any bound also stops the C library from moving the trim and mapping thresholds itself.
    if (mallopt(M_TRIM_THRESHOLD, kHeapTrimThreshold) != 1 || mallopt(M_TOP_PAD, kHeapTopPad) != 1 ||
        mallopt(M_MMAP_THRESHOLD, kHeapMmapThreshold) != 1)
        return false;
    benchmark::AddCustomContext("heap",
                                "glibc mallopt: M_TRIM_THRESHOLD 1 GiB (never trimmed), M_TOP_PAD 16 MiB, "
                                "M_MMAP_THRESHOLD 32 MiB (fixed)");
    return true;
}

// What BENCHMARK_MAIN() does, on a heap fixed before the first benchmark runs.
inline int runBenchmarksOnFixedHeap(int argc, char** argv) {
    if (!fixHeapForTiming()) {
        std::fputs("the C library refused the heap's bounds: no figure would be taken on a fixed heap\n",
                   stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
