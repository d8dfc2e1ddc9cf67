#include "cards/BKCardScreens.h"

#include "cards/BKCardBalanceViewController.h"
#include "cards/BKCardServicesViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterCardScreens() {
    BKScreenCatalog::registerScreen("BKCardServicesViewController", [] {
        return platform::ViewController::make<BKCardServicesViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKCardFormScreen::kIdentifier, [] {
        return platform::ViewController::make<BKCardBalanceViewController>();
    });
}
