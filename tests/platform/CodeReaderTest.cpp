/*
 * Tests the CodeReader, which decodes a GreyFrame into MetadataObjects, each with a type, an
 * optional text and bounds in frame pixels. The tests cover each readable symbology, the fixed
 * list returned by readableMetadataObjectTypes, several codes in one frame, and frames that cannot
 * be read. The last test checks greyFrameOf, which turns ARGB pixels into luma over a white
 * background, and previewPixelsOf, which turns luma back into opaque grey pixels. Frames come from
 * the fixture images; sideBySide joins two of them into one frame.
 */
#include "platform/media/CodeReader.h"
#include "tests/platform/CodeFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace code_reader_test {
namespace {

using namespace platform;

// The frame with `other` pasted to the right of `first`, on white, tops aligned.
GreyFrame sideBySide(const GreyFrame& first, const GreyFrame& other) {
    // The width is the sum of both widths and the height the larger of the two. The frame starts
    // all white, so the shorter picture leaves white below it.
    GreyFrame frame;
    frame.width = first.width + other.width;
    frame.height = std::max(first.height, other.height);
    frame.luma.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height), 255);
    // Copies `part` row by row with its left edge at column `left`. The caller must make sure it
    // fits: the frame's row stride is its full width.
    const auto paste = [&frame](const GreyFrame& part, int left) {
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                frame.luma[static_cast<std::size_t>(y * frame.width + left + x)] =
                    part.luma[static_cast<std::size_t>(y * part.width + x)];
    };
    paste(first, 0);
    // The second picture starts at column first.width, just right of the first.
    paste(other, first.width);
    return frame;
}

// Edges may coincide, so bounds that touch the outer rectangle still count as contained.
bool contains(Rect outer, Rect inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

TEST(CodeReader, ReadsTheTypeAndTextOfEachSupportedSymbology) {
    struct Case {
        const char* fixture;
        MetadataObjectType type;
        const char* text;
    };
    const Case cases[] = {
        {"upc-e.png", MetadataObjectType::UPCE, "01234565"},
        {"code-39.png", MetadataObjectType::Code39, "ROVANTA-39"},
        // Not told apart from plain Code 39: the mod 43 check character ends the text.
        {"code-39-mod-43.png", MetadataObjectType::Code39, "ROVANTA-43P"},
        {"ean-13.png", MetadataObjectType::EAN13, "5901234123457"},
        {"ean-8.png", MetadataObjectType::EAN8, "96385074"},
        {"code-93.png", MetadataObjectType::Code93, "ROVANTA93"},
        {"code-128.png", MetadataObjectType::Code128, "Rovanta 128"},
        {"qr.png", MetadataObjectType::QR, "Rovanta QR"},
        // Symbologies no screen asks for still come, as Other.
        {"interleaved-2-of-5.png", MetadataObjectType::Other, "12345678"},
    };
    CodeReader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const GreyFrame frame = codeFixtureFrame(c.fixture);
        const auto objects = reader.read(frame);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0].type, c.type);
        EXPECT_EQ(objects[0].stringValue, std::optional<std::string>(c.text));
        const Rect whole(0, 0, frame.width, frame.height);
        EXPECT_TRUE(contains(whole, objects[0].bounds));
        // The bounds must cover more than half the frame's width; each fixture's code spans most
        // of its picture.
        EXPECT_GT(objects[0].bounds.width(), frame.width / 2.0);
    }
}

TEST(CodeReader, ThisBuildReadsNeitherAztecNorPDF417) {
    const std::vector<MetadataObjectType> readable = {
        MetadataObjectType::UPCE,    MetadataObjectType::Code39, MetadataObjectType::Code39Mod43,
        MetadataObjectType::EAN13,   MetadataObjectType::EAN8,   MetadataObjectType::Code93,
        MetadataObjectType::Code128, MetadataObjectType::QR,
    };
    // Code39Mod43 is in the readable list, even though reading a mod 43 fixture reports plain
    // Code39.
    EXPECT_EQ(readableMetadataObjectTypes(), readable);
    CodeReader reader;
    for (const char* fixture : {"aztec.png", "pdf417.png"}) {
        SCOPED_TRACE(fixture);
        // Aztec and PDF417 fixtures give an empty result, not an Other object.
        EXPECT_TRUE(reader.read(codeFixtureFrame(fixture)).empty());
    }
}

TEST(CodeReader, ReportsEveryCodeOfAFrameWithItsOwnBounds) {
    const GreyFrame ean = codeFixtureFrame("ean-13.png");
    const GreyFrame qr = codeFixtureFrame("qr.png");
    CodeReader reader;
    const auto objects = reader.read(sideBySide(ean, qr));
    ASSERT_EQ(objects.size(), 2u);
    // The library's order, whatever it is, with each code's bounds around its own picture.
    for (const auto& object : objects) {
        SCOPED_TRACE(std::string(metadataObjectTypeName(object.type)));
        if (object.type == MetadataObjectType::EAN13)
            EXPECT_TRUE(contains(Rect(0, 0, ean.width, ean.height), object.bounds));
        else if (object.type == MetadataObjectType::QR)
            EXPECT_TRUE(contains(Rect(ean.width, 0, qr.width, qr.height), object.bounds));
        else
            ADD_FAILURE() << "unexpected type";
    }
    // The two objects differ in type, so one code was not reported twice.
    EXPECT_NE(objects[0].type, objects[1].type);
}

TEST(CodeReader, FindsNothingInFramesItCannotRead) {
    GreyFrame mismatched = codeFixtureFrame("qr.png");
    // The luma buffer is one byte shorter than width times height.
    mismatched.luma.pop_back();
    GreyFrame blank;
    blank.width = 64;
    blank.height = 48;
    blank.luma.assign(64 * 48, 255);
    CodeReader reader;
    // An empty frame, a frame whose size and buffer disagree, and a blank white frame all give an
    // empty list.
    for (const GreyFrame& frame : {GreyFrame(), mismatched, blank})
        EXPECT_TRUE(reader.read(frame).empty());
}

TEST(GreyFrame, TakesTheLuminanceOfEachPixelOverWhite) {
    struct Case {
        std::uint32_t argb;
        std::uint8_t luma;
    };
    // Pixels are composited over white before luma is taken. Zero alpha gives 255, and black at
    // alpha 0x80 gives 127.
    const Case cases[] = {
        {0xFF000000u, 0},   {0xFFFFFFFFu, 255}, {0x00000000u, 255}, // transparent shows the white below
        {0xFFFF0000u, 76},  {0xFF00FF00u, 149}, {0xFF0000FFu, 28},
        {0x80000000u, 127}, // half-transparent black
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argb);
        PixelBuffer pixels(1, 1);
        pixels.pixels[0] = c.argb;
        const GreyFrame frame = greyFrameOf(pixels);
        ASSERT_EQ(frame.luma.size(), 1u);
        EXPECT_EQ(frame.luma[0], c.luma);
        // The preview repeats the luma in R, G and B with full alpha. For example, luma 76 gives
        // 0xFF4C4C4C.
        EXPECT_EQ(previewPixelsOf(frame).pixels[0], 0xFF000000u | c.luma * 0x010101u);
    }
    // Empty input gives empty output in both directions.
    EXPECT_TRUE(greyFrameOf(PixelBuffer()).isEmpty());
    EXPECT_TRUE(previewPixelsOf(GreyFrame()).isEmpty());
}

} // namespace
} // namespace code_reader_test
