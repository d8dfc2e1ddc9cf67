#include "mobile_qr_transfers/BKMobileQRTransfersScreens.h"

#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "platform/view/Storyboard.h"

void BKRegisterMobileQRTransfersScreens() {
    platform::Storyboard::registerScreenInAllLanguages(BKTransferToMobileConfirmationScreen::kIdentifier, [] {
        return platform::ViewController::make<BKTransferToMobileStepTwoViewController>();
    });
}
