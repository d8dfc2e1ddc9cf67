#pragma once

#include <memory>

namespace platform {
class ViewController;
}
class BarcodeScannerViewController;
class BarcodeScannerViewControllerDelegate;

// Opens the camera scanner over `host` the way every opener does: a new scanner with the usage type
// (a BKBarcodeUsageType) and the delegate (held weakly), as the root of a navigation controller
// styled with the theme's bar, presented animated from the host's navigation controller (from the
// host when it has none). Returns the scanner.
std::shared_ptr<BarcodeScannerViewController>
BKPresentBarcodeScanner(platform::ViewController& host, int usageType,
                        std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate);
