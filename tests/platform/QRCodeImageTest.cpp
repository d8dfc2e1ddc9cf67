#include "platform/media/QRCodeImage.h"
#include "platform/media/Image.h"
#include "testing/QRCodeReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qr_code_image_test {
namespace {

using namespace platform;
using testing_support::readQRCode;

// The side of the code in modules, without the quiet zone.
int modulesOf(const PixelBuffer& pixels) {
    return pixels.width - 2 * kQRCodeQuietZoneModules;
}

TEST(QRCodeImage, ReadsBackToTheLatin1BytesOfTheText) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"1234567890123456", "1234567890123456"},
        {"ATM ticket 0912 345 6789 code 84421963", "ATM ticket 0912 345 6789 code 84421963"},
        {"caf\xC3\xA9 \xC3\x97 \xC2\xA3", "caf\xE9 \xD7 \xA3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto image = qrCodeImage(c.text, 3);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->pixels(), nullptr);
        EXPECT_EQ(readQRCode(*image->pixels()), c.bytes);
    }
}

TEST(QRCodeImage, SmallestVersionAtLevelMWithAQuietZone) {
    // Byte mode at level M: version 1 holds 14 bytes, 2 holds 26, 3 holds 42, 4 holds 62,
    // 5 holds 84, 6 holds 106 (a version adds four modules a side to 17 + 4).
    struct Case {
        std::size_t length;
        int modules;
    };
    const Case cases[] = {{1, 21},  {14, 21}, {15, 25}, {42, 29},  {43, 33},  {49, 33},  {50, 33}, {62, 33},
                          {63, 37}, {84, 37}, {85, 41}, {100, 41}, {101, 41}, {106, 41}, {107, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto pixels = qrCodePixels(std::string(c.length, 'x'));
        ASSERT_TRUE(pixels);
        EXPECT_EQ(modulesOf(*pixels), c.modules);
        EXPECT_EQ(pixels->height, pixels->width);
        // The quiet zone is light all round: the first row and column, and the last.
        for (int i = 0; i < pixels->width; ++i) {
            EXPECT_EQ(pixels->at(i, 0), 0xFFFFFFFFu);
            EXPECT_EQ(pixels->at(0, i), 0xFFFFFFFFu);
            EXPECT_EQ(pixels->at(i, pixels->height - 1), 0xFFFFFFFFu);
        }
        // The finder pattern's corner module is the first dark one.
        EXPECT_EQ(pixels->at(kQRCodeQuietZoneModules, kQRCodeQuietZoneModules), 0xFF000000u);
        EXPECT_EQ(pixels->at(kQRCodeQuietZoneModules - 1, kQRCodeQuietZoneModules), 0xFFFFFFFFu);
    }
}

TEST(QRCodeImage, ScalesByTheWholeFactorWithHardEdges) {
    auto modules = qrCodePixels("0912 345 6789");
    ASSERT_TRUE(modules);
    for (int factor : {1, 2, 5}) {
        SCOPED_TRACE(factor);
        auto image = qrCodeImage("0912 345 6789", factor);
        ASSERT_NE(image, nullptr);
        const PixelBuffer& scaled = *image->pixels();
        EXPECT_EQ(scaled.width, modules->width * factor);
        EXPECT_EQ(scaled.height, modules->height * factor);
        EXPECT_EQ(image->size().width, scaled.width);
        EXPECT_EQ(image->scale(), 1.0);
        // Every pixel is its module's colour: nothing blended at the edges.
        for (int y = 0; y < scaled.height; ++y)
            for (int x = 0; x < scaled.width; ++x)
                ASSERT_EQ(scaled.at(x, y), modules->at(x / factor, y / factor)) << x << "," << y;
    }
    // A factor whose image could not be held gives none rather than an overflowing size.
    EXPECT_EQ(qrCodeImage("0912 345 6789", 1 << 30), nullptr);
    EXPECT_TRUE(scaledByWholeFactor(*modules, 16384 / modules->width + 1).isEmpty());
}

TEST(QRCodeImage, TextWithoutALatin1FormGivesNone) {
    for (std::string text : {std::string("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"),
                             std::string("price 5\xE2\x82\xAC"), std::string("bad \xC3")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(qrCodePixels(text));
        EXPECT_EQ(qrCodeImage(text, 4), nullptr);
    }
}

} // namespace
} // namespace qr_code_image_test
