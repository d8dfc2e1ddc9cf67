#pragma once

#include "ui/BKTableViewController.h"
#include "ui/BarcodeScannerViewControllerDelegate.h"

#include <memory>
#include <string>
#include <string_view>

// The QR transfer request reader (registered by class name; nothing opens it yet): as its view loads
// it presents the camera scanner in QR mode, with itself as the scanner's delegate, from its
// navigation controller (its own view is in no window yet). A scanned text is accepted and acted on
// in no way: nothing is sent, shown or dismissed. Leaving the scanner returns to this screen, which
// shows nothing of its own. Main thread only.
class BKConfirmQrCodeTransferViewController : public BKTableViewController,
                                              public BarcodeScannerViewControllerDelegate {
public:
    static constexpr std::string_view kClassName = "BKConfirmQrCodeTransferViewController";

    BKConfirmQrCodeTransferViewController() = default;
    std::string className() const override { return std::string(kClassName); }

    // Presents the scanner first, then loads the table screen.
    void viewDidLoad() override;
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;

    void barcodeScannerViewControllerWithQRCodeData(BarcodeScannerViewController& scanner,
                                                    const std::string& text) override;
};
