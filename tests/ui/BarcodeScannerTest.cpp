/*
 * Tests the barcode scanner screen opened the way forms open it: how it chooses among the codes
 * the camera reports, whom it tells and whether it closes, its instruction label and layout, the
 * torch switch, camera failures and reading real pictures. Detected codes reach the scanner either
 * through the shared camera feed, which delivers them as the driver advances, or by calling its
 * metadata callback directly. Two delegate classes record what they are told. After each case an
 * open scanner is cancelled so the next one can be presented.
 */
#include "core/BKUtility.h"
#include "platform/foundation/Log.h"
#include "platform/media/CameraFeed.h"
#include "platform/media/CaptureDevice.h"
#include "platform/media/CaptureMetadataOutput.h"
#include "platform/media/CaptureSession.h"
#include "platform/media/CaptureVideoPreviewLayer.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/Color.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "tests/platform/CodeFixtures.h"
#include "tests/ui/QrPayloadFixtures.h"
#include "tests/ui/ScreenTestSupport.h"
#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace barcode_scanner_test {
namespace {

using platform::MetadataObject;
using platform::MetadataObjectType;
using platform::Rect;

// Builds a detected code; an empty optional text stands for a code whose text could not be read.
MetadataObject code(MetadataObjectType type, std::optional<std::string> text, Rect bounds) {
    MetadataObject object;
    object.type = type;
    object.stringValue = std::move(text);
    object.bounds = bounds;
    return object;
}

// A form that wants bar codes: it writes down each text and whether the scanner was still on screen
// when it was told.
class BarCodeForm : public BarcodeScannerViewControllerDelegate {
public:
    // Records the text and whether the scanner was still visible at that moment, which lets a test
    // check that the scanner closed before the form was told.
    void barcodeScannerViewControllerWithData(BarcodeScannerViewController& scanner,
                                              const std::string& text) override {
        texts.push_back(text);
        scannerVisibleWhenTold = scanner.isVisible();
    }
    // QR texts get a prefix so they would stand out in the list; no case expects one, so a QR
    // payload never reaches the form through this call.
    void barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController&,
                                                    const std::string& text) override {
        texts.push_back("QR: " + text);
    }
    std::vector<std::string> texts;
    bool scannerVisibleWhenTold = true;
};

// A screen that only wants QR texts.
class QRCodeOnlyScreen : public BarcodeScannerViewControllerDelegate {
public:
    // Has only the QR callback; its list stays empty in every case, which shows that bar code
    // texts are not routed to the QR callback.
    void barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController&,
                                                    const std::string& text) override {
        texts.push_back(text);
    }
    std::vector<std::string> texts;
};

// A screen in a navigation controller that opens the scanner the way forms do.
class BarcodeScannerTest : public ScreenTest {
protected:
    BarcodeScannerTest() { driver.showScreen(opener); }
    // Clears the log sink, which a test may have bound to one of its own local vectors.
    ~BarcodeScannerTest() override { platform::setLogSink({}); }

    std::shared_ptr<BarcodeScannerViewController>
    openScanner(int usageType, std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate = {}) {
        auto scanner = BKPresentBarcodeScanner(*opener, usageType, std::move(delegate));
        // Runs the presentation animation to its end so the scanner is on screen before the caller
        // goes on.
        driver.advance(platform::kModalTransitionDuration);
        return scanner;
    }

    bool scannerOpen() {
        // Lets any dismissal in progress finish first; otherwise a closing scanner would still
        // count as presented.
        driver.advance(platform::kModalTransitionDuration);
        return opener->navigationController()->presentedViewController() != nullptr;
    }

    std::shared_ptr<platform::ViewController> opener = platform::ViewController::make();
};

TEST_F(BarcodeScannerTest, TheFirstCodeWithATextDecides) {
    // Three separate frames, so the highlight shows which code was chosen.
    const Rect first(10, 20, 100, 40), second(30, 200, 150, 60), third(5, 300, 80, 80);
    enum class Listener { BarCodeForm, QRCodeOnly, None };
    // told lists the texts the form should receive; open and capturing give the scanner's state
    // afterwards; highlight is the framed code's bounds; payload is the kept QR text.
    struct Case {
        const char* name;
        int usageType;
        Listener listener;
        std::vector<MetadataObject> objects;
        std::vector<std::string> told;
        bool open;
        bool capturing;
        Rect highlight;
        std::string payload;
    };
    // In the third case the EAN-13 without a text is skipped, Code 128 "112233" wins and is framed
    // at second, and the QR code after it is never looked at; in the fourth case the QR code comes
    // first and wins instead.
    const Case cases[] = {
        {"a QR code in bill mode is kept, not passed on",
         kBKBarcodeUsageBill,
         Listener::BarCodeForm,
         {code(MetadataObjectType::QR, qr_payload_fixtures::kDefaultKeyPayloadAsScanned, first)},
         {},
         true,
         false,
         first,
         qr_payload_fixtures::kDefaultKeyCleaned},
        {"an EAN-13 in QR mode is passed on after the scanner closed",
         kBKBarcodeUsageQRCode,
         Listener::BarCodeForm,
         {code(MetadataObjectType::EAN13, "5901234123457", first)},
         {"5901234123457"},
         false,
         false,
         first,
         ""},
        {"codes without a text are passed over",
         kBKBarcodeUsageBill,
         Listener::BarCodeForm,
         {code(MetadataObjectType::EAN13, std::nullopt, first),
          code(MetadataObjectType::Code128, "112233", second),
          code(MetadataObjectType::QR, qr_payload_fixtures::kDefaultKeyPayload, third)},
         {"112233"},
         false,
         false,
         second,
         ""},
        {"a QR code before a bar code wins",
         kBKBarcodeUsageBill,
         Listener::BarCodeForm,
         {code(MetadataObjectType::QR, qr_payload_fixtures::kDefaultKeyPayload, first),
          code(MetadataObjectType::Code128, "112233", second)},
         {},
         true,
         false,
         first,
         qr_payload_fixtures::kDefaultKeyCleaned},
        {"a screen that wants only QR texts sees the scanner close and gets nothing",
         kBKBarcodeUsageQRCode,
         Listener::QRCodeOnly,
         {code(MetadataObjectType::Code39, "BILL-42", first)},
         {},
         false,
         false,
         first,
         ""},
        {"without a delegate a bar code stops the camera and the scanner stays",
         kBKBarcodeUsageQRCode,
         Listener::None,
         {code(MetadataObjectType::EAN8, "96385074", first)},
         {},
         true,
         false,
         first,
         ""},
        {"no code with a text: the last one is framed and the camera goes on",
         kBKBarcodeUsageBill,
         Listener::BarCodeForm,
         {code(MetadataObjectType::QR, std::nullopt, first),
          code(MetadataObjectType::EAN13, std::nullopt, second)},
         {},
         true,
         true,
         second,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = std::make_shared<BarCodeForm>();
        auto qrOnly = std::make_shared<QRCodeOnlyScreen>();
        // Stays empty for Listener::None, so the scanner has no delegate.
        std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate;
        if (c.listener == Listener::BarCodeForm)
            delegate = form;
        else if (c.listener == Listener::QRCodeOnly)
            delegate = qrOnly;
        // Empties the feed before opening so the scanner doesn't read the previous case's codes
        // while it is being presented.
        platform::CameraFeed::shared().showMetadataObjects({});
        auto scanner = openScanner(c.usageType, delegate);
        platform::CameraFeed::shared().showMetadataObjects(c.objects);
        // Lets the feed deliver the codes and lets any dismissal run.
        driver.runUntilIdle();

        EXPECT_EQ(form->texts, c.told);
        // Holds in every case, QR mode included.
        EXPECT_TRUE(qrOnly->texts.empty());
        if (!c.told.empty()) {
            EXPECT_FALSE(form->scannerVisibleWhenTold) << "told before closing";
        }
        EXPECT_EQ(scannerOpen(), c.open);
        // Capturing stops as soon as a code with a text is handled, and it only keeps running when
        // no code had a text.
        EXPECT_EQ(scanner->captureSession()->isRunning(), c.capturing);
        EXPECT_EQ(scanner->highlightView()->frame(), c.highlight);
        EXPECT_EQ(scanner->qrPayload(), c.payload);
        // Cancel closes a scanner that stayed open, so the next case starts from the opener alone.
        if (c.open) {
            scanner->btnCancle_tap();
            EXPECT_FALSE(scannerOpen());
        }
    }
}

// Codes of types the scanner does not know are never framed, even when the reader offers them.
TEST_F(BarcodeScannerTest, OtherTypesAreSkipped) {
    auto form = std::make_shared<BarCodeForm>();
    platform::CameraFeed::shared().showMetadataObjects({});
    auto scanner = openScanner(kBKBarcodeUsageBill, form);
    // The scanner is fed directly through its own callback, with the session's first output as the
    // sender.
    auto& output = *scanner->captureSession()->outputs().front();
    scanner->captureOutputDidOutputMetadataObjects(
        output, {code(MetadataObjectType::EAN13, std::nullopt, Rect(1, 2, 3, 4))});
    // An EAN-13 without a text is still framed at its bounds.
    EXPECT_EQ(scanner->highlightView()->frame(), Rect(1, 2, 3, 4));
    scanner->captureOutputDidOutputMetadataObjects(
        output, {code(MetadataObjectType::Other, "2 of 5", Rect(5, 6, 7, 8))});
    // A code of type Other resets the highlight to an empty rectangle even though it carries a
    // text, and nothing is passed on.
    EXPECT_EQ(scanner->highlightView()->frame(), Rect());
    EXPECT_TRUE(form->texts.empty());
    EXPECT_TRUE(scanner->captureSession()->isRunning());
    EXPECT_TRUE(scannerOpen());
}

TEST_F(BarcodeScannerTest, TheInstructionLabelDependsOnTheUsageTypeAndTheFontOnTheLanguage) {
    struct Case {
        int usageType;
        int language;
        Rect frame;
        platform::ColorRef background;
        const char* font;
    };
    // Each case changes both the usage type and the language: bill mode gives a black label near
    // the top, and QR mode gives a translucent grey strip near the bottom.
    const Case cases[] = {
        {kBKBarcodeUsageBill, 1, Rect(0, 50, 320, 126), platform::Color::black(), "Helvetica"},
        {kBKBarcodeUsageQRCode, 0, Rect(0, 464, 320, 40), platform::Color::withWhite(0.15, 0.65), "BHoma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usageType);
        // Set before opening, so the scanner is built under this language.
        BKUtility::sharedUtility().setLanguage(c.language);
        platform::CameraFeed::shared().showMetadataObjects({});
        auto scanner = openScanner(c.usageType);
        const auto& label = *scanner->instructionLabel();
        EXPECT_EQ(label.text(), BarcodeScannerViewController::kInstructionText);
        EXPECT_EQ(label.frame(), c.frame);
        EXPECT_TRUE(label.backgroundColor()->hasSameComponents(*c.background));
        EXPECT_EQ(label.font().name, c.font);
        // Above the camera picture, which fills the view.
        const auto& views = scanner->view()->subviews();
        // The label is the top subview and the highlight sits directly under it.
        EXPECT_EQ(views.back(), scanner->instructionLabel());
        EXPECT_EQ(views.at(views.size() - 2), scanner->highlightView());
        EXPECT_EQ(scanner->previewLayer()->frame(), scanner->view()->bounds());
        EXPECT_EQ(scanner->previewLayer()->videoGravity(), platform::VideoGravity::ResizeAspectFill);
        scanner->btnCancle_tap();
        EXPECT_FALSE(scannerOpen());
    }
}

TEST_F(BarcodeScannerTest, FlashSwitchesTheTorchOnlyWhenItCan) {
    struct Case {
        const char* name;
        platform::CameraHardware hardware;
        bool lights;
    };
    // Only the first hardware lights the torch; each of the other three differs from it in exactly
    // one flag.
    const Case cases[] = {
        {"torch", platform::CameraHardware{true, true, false, false}, true},
        {"no torch", platform::CameraHardware{false, true, false, false}, false},
        {"torch without on", platform::CameraHardware{true, false, false, false}, false},
        {"lock refused", platform::CameraHardware{true, true, true, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::CameraFeed::shared().showMetadataObjects({});
        platform::CameraFeed::shared().setHardware(c.hardware);
        auto scanner = openScanner(kBKBarcodeUsageBill);
        // The button is found by its title, as a user would tap it.
        driver.tapText("Flash");
        EXPECT_EQ(scanner->captureDevice()->isTorchActive(), c.lights);
        // Whether or not the torch lit, the device's configuration lock is released afterwards.
        EXPECT_FALSE(scanner->captureDevice()->isLockedForConfiguration());
        driver.tapText("Flash");
        // A second tap switches the torch off again, or leaves it off.
        EXPECT_FALSE(scanner->captureDevice()->isTorchActive());
        scanner->btnCancle_tap();
        EXPECT_FALSE(scannerOpen());
    }
}

TEST_F(BarcodeScannerTest, WithoutACameraTheFaultIsLoggedAndCancelStillCloses) {
    struct Case {
        const char* name;
        bool device;
        std::string logged;
    };
    const Case cases[] = {
        {"no device", false, "Error: No capture device."},
        {"input fails", true, "Error: The capture device cannot be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the feed leaves it with no capture device, which is the first case.
        platform::CameraFeed::resetShared();
        if (c.device) {
            // The second case gives the feed a picture and hardware whose fourth flag is set, and
            // the scanner then logs that the device cannot be opened.
            platform::CameraFeed::shared().showPixels(codeFixturePixels("ean-13.png"));
            platform::CameraFeed::shared().setHardware(platform::CameraHardware{true, true, false, true});
        }
        std::vector<std::string> log;
        // Collects log lines in this case's local vector.
        platform::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        auto form = std::make_shared<BarCodeForm>();
        auto scanner = openScanner(kBKBarcodeUsageQRCode, form);
        driver.runUntilIdle();
        // Unhooked before the local vector goes out of scope and before later steps could log into
        // it.
        platform::setLogSink({});
        // Exactly one line is logged in each case.
        EXPECT_EQ(log, std::vector<std::string>{c.logged});
        EXPECT_FALSE(scanner->previewLayer()->image()) << "no picture";
        EXPECT_TRUE(form->texts.empty());
        // Flash is tapped with no working camera before Cancel, which still closes the scanner.
        driver.tapText("Flash");
        driver.tapText("Cancel");
        EXPECT_FALSE(scannerOpen());
    }
}

// What the camera sees is read by the code reader and reaches the form, or the QR payload.
TEST_F(BarcodeScannerTest, ReadsCodesFromTheCameraPicture) {
    auto form = std::make_shared<BarCodeForm>();
    // The EAN-13 picture is read while the scanner is being presented, so by the time openScanner
    // returns the form has its text and the scanner has closed.
    ASSERT_TRUE(platform::CameraFeed::shared().showImageFile(codeFixturePath("ean-13.png")));
    auto scanner = openScanner(kBKBarcodeUsageBill, form);
    EXPECT_EQ(form->texts, std::vector<std::string>{"5901234123457"});
    EXPECT_FALSE(scannerOpen());
    // A positive width shows that the highlight was set from where the reader found the code.
    EXPECT_GT(scanner->highlightView()->frame().width(), 0);

    const auto qrCode = platform::qrCodePixels(qr_payload_fixtures::kDefaultKeyPayload);
    ASSERT_TRUE(qrCode);
    // The generated QR image is enlarged four times in each direction before the camera is given
    // it.
    platform::CameraFeed::shared().showPixels(platform::scaledByWholeFactor(*qrCode, 4));
    scanner = openScanner(kBKBarcodeUsageBill, form);
    EXPECT_EQ(scanner->qrPayload(), qr_payload_fixtures::kDefaultKeyCleaned);
    // The QR payload is kept on the scanner, and the form's list still holds only the earlier
    // EAN-13 text.
    EXPECT_EQ(form->texts.size(), 1u);
    EXPECT_TRUE(scannerOpen());
    // The preview layer shows the camera picture.
    EXPECT_TRUE(scanner->previewLayer()->image());
}

} // namespace
} // namespace barcode_scanner_test
