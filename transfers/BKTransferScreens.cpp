#include "transfers/BKTransferScreens.h"

#include "platform/view/Storyboard.h"
#include "transfers/BKTransferReceiptTableViewController.h"

void BKRegisterTransferScreens() {
    platform::Storyboard::registerScreenInAllLanguages("transferReceiptTableViewController", [] {
        return platform::ViewController::make<BKTransferReceiptTableViewController>();
    });
}
