#pragma once

#include "platform/media/PixelBuffer.h"

#include <string>

namespace platform {
class Image;
}

namespace render_testing {

// How far a snapshot may stray from its reference: a channel may differ by `channelTolerance`
// (anti-aliasing, rounding), and at most `outlierFraction` of the pixels may differ by more.
struct SnapshotTolerance {
    int channelTolerance = 24;
    double outlierFraction = 0.002;
};

// Compares the image's pixels with tests/expected/render/<name>.png. With ROVANTA_UPDATE_EXPECTED=1
// it writes the reference instead. On a mismatch the test fails and the actual picture is written
// beside the temporary folder's rovanta-render-failures/<name>.png for a look.
void expectSnapshotMatches(const platform::Image& image, const std::string& name,
                           SnapshotTolerance tolerance = {});

// The number of pixels whose channels differ from `b` by more than `channelTolerance`, or -1 when
// the sizes differ.
long countDifferingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b,
                          int channelTolerance);

} // namespace render_testing
