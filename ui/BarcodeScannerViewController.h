#pragma once

#include "platform/media/CaptureMetadataOutput.h"
#include "platform/view/ViewController.h"
#include "ui/BarcodeScannerViewControllerDelegate.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class CaptureDevice;
class CaptureDeviceInput;
class CaptureSession;
class CaptureVideoPreviewLayer;
class Label;
class View;
} // namespace platform

// What the opener says it scans for; it places and colours the instruction label.
enum BKBarcodeUsageType : int {
    kBKBarcodeUsageQRCode = 0,
    kBKBarcodeUsageBill = 1,
};

// The camera scanner. The opener makes one, sets the usage type and the delegate, wraps it in a
// navigation controller and presents it (BKPresentBarcodeScanner does all of that).
//
// Loading the view starts the camera. The codes of each frame are looked at in the order the reader
// found them, and the first one with a text decides:
// - a QR code: its payload is decrypted and kept (qrPayload()); the camera stops and the scanner stays
//   open until Cancel. The payload reaches nobody: it is not authenticated.
// - a bar code of one of the bar-code types: with a delegate, the scanner closes itself and then
//   hands the text to barcodeScannerViewControllerWithData; the camera stops either way.
// The highlight frame is moved onto the code that decided, or else onto the last code seen.
// Main thread only.
class BarcodeScannerViewController : public platform::ViewController,
                                     public platform::CaptureMetadataOutputObjectsDelegate {
public:
    // The instruction label's text, the same in both languages.
    static constexpr std::string_view kInstructionText = "بار کد دو بعدی را اسکن کنید";

    BarcodeScannerViewController();
    ~BarcodeScannerViewController() override;

    std::string className() const override { return "BarcodeScannerViewController"; }

    void setBarcodeUsageType(int type) { barcodeUsageType_ = type; }
    int barcodeUsageType() const { return barcodeUsageType_; }
    // Held weakly: a delegate that has gone is not told.
    void setDelegate(std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<BarcodeScannerViewControllerDelegate> delegate() const { return delegate_.lock(); }

    // The bar items, the highlight frame, the instruction label and the camera. Without a camera
    // (or when it cannot be opened) the fault goes to the log and the screen shows no picture.
    void viewDidLoad() override;
    // Places the instruction label again on the view's size, which the navigation controller
    // settles only after the view has loaded.
    void viewWillAppear(bool animated) override;

    // Cancel: stops the camera and closes the scanner with its navigation controller, animated.
    void btnCancle_tap();
    // Flash: switches the torch on or off; nothing without a torch that lights or when the camera
    // refuses the configuration lock.
    void btnFlashOnClicked();

    // The codes of one frame, on the main queue.
    void captureOutputDidOutputMetadataObjects(platform::CaptureMetadataOutput& output,
                                               const std::vector<platform::MetadataObject>& objects) override;

    // The scanner's own handling of a QR text: the decrypted and cleaned payload is kept, empty when
    // it does not decrypt.
    void barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController& scanner,
                                                    const std::string& text);
    const std::string& qrPayload() const { return qrPayload_; }

    // What the screen is made of (tests read them; null before the view has loaded).
    const std::shared_ptr<platform::CaptureSession>& captureSession() const { return session_; }
    const std::shared_ptr<platform::CaptureDevice>& captureDevice() const { return device_; }
    const std::shared_ptr<platform::CaptureVideoPreviewLayer>& previewLayer() const { return prevLayer_; }
    const std::shared_ptr<platform::View>& highlightView() const { return highlightView_; }
    const std::shared_ptr<platform::Label>& instructionLabel() const { return label_; }

private:
    void setUpBarItems();
    void setUpHighlightView();
    void setUpInstructionLabel();
    void placeInstructionLabel();
    void setUpCapture();
    // Stops the camera and frames the code that decided.
    void finishWithCodeAt(platform::Rect bounds);
    void closeScanner();

    int barcodeUsageType_ = kBKBarcodeUsageQRCode;
    std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate_;

    std::shared_ptr<platform::CaptureSession> session_;
    std::shared_ptr<platform::CaptureDevice> device_;
    std::shared_ptr<platform::CaptureDeviceInput> input_;
    std::shared_ptr<platform::CaptureMetadataOutput> output_;
    std::shared_ptr<platform::CaptureVideoPreviewLayer> prevLayer_;
    std::shared_ptr<platform::View> highlightView_;
    std::shared_ptr<platform::Label> label_;
    std::string qrPayload_;
};
