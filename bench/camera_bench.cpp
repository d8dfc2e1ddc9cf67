// The cost of one 640 x 480 camera frame: zbar looking for codes (a frame with a QR code and frames
// with nothing to find, the usual case while the user aims), the grey frame made from camera pixels
// and the preview pixels made from it. The reader's time grows with the grain of the picture: a lit
// scene has little, a dim one much, and every grain edge is a candidate bar. All of it has to fit in the 33
// ms between frames at 30 frames a second; the figures are reported, not checked.
#include "platform/media/CodeReader.h"
#include "platform/media/GreyFrame.h"
#include "platform/media/QRCodeImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace platform;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Mid-grey with a deterministic grain of `levels` grey levels (a power of two up to 256).
GreyFrame grainyFrame(std::uint32_t levels) {
    GreyFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.luma.resize(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t state = 12345;
    for (auto& luma : frame.luma) {
        state = state * 1664525u + 1013904223u;
        luma = static_cast<std::uint8_t>(128 - levels / 2 + (state >> 24) * levels / 256);
    }
    return frame;
}

constexpr std::uint32_t kLitGrain = 8;
constexpr std::uint32_t kDimGrain = 32;

// A lit frame with a QR code of a bill payload, 5 pixels a module, in the middle.
GreyFrame frameWithQRCode() {
    GreyFrame frame = grainyFrame(kLitGrain);
    const PixelBuffer code =
        scaledByWholeFactor(*qrCodePixels("eJwzNDI2MTE1sTAzMzA0MDQ2MjIxMjE0NjCxMDEwMzAy"), 5);
    const GreyFrame grey = greyFrameOf(code);
    const int left = (kWidth - grey.width) / 2, top = (kHeight - grey.height) / 2;
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x)
            frame.luma[static_cast<std::size_t>((top + y) * kWidth + left + x)] =
                grey.luma[static_cast<std::size_t>(y * grey.width + x)];
    return frame;
}

void BM_ReadLitFrameWithQRCode(benchmark::State& state) {
    const GreyFrame frame = frameWithQRCode();
    CodeReader reader;
    if (reader.read(frame).size() != 1)
        state.SkipWithError("the QR code was not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(frame));
}
BENCHMARK(BM_ReadLitFrameWithQRCode)->Unit(benchmark::kMillisecond);

void BM_ReadLitFrameWithoutCodes(benchmark::State& state) {
    const GreyFrame frame = grainyFrame(kLitGrain);
    CodeReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(frame));
}
BENCHMARK(BM_ReadLitFrameWithoutCodes)->Unit(benchmark::kMillisecond);

void BM_ReadDimFrameWithoutCodes(benchmark::State& state) {
    const GreyFrame frame = grainyFrame(kDimGrain);
    CodeReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(frame));
}
BENCHMARK(BM_ReadDimFrameWithoutCodes)->Unit(benchmark::kMillisecond);

void BM_GreyFrameFromCameraPixels(benchmark::State& state) {
    const PixelBuffer pixels = previewPixelsOf(frameWithQRCode());
    for (auto _ : state)
        benchmark::DoNotOptimize(greyFrameOf(pixels));
}
BENCHMARK(BM_GreyFrameFromCameraPixels)->Unit(benchmark::kMillisecond);

void BM_PreviewPixelsFromGreyFrame(benchmark::State& state) {
    const GreyFrame frame = frameWithQRCode();
    for (auto _ : state)
        benchmark::DoNotOptimize(previewPixelsOf(frame));
}
BENCHMARK(BM_PreviewPixelsFromGreyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
