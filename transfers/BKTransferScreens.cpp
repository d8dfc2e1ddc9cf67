#include "transfers/BKTransferScreens.h"

#include "platform/view/Storyboard.h"
#include "transfers/BKTransferReceiptTableViewController.h"
#include "transfers/BKTransferToOtherViewController.h"

void BKRegisterTransferScreens() {
    platform::Storyboard::registerScreenInAllLanguages("transferReceiptTableViewController", [] {
        return platform::ViewController::make<BKTransferReceiptTableViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("transfertootherViewController", [] {
        return platform::ViewController::make<BKTransferToOtherViewController>();
    });
}
