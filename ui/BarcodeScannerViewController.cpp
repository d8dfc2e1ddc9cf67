/*
 * Runs a camera session that reads bar codes and QR codes, shows a green frame around the code it
 * last saw, and shows an instruction label. viewDidLoad sets up the bar items, the highlight view
 * and the label before the capture, so that setUpCapture can raise both views above the preview
 * layer. Metadata arrives on the main queue. A bar code with text dismisses the scanner and goes
 * to the delegate. A QR code's text is decoded into qrPayload_. Either one stops the session. The
 * flash button toggles the torch of the device taken at load.
 */
#include "ui/BarcodeScannerViewController.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/CaptureDevice.h"
#include "platform/media/CaptureDeviceInput.h"
#include "platform/media/CaptureSession.h"
#include "platform/media/CaptureVideoPreviewLayer.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/view/Color.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/View.h"
#include "ui/BKScannedQrPayload.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <array>

namespace {

// The bar codes that carry bill, payment and service identifiers; their texts go to the delegate.
constexpr std::array kBarCodeTypes = {
    platform::MetadataObjectType::UPCE,        platform::MetadataObjectType::Code39,
    platform::MetadataObjectType::Code39Mod43, platform::MetadataObjectType::EAN13,
    platform::MetadataObjectType::EAN8,        platform::MetadataObjectType::Code93,
    platform::MetadataObjectType::Code128,     platform::MetadataObjectType::PDF417,
    platform::MetadataObjectType::Aztec,
};

// A linear search over the nine bar code types; QR is not among them and is checked on its own.
bool isBarCode(platform::MetadataObjectType type) {
    return std::find(kBarCodeTypes.begin(), kBarCodeTypes.end(), type) != kBarCodeTypes.end();
}

// A code with no string, or with an empty one, only moves the highlight and is never reported.
bool hasText(const platform::MetadataObject& object) {
    return object.stringValue && !object.stringValue->empty();
}

constexpr double kHighlightBorderWidth = 3;
// The bill label starts this far below the top; other usages get a band this tall at the bottom.
constexpr double kBillLabelTop = 50;
constexpr double kQRCodeLabelHeight = 40;

} // namespace

BarcodeScannerViewController::BarcodeScannerViewController() = default;
BarcodeScannerViewController::~BarcodeScannerViewController() = default;

void BarcodeScannerViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    setUpBarItems();
    setUpHighlightView();
    setUpInstructionLabel();
    // Capture comes last because it adds the preview layer and then raises the highlight and the
    // label above it, so both must exist by then.
    setUpCapture();
}

void BarcodeScannerViewController::setUpBarItems() {
    // Each button's action holds the scanner weakly, so the bar items do not keep it alive; a tap
    // after it has gone does nothing.
    std::weak_ptr<platform::Responder> weakSelf = shared_from_this();
    const auto onSelf = [weakSelf](void (BarcodeScannerViewController::*action)()) {
        return [weakSelf, action](platform::BarButtonItem&) {
            if (auto self = std::static_pointer_cast<BarcodeScannerViewController>(weakSelf.lock()))
                ((*self).*action)();
        };
    };
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Plain,
        onSelf(&BarcodeScannerViewController::btnCancle_tap)));
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_FLASH"), platform::BarButtonItemStyle::Plain,
        onSelf(&BarcodeScannerViewController::btnFlashOnClicked)));
}

void BarcodeScannerViewController::setUpHighlightView() {
    // Starts with an empty frame, so nothing shows until a code is seen.
    highlightView_ = platform::View::make<platform::View>(platform::Rect());
    highlightView_->setAutoresizingMask(
        platform::AutoresizingFlexibleLeftMargin | platform::AutoresizingFlexibleRightMargin |
        platform::AutoresizingFlexibleTopMargin | platform::AutoresizingFlexibleBottomMargin);
    highlightView_->layer().setBorderColor(platform::Color::rgba(0, 1, 0, 1));
    highlightView_->layer().setBorderWidth(kHighlightBorderWidth);
    view()->addSubview(highlightView_);
}

void BarcodeScannerViewController::setUpInstructionLabel() {
    label_ = platform::View::make<platform::Label>();
    label_->setAutoresizingMask(platform::AutoresizingFlexibleTopMargin);
    label_->setTextColor(platform::Color::white());
    label_->setTextAlignment(platform::TextAlignment::Center);
    label_->setFont(BKLanguageFont());
    label_->setText(std::string(kInstructionText));
    // The bill scanner gets an opaque black label; other usages get a translucent dark grey (white
    // 0.15, alpha 0.65) over the camera image.
    label_->setBackgroundColor(barcodeUsageType_ == kBKBarcodeUsageBill
                                   ? platform::Color::black()
                                   : platform::Color::withWhite(0.15, 0.65));
    // Placed now with the load-time bounds, and again at each appearance, when the view may have
    // another size.
    placeInstructionLabel();
    view()->addSubview(label_);
}

void BarcodeScannerViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    placeInstructionLabel();
}

void BarcodeScannerViewController::placeInstructionLabel() {
    if (!label_)
        return;
    const auto bounds = view()->bounds();
    // Example: in a 320×568 view, a bill label spans y 50 to 192 (568 / 4 = 142 high); otherwise
    // it spans y 528 to 568.
    if (barcodeUsageType_ == kBKBarcodeUsageBill)
        label_->setFrame(platform::Rect(0, kBillLabelTop, bounds.width(), bounds.height() / 4));
    else
        label_->setFrame(
            platform::Rect(0, bounds.height() - kQRCodeLabelHeight, bounds.width(), kQRCodeLabelHeight));
}

void BarcodeScannerViewController::setUpCapture() {
    session_ = platform::CaptureSession::create();
    device_ = platform::CaptureDevice::defaultVideoDevice();
    std::string error;
    input_ = platform::CaptureDeviceInput::create(device_, &error);
    // Without a camera input the error is only logged, and the rest of the setup goes on.
    if (input_)
        session_->addInput(input_);
    else
        platform::log("Error: " + error);

    output_ = platform::CaptureMetadataOutput::create();
    // Callbacks come on the main queue, where the handler changes views directly.
    output_->setMetadataObjectsDelegate(
        std::static_pointer_cast<BarcodeScannerViewController>(shared_from_this()),
        platform::DispatchQueue::mainQueue());
    session_->addOutput(output_);
    // All available types are enabled, and the handler keeps only QR and kBarCodeTypes.
    output_->setMetadataObjectTypes(output_->availableMetadataObjectTypes());

    prevLayer_ = platform::CaptureVideoPreviewLayer::create(session_);
    prevLayer_->setFrame(view()->bounds());
    prevLayer_->setAutoresizingMask(platform::AutoresizingFlexibleWidth |
                                    platform::AutoresizingFlexibleHeight);
    // Aspect-fill fills the whole view with the camera image, cropping it rather than leaving
    // bars.
    prevLayer_->setVideoGravity(platform::VideoGravity::ResizeAspectFill);
    view()->addSubview(prevLayer_);
    session_->startRunning();

    // The preview was added last and would cover the highlight and the label, so both are raised
    // above it.
    view()->bringSubviewToFront(highlightView_.get());
    view()->bringSubviewToFront(label_.get());
}

void BarcodeScannerViewController::captureOutputDidOutputMetadataObjects(
    platform::CaptureMetadataOutput&, const std::vector<platform::MetadataObject>& objects) {
    // The delegate may let go of the scanner while it is told.
    const auto keepAlive = shared_from_this();
    // The last recognised code's frame in the preview's coordinates; it stays empty when no code
    // is recognised, which hides the highlight.
    platform::Rect noted;
    for (const auto& object : objects) {
        const bool qrCode = object.type == platform::MetadataObjectType::QR;
        if (!qrCode && !isBarCode(object.type))
            continue;
        // The highlight follows a recognised code even when that code carries no text.
        noted = prevLayer_->transformedMetadataObject(object).bounds;
        if (!hasText(object))
            continue;
        // Without a delegate a bar code is not passed on, yet the session still stops below.
        if (qrCode) {
            barcodeScannerViewControllerWithQRCodeData(*this, *object.stringValue);
        } else if (auto delegate = this->delegate()) {
            closeScanner();
            delegate->barcodeScannerViewControllerWithData(*this, *object.stringValue);
        }
        // Only the first code with text is acted on: the session stops and the highlight stays on
        // that code.
        finishWithCodeAt(noted);
        return;
    }
    // Reached when no code had text: the highlight shows the last recognised code, or vanishes
    // with an empty frame.
    highlightView_->setFrame(noted);
}

void BarcodeScannerViewController::finishWithCodeAt(platform::Rect bounds) {
    session_->stopRunning();
    highlightView_->setFrame(bounds);
}

void BarcodeScannerViewController::barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController&,
                                                                              const std::string& text) {
    // The payload is decoded with the cipher read from the standard user defaults; the scanner
    // stays open.
    qrPayload_ =
        BKDecodeScannedQrPayload(text, BKQrPayloadCipherFromDefaults(platform::UserDefaults::standard()));
}

void BarcodeScannerViewController::btnCancle_tap() {
    // Nothing more is read once the user has given up.
    if (session_)
        session_->stopRunning();
    closeScanner();
}

void BarcodeScannerViewController::closeScanner() {
    // The scanner is the root of the navigation controller that was presented; dismissing asks the
    // outermost container, so that the whole controller goes.
    std::shared_ptr<platform::ViewController> outermost =
        std::static_pointer_cast<platform::ViewController>(shared_from_this());
    while (auto parent = outermost->parentViewController())
        outermost = parent;
    // With no parent, the scanner itself is the one asked to dismiss.
    outermost->dismissViewControllerAnimated(true);
}

void BarcodeScannerViewController::btnFlashOnClicked() {
    // The device taken at load: the torch's state belongs to it.
    const auto& device = device_;
    // A device without a torch, or without support for torch-on, ignores the button.
    if (!device || !device->hasTorch() || !device->isTorchModeSupported(platform::TorchMode::On))
        return;
    // The torch changes only under the configuration lock; a failed lock leaves it as it is.
    if (!device->lockForConfiguration())
        return;
    // An active torch is turned off; otherwise it is turned on.
    device->setTorchMode(device->isTorchActive() ? platform::TorchMode::Off : platform::TorchMode::On);
    device->unlockForConfiguration();
}
