#include "mobile_qr_transfers/BKConfirmQrCodeTransferViewController.h"

#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BarcodeScannerViewController.h"

void BKConfirmQrCodeTransferViewController::viewDidLoad() {
    BKPresentBarcodeScanner(
        *this, kBKBarcodeUsageQRCode,
        std::dynamic_pointer_cast<BarcodeScannerViewControllerDelegate>(shared_from_this()));
    BKTableViewController::viewDidLoad();
}

int BKConfirmQrCodeTransferViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 0;
}

int BKConfirmQrCodeTransferViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return 0;
}

void BKConfirmQrCodeTransferViewController::barcodeScannerViewControllerWithQRCodeData(
    BarcodeScannerViewController&, const std::string&) {
    // A request read here is not acted on yet: the scanner's QR mode reads encrypted payloads, which
    // the generator does not draw.
}
