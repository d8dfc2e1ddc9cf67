/*
 * Checks the blur-and-tint image effects at two levels. The kernel helpers (box size, box
 * convolution, banded processing and the fixed-point saturation matrix) are compared with
 * brute-force or whole-picture results. The public apply functions are driven through Image
 * objects built from in-memory pixel buffers. Pixels are 32-bit words with alpha in the top byte
 * and red, green and blue below it. The fixture pins the screen scale and captures log lines, so
 * tests can check output sizes and the error lines written when an input has no usable pixels.
 */
#include "platform/foundation/Log.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/services/DeviceProfile.h"
#include "testing/TestEnvironment.h"
#include "ui/UIImageImageEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace image_effects_test {
namespace {

using platform::Image;
using platform::PixelBuffer;

// Alpha sits in bits 24 to 31, as the channel helpers below assume, so both colours are fully
// opaque.
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Each helper shifts its channel down to the low byte and masks it, giving a value from 0 to 255.
int red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
int green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
int blue(std::uint32_t p) {
    return static_cast<int>(p & 0xFF);
}

// Wraps a buffer in an Image named "test" at scale 1.0, so its size in points equals its pixel
// size; that name appears in log lines and in the result's name.
std::shared_ptr<Image> imageOf(PixelBuffer buffer) {
    return std::make_shared<Image>("test", std::make_shared<const PixelBuffer>(std::move(buffer)), 1.0);
}

// Pixels at one a point, so buffers in and out have the same size.
class ImageEffectsTest : public ::testing::Test {
protected:
    // Runs after env is built, since members are initialised before the constructor body; the
    // scale of 1.0 is what keeps input and output buffers the same size.
    ImageEffectsTest() {
        auto profile = platform::DeviceProfile::phone();
        profile.screenScale = 1.0;
        platform::DeviceProfile::setCurrent(profile);
        // The sink captures this fixture, so the destructor must clear it before logged is
        // destroyed.
        platform::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    ~ImageEffectsTest() override { platform::setLogSink({}); }

    testing_support::TestEnvironment env;
    std::vector<std::string> logged;
};

// An even truncated size is raised by one so the box has a centre pixel; radius and scale act
// together, so 1.5 gives 7 at scale 2 but only 3 at scale 1.
TEST(ImageEffectsKernel, BoxSizeFollowsRadiusTimesScaleAndIsAlwaysOdd) {
    struct Case {
        double radius, scale;
        int box;
    };
    const Case cases[] = {
        {1.5, 2, 7},  // 3 * 1.88 + 0.5 = 6.14 -> 6, raised to 7
        {1.5, 1, 3},  // 3.32 -> 3
        {30, 2, 113}, // 113.3 -> 113
        {20, 2, 75},  // 75.7 -> 75
        {10, 2, 39},  // 38.1 -> 38, raised to 39
        {0.1, 1, 1},  // 0.69 -> 0, raised to 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(image_effects::boxKernelSize(c.radius, c.scale), c.box) << c.radius << " at " << c.scale;
}

// Noise with every channel at most its alpha, as premultiplied pixels are.
PixelBuffer noise(int width, int height, std::uint32_t seed) {
    // A linear congruential step per pixel makes the picture repeatable from its seed; the top
    // byte becomes alpha, and the three lower bytes, scaled by alpha / 255 and floored, become the
    // colour channels.
    PixelBuffer picture(width, height);
    for (auto& pixel : picture.pixels) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t alpha = seed >> 24;
        pixel = (alpha << 24) | ((((seed >> 16) & 0xFF) * alpha / 255) << 16) |
                ((((seed >> 8) & 0xFF) * alpha / 255) << 8) | ((seed & 0xFF) * alpha / 255);
    }
    return picture;
}

// Each channel of each pixel becomes the rounded mean of the box around it, the edge pixels
// repeated outwards, for pictures narrower or shorter than the box too.
TEST(ImageEffectsKernel, BoxConvolutionIsTheMeanOfTheBoxWithTheEdgesRepeated) {
    struct Case {
        int width, height, box;
    };
    const Case cases[] = {{9, 7, 3}, {1, 12, 5}, {12, 1, 5}, {2, 3, 7}, {31, 17, 7}, {5, 40, 9}};
    for (const auto& c : cases) {
        // Seeding by box size gives each case different noise.
        const PixelBuffer picture = noise(c.width, c.height, 99u + static_cast<std::uint32_t>(c.box));
        PixelBuffer blurred = picture;
        image_effects::boxConvolve(blurred, c.box);
        // For an odd box, dy and dx run from -half to +half, so the box is centred on the pixel.
        const int half = c.box / 2;
        const std::uint32_t area = static_cast<std::uint32_t>(c.box * c.box);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                std::uint32_t expected = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    std::uint32_t sum = 0;
                    for (int dy = -half; dy < c.box - half; ++dy)
                        for (int dx = -half; dx < c.box - half; ++dx) {
                            // Clamping repeats the edge pixels; in the 2x3 picture with box 7,
                            // every sample lands on one of six pixels, each counted many times.
                            const std::uint32_t p = picture.at(std::clamp(x + dx, 0, c.width - 1),
                                                               std::clamp(y + dy, 0, c.height - 1));
                            sum += (p >> (8 * channel)) & 0xFF;
                        }
                    // Adding half the area rounds to the nearest value: with box 3, a sum of 104
                    // gives (104 + 4) / 9 = 12, while a sum of 103 gives 11.
                    expected |= ((sum + area / 2) / area) << (8 * channel);
                }
                ASSERT_EQ(blurred.at(x, y), expected)
                    << c.width << "x" << c.height << " box " << c.box << " at " << x << "," << y;
            }
    }
}

// The effects work a band of rows at a time; with the rows that three passes reach around each
// band, the result is the whole picture's to the bit, for a box that reaches past the band above
// (a wide blur at the screen's scale) as for a narrow one, and the bands come in order.
TEST(ImageEffectsKernel, BandsGiveTheWholePicturesResult) {
    // The 11 extra rows leave a last band shorter than kEffectBandRows, so a partial band is
    // covered too.
    const PixelBuffer picture = noise(37, 5 * image_effects::kEffectBandRows + 11, 12345);
    const auto matrix = image_effects::saturationMatrix(1.8);
    // Box 1 has half 0 and needs no margin rows; box 113 reaches 56 rows per pass, 168 over the
    // three passes.
    for (int box : {1, 7, 113}) {
        PixelBuffer whole = picture;
        for (int pass = 0; pass < 3; ++pass)
            image_effects::boxConvolve(whole, box);
        image_effects::applySaturationMatrix(whole, matrix);

        PixelBuffer banded(picture.width, picture.height);
        int nextRow = 0;
        image_effects::forEachEffectBand(
            picture, box,
            [&](PixelBuffer& band) {
                // Three passes each reach box / 2 rows up and down, so a band holds at most its
                // own rows plus 3 × 2 × (box / 2) margin rows; for box 7 that margin is 18.
                EXPECT_LE(band.height, image_effects::kEffectBandRows + 6 * (box / 2));
                for (int pass = 0; pass < 3; ++pass)
                    image_effects::boxConvolve(band, box);
                image_effects::applySaturationMatrix(band, matrix);
            },
            [&](int firstRow, const PixelBuffer& rows) {
                // Bands must arrive in order and touch, each starting where the previous one
                // ended.
                EXPECT_EQ(firstRow, nextRow);
                nextRow += rows.height;
                std::copy(rows.pixels.begin(), rows.pixels.end(),
                          banded.pixels.begin() + static_cast<std::ptrdiff_t>(firstRow) * picture.width);
            });

        // Together with the order check, this shows that the bands cover every row exactly once.
        EXPECT_EQ(nextRow, picture.height) << box;
        EXPECT_TRUE(banded.pixels == whole.pixels) << "box " << box;
    }
}

TEST(ImageEffectsKernel, SaturationMatrixIsScaledAndRounded) {
    // Entries are scaled by 256, so the identity has 256 on its diagonal.
    const auto identity = image_effects::saturationMatrix(1.0);
    const std::array<std::int16_t, 16> expectedIdentity{256, 0, 0,   0, 0, 256, 0, 0,
                                                        0,   0, 256, 0, 0, 0,   0, 256};
    // 0.2126 + 0.7873 rounds back to 256 once scaled.
    EXPECT_EQ(identity, expectedIdentity);
    // At saturation 0, each group of four repeats one weight three times, and the weights 18, 183
    // and 54 sum to 255; the grey test below shows the outcome.
    const auto grey = image_effects::saturationMatrix(0.0);
    const std::array<std::int16_t, 16> expectedGrey{18, 18, 18, 0, 183, 183, 183, 0,
                                                    54, 54, 54, 0, 0,   0,   0,   256};
    EXPECT_EQ(grey, expectedGrey);
}

TEST_F(ImageEffectsTest, BlurOfOneBrightPixelSpreadsSymmetricallyAndKeepsItsMiddleBrightest) {
    PixelBuffer buffer(15, 15);
    std::fill(buffer.pixels.begin(), buffer.pixels.end(), kOpaqueBlack);
    buffer.pixels[7 * 15 + 7] = kOpaqueWhite;
    // Radius 1.5 at scale 1 gives a box of 3, as in the kernel table; with no tint and saturation
    // 1.0, only the blur acts.
    auto result = applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(*imageOf(buffer), 1.5, nullptr,
                                                                             1.0, nullptr);
    ASSERT_TRUE(result && result->pixels());
    const PixelBuffer& out = *result->pixels();
    ASSERT_EQ(out.width, 15);
    ASSERT_EQ(out.height, 15);
    const int middle = red(out.at(7, 7));
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    // Each pixel is compared with its mirror across the vertical middle, the horizontal middle and
    // the diagonal; a box blur of a centred dot must agree with all three.
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx) {
            const auto p = out.at(7 + dx, 7 + dy);
            EXPECT_EQ(p, out.at(7 - dx, 7 + dy)) << dx << "," << dy;
            EXPECT_EQ(p, out.at(7 + dx, 7 - dy)) << dx << "," << dy;
            EXPECT_EQ(p, out.at(7 + dy, 7 + dx)) << dx << "," << dy;
            EXPECT_LE(red(p), middle);
            EXPECT_EQ(p >> 24, 0xFFu); // stays opaque
        }
    EXPECT_GT(red(out.at(8, 7)), 0);
    // Three passes of a 3-wide box reach three pixels out, no further.
    EXPECT_GT(red(out.at(10, 7)), 0);
    EXPECT_EQ(red(out.at(11, 7)), 0);
}

TEST_F(ImageEffectsTest, SaturationZeroTurnsColoursGrey) {
    PixelBuffer buffer(3, 1);
    buffer.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF3080C0u};
    // The matrix is applied straight to the buffer, with no blur.
    image_effects::applySaturationMatrix(buffer, image_effects::saturationMatrix(0.0));
    for (auto p : buffer.pixels) {
        EXPECT_EQ(red(p), green(p));
        EXPECT_EQ(green(p), blue(p));
    }
    // The expected values match 255 × weight / 256 rounded: 255 × 54 / 256 = 53.8 gives 54, and
    // 255 × 183 / 256 = 182.3 gives 182.
    EXPECT_EQ(red(buffer.pixels[0]), 54);  // red weighs 0.2126
    EXPECT_EQ(red(buffer.pixels[1]), 182); // green weighs 183 / 256
}

TEST_F(ImageEffectsTest, NoBlurAndNoSaturationGivesTheSourceUnderTheTint) {
    PixelBuffer buffer(2, 2);
    std::fill(buffer.pixels.begin(), buffer.pixels.end(), kOpaqueBlack);
    auto source = imageOf(buffer);
    // Radius 0 and saturation 1.0 leave the pixels untouched, so the result equals the source bit
    // for bit.
    auto plain =
        applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(*source, 0, nullptr, 1.0, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pixels()->pixels, buffer.pixels);
    auto tinted = applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(
        *source, 0, platform::Color::withWhite(1.0, 0.5), 1.0, nullptr);
    ASSERT_TRUE(tinted);
    for (auto p : tinted->pixels()->pixels)
        EXPECT_EQ(p, 0xFF808080u);
}

TEST_F(ImageEffectsTest, ImagesWithoutSizeOrPixelsGiveNothingAndALogLine) {
    // A zero width fails the size check, and the logged size reads 0 x 0 even though the height is
    // 10.
    EXPECT_FALSE(applyLightEffect(*imageOf(PixelBuffer(0, 10))));
    // Built from a file path, this image has no pixel buffer, so it fails both as a source and as
    // a mask.
    Image fromFile("file.png", "/nonexistent/file.png", platform::Size{4, 4});
    EXPECT_FALSE(applyDarkEffect(fromFile));
    auto good = imageOf(PixelBuffer(4, 4));
    // The source here is good, so the only failure and log line come from the mask.
    EXPECT_FALSE(
        applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(*good, 2, nullptr, 1.0, &fromFile));
    // Each failed call writes exactly one line, in call order.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "*** error: invalid size: (0.00 x 0.00). Both dimensions must be >= 1: test");
    EXPECT_EQ(logged[1], "*** error: image must be backed by a CGImage: file.png");
    EXPECT_EQ(logged[2], "*** error: maskImage must be backed by a CGImage: file.png");
}

TEST_F(ImageEffectsTest, OutputHasTheScreenScale) {
    auto profile = platform::DeviceProfile::current();
    profile.screenScale = 2.0;
    // The profile changes after the fixture's constructor, so the output uses scale 2 while the
    // source stays at scale 1.
    platform::DeviceProfile::setCurrent(profile);
    PixelBuffer buffer(3, 2);
    auto result = applyExtraLightEffect(*imageOf(buffer));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->scale(), 2.0);
    // A source of 3 × 2 points at scale 2 gives a 6 × 4 pixel buffer, while the size in points
    // keeps the source's width of 3.
    EXPECT_EQ(result->size().width, 3);
    EXPECT_EQ(result->pixels()->width, 6);
    EXPECT_EQ(result->pixels()->height, 4);
}

TEST_F(ImageEffectsTest, ImageHandedOverGivesTheSameResultAndIsNotKept) {
    auto profile = platform::DeviceProfile::current();
    profile.screenScale = 2.0;
    platform::DeviceProfile::setCurrent(profile);
    PixelBuffer buffer(9, 7);
    for (std::size_t i = 0; i < buffer.pixels.size(); ++i)
        buffer.pixels[i] = i % 3 ? kOpaqueBlack : kOpaqueWhite;
    const auto tint = platform::Color::withWhite(1.0, 0.3);
    // The reference result comes from the overload taking an Image reference; the second call
    // hands over the only shared_ptr.
    const auto kept =
        applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(*imageOf(buffer), 1.5, tint, 1.8, nullptr);
    std::shared_ptr<const Image> handed = imageOf(buffer);
    const std::weak_ptr<const Image> source = handed;
    const auto result = applyBlurWithRadiusTintColorSaturationDeltaFactorMaskImage(std::move(handed), 1.5,
                                                                                   tint, 1.8, nullptr);
    // The weak pointer expiring shows that, once the call returns, nothing holds the handed-over
    // image, the result included.
    EXPECT_TRUE(source.expired());
    ASSERT_TRUE(kept && result);
    // Same pixels and same name as the reference, so handing the image over changes only
    // ownership.
    EXPECT_EQ(result->pixels()->pixels, kept->pixels()->pixels);
    EXPECT_EQ(result->name(), "test");
}

} // namespace
} // namespace image_effects_test
