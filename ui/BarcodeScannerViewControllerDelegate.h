#pragma once

#include <string>

class BarcodeScannerViewController;

// Told what the camera scanner read. A form that wants bar codes (bill and payment identifiers)
// implements the first message; a screen that only wants QR texts implements the second. A message a
// delegate does not implement reaches nothing.
class BarcodeScannerViewControllerDelegate {
public:
    virtual ~BarcodeScannerViewControllerDelegate() = default;

    // The text of a bar code; the scanner has already closed itself.
    virtual void barcodeScannerViewControllerWithData(BarcodeScannerViewController& /*scanner*/,
                                                      const std::string& /*text*/) {}
    // The text of a QR code.
    virtual void barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController& /*scanner*/,
                                                            const std::string& /*text*/) {}
};
