#pragma once

#include "platform/view/ViewController.h"
#include "ui/BarcodeScannerViewControllerDelegate.h"

#include <memory>
#include <string>

// What the opener says it scans for; it places and colours the instruction label.
enum BKBarcodeUsageType : int {
    kBKBarcodeUsageQRCode = 0,
    kBKBarcodeUsageBill = 1,
};

// The camera scanner. The opener makes one, sets the usage type and the delegate, wraps it in a
// navigation controller and presents it.
class BarcodeScannerViewController : public platform::ViewController {
public:
    std::string className() const override { return "BarcodeScannerViewController"; }

    void setBarcodeUsageType(int type) { barcodeUsageType_ = type; }
    int barcodeUsageType() const { return barcodeUsageType_; }
    // Held weakly: a delegate that has gone is not told.
    void setDelegate(std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<BarcodeScannerViewControllerDelegate> delegate() const { return delegate_.lock(); }

private:
    int barcodeUsageType_ = kBKBarcodeUsageQRCode;
    std::weak_ptr<BarcodeScannerViewControllerDelegate> delegate_;
};
