// The committed images and the lock sound that the screens ask for by name: each is there, reads
// with the platform's own loaders, and has the size its screens expect.
#include "platform/foundation/Bundle.h"
#include "platform/media/AiffFormat.h"
#include "platform/media/Image.h"
#include "platform/render/ImageLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace resource_images_test {
namespace {

struct DrawnImage {
    const char* name;
    int pixelWidth;
    int pixelHeight;
};

// Pixel sides: tiles and round buttons as the main menu's tiles (70 points at two pixels a point);
// list-row icons 30 points, brand images 120 and the operators' marks 50, all at two pixels a point;
// the barcode button's icon at one pixel a point, since the button shows it at its own size; the
// agreement box 24 points at two pixels a point.
constexpr int kTile = 140, kRowIcon = 60, kBrand = 240, kOperator = 100, kCheckBox = 48;
constexpr DrawnImage kDrawnImages[] = {
    {"accountlist.png", kTile, kTile},
    {"accountremain.png", kTile, kTile},
    {"bill.png", kTile, kTile},
    {"billpayment.png", kTile, kTile},
    {"calculator.png", kTile, kTile},
    {"cardrelation.png", kTile, kTile},
    {"cardremain.png", kTile, kTile},
    {"cardstatement.png", kTile, kTile},
    {"chequeTransmission.png", kTile, kTile},
    {"chequeamount.png", kTile, kTile},
    {"chequedate.png", kTile, kTile},
    {"chequeinquiry.png", kTile, kTile},
    {"exchange.png", kTile, kTile},
    {"facilities.png", kTile, kTile},
    {"getpasscode.png", kTile, kTile},
    {"lastcharge.png", kTile, kTile},
    {"lastmessage.png", kTile, kTile},
    {"mappin.png", kTile, kTile},
    {"missingcard.png", kTile, kTile},
    {"newsim.png", kTile, kTile},
    {"passcodewhite.png", kTile, kTile},
    {"qrcode.png", kTile, kTile},
    {"save.png", kTile, kTile},
    {"search.png", kTile, kTile},
    {"share.png", kTile, kTile},
    {"simcharge.png", kTile, kTile},
    {"sms.png", kTile, kTile},
    {"transfer.png", kTile, kTile},
    {"version.png", kTile, kTile},
    {"accountlistSmallIcon.png", kRowIcon, kRowIcon},
    {"defaultsetting.png", kRowIcon, kRowIcon},
    {"deleteaccount.png", kRowIcon, kRowIcon},
    {"deletemessage.png", kRowIcon, kRowIcon},
    {"language.png", kRowIcon, kRowIcon},
    {"passcode.png", kRowIcon, kRowIcon},
    {"roundplus.png", kRowIcon, kRowIcon},
    {"604555.png", kRowIcon, kRowIcon},
    {"silent.png", kRowIcon, kRowIcon},
    {"barcode.png", 30, 20},
    {"checkbox.png", kCheckBox, kCheckBox},
    {"unchecked-checkbox.png", kCheckBox, kCheckBox},
    {"rovanta.png", kBrand, kBrand},
    {"quorbel.png", kBrand, kBrand},
    {"mci.png", kOperator, kOperator},
    {"talia.png", kOperator, kOperator},
    {"irancell.png", kOperator, kOperator},
    {"rightel.png", kOperator, kOperator},
};

bool hasInk(const platform::PixelBuffer& pixels) {
    for (const std::uint32_t pixel : pixels.pixels) {
        if ((pixel >> 24) >= 0x80)
            return true;
    }
    return false;
}

TEST(ResourceImagesTest, EveryDrawnImageLoadsAtItsSizeAndShowsSomething) {
    const auto tile = platform::Image::named("accountservice.png");
    ASSERT_TRUE(tile);
    for (const auto& expected : kDrawnImages) {
        SCOPED_TRACE(expected.name);
        const auto image = platform::Image::named(expected.name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size().width, expected.pixelWidth);
        EXPECT_EQ(image->size().height, expected.pixelHeight);
        const auto pixels = platform::readImageFile(image->path());
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, expected.pixelWidth);
        EXPECT_EQ(pixels->height, expected.pixelHeight);
        EXPECT_TRUE(hasInk(*pixels));
    }
    // The main menu's own tiles, drawn earlier, share that size.
    EXPECT_EQ(tile->size().width, kTile);
    EXPECT_EQ(tile->size().height, kTile);
}

// The length in seconds of a run of MPEG-1 Layer III frames that fills `bytes` from `start` to the
// end exactly; nothing when a header is not such a frame's or the last frame is cut short.
std::optional<double> mpeg1Layer3Seconds(const std::vector<unsigned char>& bytes, std::size_t start) {
    static constexpr std::array<int, 15> kKilobits = {0,   32,  40,  48,  56,  64,  80, 96,
                                                      112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 3> kRates = {44100, 48000, 32000};
    std::size_t at = start;
    int frames = 0;
    int rate = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 4 || bytes[at] != 0xFF || (bytes[at + 1] & 0xFE) != 0xFA)
            return std::nullopt;
        const int bitrateIndex = bytes[at + 2] >> 4;
        const int rateIndex = (bytes[at + 2] >> 2) & 0x03;
        if (bitrateIndex == 0 || bitrateIndex >= int(kKilobits.size()) || rateIndex >= int(kRates.size()))
            return std::nullopt;
        rate = kRates[std::size_t(rateIndex)];
        const std::size_t length = std::size_t(144 * kKilobits[std::size_t(bitrateIndex)] * 1000 / rate) +
                                   std::size_t((bytes[at + 2] >> 1) & 0x01);
        if (length > bytes.size() - at)
            return std::nullopt;
        at += length;
        ++frames;
    }
    if (frames == 0)
        return std::nullopt;
    return frames * 1152.0 / rate;
}

TEST(ResourceImagesTest, LockSoundIsAShortMp3) {
    const auto path = platform::Bundle::main().pathForResource("lock", "mp3");
    ASSERT_TRUE(path);
    std::ifstream in(*path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 10u);
    // An ID3v2 tag may lead; its size is stored in four bytes of seven bits each.
    std::size_t firstFrame = 0;
    if (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3')
        firstFrame = 10 + (std::size_t(bytes[6]) << 21 | std::size_t(bytes[7]) << 14 |
                           std::size_t(bytes[8]) << 7 | std::size_t(bytes[9]));
    else
        EXPECT_TRUE(bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0) << "no frame sync at the start";
    const auto seconds = mpeg1Layer3Seconds(bytes, firstFrame);
    ASSERT_TRUE(seconds);
    EXPECT_GT(*seconds, 0.2);
    EXPECT_LT(*seconds, 0.5);
}

TEST(ResourceImagesTest, UpdateSoundIsAShortAiff) {
    const auto path = platform::Bundle::main().pathForResource("Hero", "aiff");
    ASSERT_TRUE(path);
    const auto format = platform::readAiffFormat(*path);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->sampleSize, 16);
    const double seconds = std::chrono::duration<double>(format->length()).count();
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 2.0);
}

} // namespace
} // namespace resource_images_test
