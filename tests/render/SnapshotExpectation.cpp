/*
 * Checks a rendered image against a PNG reference under tests/expected/render. When
 * ROVANTA_UPDATE_EXPECTED is "1", it writes the image as the new reference instead.
 * countDifferingPixels counts the pixels in which any 8-bit channel differs by more than the
 * tolerance. expectSnapshotMatches fails on a size mismatch or on more differing pixels than
 * outlierFraction of the pixel count allows. Whenever it fails, this run's picture is written to a
 * temporary folder that the message names.
 */
#include "tests/render/SnapshotExpectation.h"

#include "platform/media/Image.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/ImageLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace render_testing {

namespace snapshot_expectation {
namespace {

std::filesystem::path expectedFolder() {
    // The resources folder lies at the top of the source tree, beside tests/ (__FILE__ would be
    // relative when a compiler cache rewrites paths).
    return std::filesystem::path(ROVANTA_RESOURCES_DIR).parent_path() / "tests" / "expected" / "render";
}

// Only exactly "1" turns updating on; an unset variable, "0" or "true" compare against the
// reference.
bool updating() {
    const char* update = std::getenv("ROVANTA_UPDATE_EXPECTED");
    return update && std::string(update) == "1";
}

} // namespace
} // namespace snapshot_expectation

long countDifferingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b,
                          int channelTolerance) {
    // -1 marks a size mismatch, which the caller reports as "another size" rather than as a count.
    if (a.width != b.width || a.height != b.height)
        return -1;
    long differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // A 32-bit pixel is read as four 8-bit channels at shifts 0, 8, 16 and 24. For example,
        // 0xFF102030 against 0xFF102036 with tolerance 4 differs by 6 in the low channel, so the
        // pixel counts once. The break keeps a pixel from counting again for a second channel.
        for (int shift = 0; shift < 32; shift += 8) {
            const int ca = int((a.pixels[i] >> shift) & 0xFF), cb = int((b.pixels[i] >> shift) & 0xFF);
            if (std::abs(ca - cb) > channelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

void expectSnapshotMatches(const platform::Image& image, const std::string& name,
                           SnapshotTolerance tolerance) {
    const auto actual = platform::pixelsOfImage(image);
    ASSERT_TRUE(actual) << "snapshot " << name << " has no pixels";
    const auto path = snapshot_expectation::expectedFolder() / (name + ".png");
    // Updating returns before any comparison, so such a run never fails on a difference.
    if (snapshot_expectation::updating()) {
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(platform::writeImageFile(platform::imagePNGRepresentation(image), path)) << path;
        return;
    }
    const auto expected = platform::readImageFile(path);
    const auto failure = std::filesystem::temp_directory_path() / "rovanta-render-failures" / (name + ".png");
    const auto keepActual = [&] {
        std::filesystem::create_directories(failure.parent_path());
        platform::writeImageFile(platform::imagePNGRepresentation(image), failure);
    };
    if (!expected) {
        keepActual();
        ADD_FAILURE() << "no reference picture " << path
                      << "; run the test with ROVANTA_UPDATE_EXPECTED=1 to make it"
                      << " (this run's picture: " << failure << ")";
        return;
    }
    const long differing = countDifferingPixels(*actual, *expected, tolerance.channelTolerance);
    // Truncated toward zero: a fraction of 0.001 over 640 by 1136 pixels (726,  pixels... 727,040)
    // allows 727 differing pixels.
    const long allowed = static_cast<long>(tolerance.outlierFraction * double(actual->pixels.size()));
    if (differing < 0 || differing > allowed) {
        keepActual();
        ADD_FAILURE() << "snapshot " << name << " differs from " << path << ": "
                      << (differing < 0 ? std::string("another size")
                                        : std::to_string(differing) + " pixels (allowed " +
                                              std::to_string(allowed) + ")")
                      << "; this run's picture: " << failure
                      << " (ROVANTA_UPDATE_EXPECTED=1 rewrites the reference when the change is meant)";
    }
}

} // namespace render_testing
