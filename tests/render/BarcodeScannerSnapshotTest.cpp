// The camera scanner as the customer sees it in both usage types and both languages, drawn with the
// real fonts: a fixed camera picture, the code in it read and framed, the instruction label.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/media/CameraFeed.h"
#include "platform/media/QRCodeImage.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/platform/CodeFixtures.h"
#include "tests/render/SnapshotExpectation.h"
#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <string>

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

class BarcodeScannerSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    BarcodeScannerSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    ~BarcodeScannerSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

// Without a delegate the code read stays framed on the stopped picture.
TEST_P(BarcodeScannerSnapshotTest, CodeRead) {
    platform::CameraFeed::shared().showPixels(cameraPicture(GetParam()));
    auto opener = platform::ViewController::make();
    driver.showScreen(opener);
    auto scanner = BKPresentBarcodeScanner(*opener, GetParam().usageType, {});
    driver.advance(1);
    ASSERT_GT(scanner->highlightView()->frame().width(), 0) << "the code was not read";
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture, std::string("barcode_scanner_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(UsageTypesInPersianAndEnglish, BarcodeScannerSnapshotTest,
                         ::testing::Values(Picture{"bill_fa", 0, kBKBarcodeUsageBill, "ean-13.png", 1},
                                           Picture{"bill_en", 1, kBKBarcodeUsageBill, "ean-13.png", 1},
                                           Picture{"qr_fa", 0, kBKBarcodeUsageQRCode, "qr.png", 4},
                                           Picture{"qr_en", 1, kBKBarcodeUsageQRCode, "qr.png", 4}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
