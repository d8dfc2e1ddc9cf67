/*
 * Tests for the simulated camera. A shared CameraFeed decides whether a default video device
 * exists at all: image files in its camera folder, pixels, a frame or a list of metadata objects
 * all count. Its CameraHardware flags decide torch behaviour and whether an input can be opened. A
 * CaptureSession joins a CaptureDeviceInput to a CaptureMetadataOutput and delivers reports
 * through the main queue, so nothing arrives until the test's run loop runs. A
 * CaptureVideoPreviewLayer shows the session's last frame and maps code bounds from frame to layer
 * coordinates according to its video gravity.
 */
#include "platform/media/CameraFeed.h"
#include "platform/media/CaptureDevice.h"
#include "platform/media/CaptureDeviceInput.h"
#include "platform/media/CaptureMetadataOutput.h"
#include "platform/media/CaptureSession.h"
#include "platform/media/CaptureVideoPreviewLayer.h"
#include "platform/media/CodeReader.h"
#include "platform/media/Image.h"
#include "platform/runloop/DispatchQueue.h"
#include "testing/TestEnvironment.h"
#include "tests/platform/CodeFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace camera_capture_test {
namespace {

using namespace platform;
using testing_support::TestEnvironment;

// Keeps the texts of each report, one list a report.
class RecordingMetadataDelegate : public CaptureMetadataOutputObjectsDelegate {
public:
    void captureOutputDidOutputMetadataObjects(CaptureMetadataOutput&,
                                               const std::vector<MetadataObject>& objects) override {
        std::vector<std::string> texts;
        for (const auto& object : objects)
            texts.push_back(object.stringValue.value_or("<none>"));
        reports.push_back(texts);
    }
    std::vector<std::vector<std::string>> reports;
};

using Reports = std::vector<std::vector<std::string>>;

// A camera as a scanner screen sets it up: default device, its input, a metadata output reporting
// every offered type to `delegate` on the main queue.
struct Camera {
    std::shared_ptr<CaptureSession> session = CaptureSession::create();
    std::shared_ptr<CaptureMetadataOutput> output = CaptureMetadataOutput::create();

    // The order matters: the metadata types are set only after the output sits in a session that
    // has an input. Before that the available list is empty and any types set are dropped.
    explicit Camera(const std::shared_ptr<CaptureMetadataOutputObjectsDelegate>& delegate) {
        // No error pointer is passed. The caller must first give the feed something to show, or
        // there is no device.
        session->addInput(CaptureDeviceInput::create(CaptureDevice::defaultVideoDevice(), nullptr));
        output->setMetadataObjectsDelegate(delegate, DispatchQueue::mainQueue());
        session->addOutput(output);
        // Asks for every available type; tests that want fewer narrow the list afterwards.
        output->setMetadataObjectTypes(output->availableMetadataObjectTypes());
    }
};

// The folder is created first because std::filesystem::copy_file does not create parent
// directories. It also fails if the target name already exists.
void copyFixtureToCamera(const std::string& fixture, const std::string& name) {
    std::filesystem::create_directories(CameraFeed::cameraFolder());
    std::filesystem::copy_file(codeFixturePath(fixture), CameraFeed::cameraFolder() / name);
}

// Builds a code as the feed would report it. Bounds default to an empty Rect when the test does
// not care where the code is.
MetadataObject code(MetadataObjectType type, std::optional<std::string> text, Rect bounds = Rect()) {
    MetadataObject object;
    object.type = type;
    object.stringValue = std::move(text);
    object.bounds = bounds;
    return object;
}

TEST(CameraFeed, TheDeviceIsThereOnlyWithSomethingToSee) {
    TestEnvironment env;
    // A fresh environment's feed has nothing to show, so there is no device.
    EXPECT_EQ(CaptureDevice::defaultVideoDevice(), nullptr);
    std::string error;
    // A null device gives no input and fills the error text.
    EXPECT_EQ(CaptureDeviceInput::create(nullptr, &error), nullptr);
    EXPECT_FALSE(error.empty());

    // A file in camera/ that is not an image does not make a camera.
    std::filesystem::create_directories(CameraFeed::cameraFolder());
    std::ofstream(CameraFeed::cameraFolder() / "notes.txt") << "not a picture";
    EXPECT_EQ(CaptureDevice::defaultVideoDevice(), nullptr);

    // One picture in the camera folder is enough to make a device appear.
    copyFixtureToCamera("qr.png", "bill.png");
    EXPECT_NE(CaptureDevice::defaultVideoDevice(), nullptr);

    // After the reset and with the folder gone, a failed showImageFile leaves the feed empty.
    // Showing even an empty object list then counts as something to see, which is why other tests
    // call showMetadataObjects({}) to get a device without images.
    CameraFeed::resetShared();
    std::filesystem::remove_all(CameraFeed::cameraFolder());
    EXPECT_FALSE(CameraFeed::shared().showImageFile(codeFixturePath("missing.png")));
    EXPECT_EQ(CaptureDevice::defaultVideoDevice(), nullptr);
    CameraFeed::shared().showMetadataObjects({});
    EXPECT_NE(CaptureDevice::defaultVideoDevice(), nullptr);
}

TEST(CameraFeed, AnInputThatCannotBeOpenedGivesAnError) {
    TestEnvironment env;
    // The feed has pixels, so a device exists. Only the fourth hardware flag is set, and it makes
    // opening the input fail with an error text.
    CameraFeed::shared().showPixels(codeFixturePixels("qr.png"));
    CameraFeed::shared().setHardware(CameraHardware{true, true, false, true});
    std::string error;
    EXPECT_EQ(CaptureDeviceInput::create(CaptureDevice::defaultVideoDevice(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The first flag of CameraHardware is the torch's presence and the second its support for On. The
// third makes lockForConfiguration refuse.
TEST(CaptureDevice, TheTorchLightsOnlyWhenPresentSupportingOnAndLocked) {
    struct Case {
        const char* name;
        CameraHardware hardware;
        bool lockTaken;
        bool active;
    };
    const Case cases[] = {
        {"full torch", CameraHardware{true, true, false, false}, true, true},
        {"no torch", CameraHardware{false, true, false, false}, true, false},
        {"torch without on", CameraHardware{true, false, false, false}, true, false},
        {"lock refused", CameraHardware{true, true, true, false}, false, false},
    };
    TestEnvironment env;
    CameraFeed::shared().showMetadataObjects({});
    // The same shared feed is reused for every case, so the device is fetched again after each
    // hardware change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraFeed::shared().setHardware(c.hardware);
        auto device = CaptureDevice::defaultVideoDevice();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->hasTorch(), c.hardware.hasTorch);
        EXPECT_EQ(device->isTorchModeSupported(TorchMode::On),
                  c.hardware.hasTorch && c.hardware.torchSupportsOn);
        EXPECT_EQ(device->lockForConfiguration(), c.lockTaken);
        // The torch is switched on while the lock is held, if it was taken. Example: with "lock
        // refused" the lock returns false, On is ignored, and the torch stays off.
        device->setTorchMode(TorchMode::On);
        device->unlockForConfiguration();
        // The expected state is read only after unlocking. This shows that the change made under
        // the lock persists.
        EXPECT_EQ(device->isTorchActive(), c.active);
        // Without the lock nothing changes.
        device->setTorchMode(TorchMode::Off);
        // Off was set after unlocking, so the earlier state stays. For "full torch" it stays on.
        EXPECT_EQ(device->isTorchActive(), c.active);
    }
}

TEST(CaptureMetadataOutput, OffersTheReadableTypesOnlyOnceFedByACamera) {
    TestEnvironment env;
    CameraFeed::shared().showMetadataObjects({});
    auto session = CaptureSession::create();
    auto output = CaptureMetadataOutput::create();
    // A new output that is in no session offers nothing.
    EXPECT_TRUE(output->availableMetadataObjectTypes().empty());
    session->addOutput(output);
    // The output is in a session, but the session has no input yet, so the requested QR is
    // dropped.
    output->setMetadataObjectTypes({MetadataObjectType::QR});
    EXPECT_TRUE(output->metadataObjectTypes().empty());

    session->addInput(CaptureDeviceInput::create(CaptureDevice::defaultVideoDevice(), nullptr));
    EXPECT_EQ(output->availableMetadataObjectTypes(), readableMetadataObjectTypes());
    // Types are filtered against the readable list but keep the order they were asked in. Aztec is
    // not readable and the repeated QR collapses, so {Aztec, QR, QR, EAN13} becomes {QR, EAN13},
    // although EAN13 comes before QR in the readable list.
    output->setMetadataObjectTypes({MetadataObjectType::Aztec, MetadataObjectType::QR, MetadataObjectType::QR,
                                    MetadataObjectType::EAN13});
    EXPECT_EQ(output->metadataObjectTypes(),
              (std::vector<MetadataObjectType>{MetadataObjectType::QR, MetadataObjectType::EAN13}));
    // An output belongs to one session.
    EXPECT_FALSE(CaptureSession::create()->canAddOutput(output));
}

TEST(CaptureSession, ReadsTheCameraFolderInNameOrderAndReportsOnTheMainQueue) {
    TestEnvironment env;
    // The files are copied in the reverse of their name order. This checks that the session sorts
    // by file name and not by the order the files were written.
    copyFixtureToCamera("ean-13.png", "2-ean.png");
    copyFixtureToCamera("qr.png", "1-qr.png");
    auto delegate = std::make_shared<RecordingMetadataDelegate>();
    Camera camera(delegate);
    camera.session->startRunning();
    // startRunning only queues the reports on the main queue.
    EXPECT_TRUE(delegate->reports.empty()) << "reported before the main queue ran";
    env.runLoop().runUntilIdle();
    // One report per image, in file-name order: the QR from "1-qr.png", then the EAN from
    // "2-ean.png".
    EXPECT_EQ(delegate->reports, (Reports{{"Rovanta QR"}, {"5901234123457"}}));
    // The last frame read is the EAN picture, the later name.
    EXPECT_EQ(camera.session->lastFrame().width, codeFixtureFrame("ean-13.png").width);
}

TEST(CaptureSession, ReportsOnlyWhileRunningAndOnlyEnabledTypes) {
    TestEnvironment env;
    auto delegate = std::make_shared<RecordingMetadataDelegate>();
    CameraFeed::shared().showMetadataObjects({});
    Camera camera(delegate);
    // Narrows the requested types from all readable ones to two.
    camera.output->setMetadataObjectTypes({MetadataObjectType::QR, MetadataObjectType::Code128});

    // The session is not running yet, so nothing is reported even after the run loop has run.
    CameraFeed::shared().showMetadataObjects({code(MetadataObjectType::QR, "before start")});
    env.runLoop().runUntilIdle();
    EXPECT_TRUE(delegate->reports.empty());

    // Starting the session reports what the feed is showing at that moment. That is why "before
    // start" still appears as the first report.
    camera.session->startRunning();
    CameraFeed::shared().showMetadataObjects({code(MetadataObjectType::EAN13, "not enabled"),
                                              code(MetadataObjectType::Code128, std::nullopt),
                                              code(MetadataObjectType::QR, "qr")});
    // Every object here is of a type that is not enabled, so no report is made at all, not even an
    // empty one.
    CameraFeed::shared().showMetadataObjects({code(MetadataObjectType::EAN13, "nothing enabled")});
    // Pixels go through the code reader; the Code 128 fixture's text becomes the third report.
    CameraFeed::shared().showPixels(codeFixturePixels("code-128.png"));
    env.runLoop().runUntilIdle();
    EXPECT_EQ(delegate->reports, (Reports{{"before start"}, {"<none>", "qr"}, {"Rovanta 128"}}));

    // A report queued before the stop is dropped.
    CameraFeed::shared().showMetadataObjects({code(MetadataObjectType::QR, "queued")});
    // Stopping drops the report already queued for the main queue.
    camera.session->stopRunning();
    CameraFeed::shared().showMetadataObjects({code(MetadataObjectType::QR, "after stop")});
    env.runLoop().runUntilIdle();
    // Neither the queued report nor the one shown after the stop is delivered, so the count stays
    // at 3.
    EXPECT_EQ(delegate->reports.size(), 3u);
    EXPECT_FALSE(camera.session->isRunning());
}

TEST(CaptureVideoPreviewLayer, FillsItsBoundsAndMovesCodeBoundsWithThePicture) {
    TestEnvironment env;
    GreyFrame frame;
    frame.width = 640;
    frame.height = 480;
    // Every pixel has luma 200, which is 0xC8.
    frame.luma.assign(640 * 480, 200);
    CameraFeed::shared().showFrame(frame);
    auto delegate = std::make_shared<RecordingMetadataDelegate>();
    Camera camera(delegate);
    auto preview = CaptureVideoPreviewLayer::create(camera.session);
    preview->setFrame(Rect(0, 0, 320, 480));
    // The feed already has a frame, but the layer shows nothing until the session starts.
    EXPECT_EQ(preview->image(), nullptr) << "black before the first frame";
    const auto untouched = code(MetadataObjectType::QR, "x", Rect(1, 2, 3, 4));
    // With no frame received yet, bounds pass through unchanged.
    EXPECT_EQ(preview->transformedMetadataObject(untouched).bounds, untouched.bounds);

    camera.session->startRunning();
    ASSERT_NE(preview->image(), nullptr);
    // The preview pixel is opaque grey with 0xC8 in each channel, built from luma 200.
    EXPECT_EQ(preview->image()->pixels()->at(0, 0), 0xFFC8C8C8u);

    struct Case {
        VideoGravity gravity;
        Rect frameBounds;
        Rect previewBounds;
    };
    // Fill uses the larger scale, max(320/640, 480/480) = 1, so x shifts by (320-640)/2 = -160.
    // Resize scales each axis on its own: x by 0.5 and y by 1, so (320,240,320,240) becomes
    // (160,240,160,240).
    const Case cases[] = {
        // 640 x 480 in 320 x 480: filled at scale 1, 160 pixels cut at each side.
        {VideoGravity::ResizeAspectFill, Rect(160, 0, 320, 480), Rect(0, 0, 320, 480)},
        {VideoGravity::ResizeAspectFill, Rect(0, 240, 640, 240), Rect(-160, 240, 640, 240)},
        // Fitted at scale 0.5, centred.
        {VideoGravity::ResizeAspect, Rect(0, 0, 640, 480), Rect(0, 120, 320, 240)},
        {VideoGravity::Resize, Rect(320, 240, 320, 240), Rect(160, 240, 160, 240)},
    };
    for (const auto& c : cases) {
        preview->setVideoGravity(c.gravity);
        const auto moved =
            preview->transformedMetadataObject(code(MetadataObjectType::QR, "x", c.frameBounds));
        EXPECT_EQ(moved.bounds, c.previewBounds);
        // Only the bounds are moved; the text is carried over as it was.
        EXPECT_EQ(moved.stringValue, std::optional<std::string>("x"));
    }
}

} // namespace
} // namespace camera_capture_test
