// The camera scanner as the customer sees it in both usage types and both languages, drawn with the
// real fonts: a fixed camera picture, the code in it read and framed, the instruction label.
#include "platform/media/CameraFeed.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/ViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/platform/CodeFixtures.h"
#include "tests/render/ScreenSnapshotFixture.h"
#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <string>

namespace barcode_scanner_snapshot_test {
namespace {

const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"APPLICATION_UI_CANCEL", {"Cancel", "انصراف"}},
    {"APPLICATION_UI_FLASH", {"Flash", "فلاش"}},
};

struct Picture {
    const char* reference;
    int language;
    int usageType;
    const char* fixture;
    int fixtureScale;
};

// A portrait camera picture of a grey desk with the code printed on white in the middle.
platform::PixelBuffer cameraPicture(const Picture& picture) {
    const auto code = platform::scaledByWholeFactor(codeFixturePixels(picture.fixture), picture.fixtureScale);
    platform::PixelBuffer scene(480, 640);
    std::fill(scene.pixels.begin(), scene.pixels.end(), 0xff9a9a9au);
    const int left = (scene.width - code.width) / 2, top = (scene.height - code.height) / 2;
    for (int y = 0; y < code.height; ++y) {
        for (int x = 0; x < code.width; ++x)
            scene.pixels[static_cast<std::size_t>(top + y) * scene.width +
                         static_cast<std::size_t>(left + x)] = code.at(x, y);
    }
    return scene;
}

class BarcodeScannerSnapshotTest : public render_testing::ScreenSnapshotFixture<Picture> {
protected:
    BarcodeScannerSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}
};

// Without a delegate the code read stays framed on the stopped picture.
TEST_P(BarcodeScannerSnapshotTest, CodeRead) {
    platform::CameraFeed::shared().showPixels(cameraPicture(GetParam()));
    auto opener = platform::ViewController::make();
    driver.showScreen(opener);
    auto scanner = BKPresentBarcodeScanner(*opener, GetParam().usageType, {});
    driver.advance(1);
    ASSERT_GT(scanner->highlightView()->frame().width(), 0) << "the code was not read";
    expectScreenMatches("barcode_scanner");
}

INSTANTIATE_TEST_SUITE_P(UsageTypesInPersianAndEnglish, BarcodeScannerSnapshotTest,
                         ::testing::Values(Picture{"bill_fa", 0, kBKBarcodeUsageBill, "ean-13.png", 1},
                                           Picture{"bill_en", 1, kBKBarcodeUsageBill, "ean-13.png", 1},
                                           Picture{"qr_fa", 0, kBKBarcodeUsageQRCode, "qr.png", 4},
                                           Picture{"qr_en", 1, kBKBarcodeUsageQRCode, "qr.png", 4}),
                         render_testing::NamedByReference());

} // namespace
} // namespace barcode_scanner_snapshot_test
