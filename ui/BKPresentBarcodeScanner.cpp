/*
 * Builds a scanner with the given usage type and delegate, wraps it in a themed navigation
 * controller, and presents that animated from the host's navigation controller (or from the host
 * when it has none), returning the scanner.
 */
#include "ui/BKPresentBarcodeScanner.h"

#include "platform/view/NavigationController.h"
#include "ui/BKTheme.h"
#include "ui/BarcodeScannerViewController.h"

std::shared_ptr<BarcodeScannerViewController>
BKPresentBarcodeScanner(platform::ViewController& host, int usageType,
                        std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate) {
    auto scanner = platform::ViewController::make<BarcodeScannerViewController>();
    scanner->setBarcodeUsageType(usageType);
    scanner->setDelegate(std::move(delegate));
    auto navigation = platform::NavigationController::initWithRootViewController(scanner);
    BKApplyBarTheme(*navigation);
    if (auto hostNavigation = host.navigationController())
        hostNavigation->presentViewController(navigation, true);
    else
        host.presentViewController(navigation, true);
    return scanner;
}
