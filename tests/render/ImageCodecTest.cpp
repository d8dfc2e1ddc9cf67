// PNG and JPEG files to and from pixels, and what bad files do (nothing).
#include "platform/media/Image.h"
#include "platform/render/ImageContext.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/PngCodec.h"
#include "platform/view/GraphicsContext.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_codec_test {
namespace {

using namespace platform;

// An opaque picture with a gradient and a sharp edge, so that lossy coding shows.
PixelBuffer samplePixels() {
    // The pixels are packed as alpha, red, green and blue bytes, row by row. Red is x * 4 (at most
    // 63 * 4 = 252) and green is y * 5 (at most 47 * 5 = 235), so neither spills into the next
    // byte. Blue jumps from 40 to 220 at column 32, which is the sharp edge.
    PixelBuffer pixels(64, 48);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t r = std::uint32_t(x * 4), g = std::uint32_t(y * 5), b = x < 32 ? 40u : 220u;
            pixels.pixels[std::size_t(y * pixels.width + x)] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    return pixels;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndItsAlpha) {
    PixelBuffer pixels = samplePixels();
    // The red of 0x40 stays below the alpha of 0x80, as premultiplied colour must. Pixel 1 is
    // fully transparent, so PNG has to bring back both kinds of alpha.
    pixels.pixels[0] = 0x80400000u; // half-transparent, premultiplied
    pixels.pixels[1] = 0;
    const auto decoded = decodePNG(encodePNG(pixels));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 64);
    EXPECT_EQ(decoded->height, 48);
    // No pixel may differ beyond a tolerance of 1 after the round trip.
    EXPECT_EQ(render_testing::countDifferingPixels(*decoded, pixels, 1), 0);
}

TEST(ImageCodecTest, JpegComesBackCloseAndSmallerAtLowerQuality) {
    const PixelBuffer pixels = samplePixels();
    // Quality runs from 1.0 for best down to 0.1 for rough, and the rough encoding must take fewer
    // bytes.
    const auto best = encodeJPEG(pixels, 1.0);
    const auto rough = encodeJPEG(pixels, 0.1);
    ASSERT_FALSE(best.empty());
    EXPECT_LT(rough.size(), best.size());
    // Only the best-quality bytes are decoded and compared. The bound of 2 * 48 below allows two
    // full columns of 48 rows to stray by more than 12.
    const auto decoded = decodeJPEG(best);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 64);
    // Colour is stored at half resolution: only the columns at the sharp edge stray further.
    EXPECT_LE(render_testing::countDifferingPixels(*decoded, pixels, 12), 2 * 48);
}

TEST(ImageCodecTest, BadDataDecodesToNothing) {
    const PixelBuffer pixels = samplePixels();
    const auto png = encodePNG(pixels);
    const auto jpeg = encodeJPEG(pixels, 0.8);
    // Four bad inputs are tried: half of a valid PNG, the first 20 bytes of a valid JPEG, five
    // bytes of text, and no bytes at all. Each one must give nothing from both decoders and from
    // imageWithData.
    const std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
    const std::vector<std::uint8_t> jpegHeaderOnly(jpeg.begin(), jpeg.begin() + 20);
    const std::vector<std::uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    for (const auto& bytes : {std::vector<std::uint8_t>{}, text, truncatedPng, jpegHeaderOnly}) {
        EXPECT_FALSE(decodePNG(bytes));
        EXPECT_FALSE(decodeJPEG(bytes));
        EXPECT_FALSE(imageWithData(bytes));
    }
    // An empty buffer encodes to no bytes in either format.
    EXPECT_TRUE(encodePNG(PixelBuffer()).empty());
    EXPECT_TRUE(encodeJPEG(PixelBuffer(), 1).empty());
}

TEST(ImageCodecTest, ImagesWrittenToFilesReadBackBySignatureNotName) {
    testing_support::TestEnvironment env;
    // The image is 20 by 10 points at scale 2, so 40 by 20 pixels. Only its left half is filled,
    // with opaque colour, and the right half stays transparent.
    const auto drawn = imageFromDrawing(Size{20, 10}, 2, [](GraphicsContext& c) {
        c.setFillColor(Color::rgba(0, 0.5, 1, 1));
        c.fillRect(Rect(0, 0, 10, 10));
    });
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), (Size{20, 10}));
    // The file names are swapped, so reading back succeeds only if readImageFile goes by the
    // bytes' signature.
    const auto pngPath = env.dataFolder() / "picture.jpg"; // a PNG under a misleading name
    const auto jpegPath = env.dataFolder() / "picture.png";
    ASSERT_TRUE(writeImageFile(imagePNGRepresentation(*drawn), pngPath));
    ASSERT_TRUE(writeImageFile(imageJPEGRepresentation(*drawn, 0.9), jpegPath));

    const auto png = readImageFile(pngPath);
    ASSERT_TRUE(png);
    // The PNG comes back with every pixel exactly as drawn.
    EXPECT_EQ(render_testing::countDifferingPixels(*png, *drawn->pixels(), 0), 0);
    const auto jpeg = readImageFile(jpegPath);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 40);
    // JPEG keeps no alpha, so the filled pixel at (5, 5) stays opaque. The unfilled pixel at (35,
    // 5) loses its colour bits to zero, which is black.
    EXPECT_EQ(jpeg->at(5, 5) >> 24, 0xFFu);
    EXPECT_EQ(jpeg->at(35, 5) & 0xFFFFFF, 0u); // transparent comes out black

    // A file image turns into pixels through its file.
    const Image fromFile("picture", pngPath, Size{20, 10}, 2);
    // Pixels of a file image are read from its file. When that file does not exist, the PNG
    // representation is empty.
    ASSERT_TRUE(pixelsOfImage(fromFile));
    EXPECT_FALSE(imagePNGRepresentation(fromFile).empty());
    EXPECT_TRUE(imagePNGRepresentation(Image("missing", env.dataFolder() / "none.png", Size{1, 1})).empty());
}

} // namespace
} // namespace image_codec_test
