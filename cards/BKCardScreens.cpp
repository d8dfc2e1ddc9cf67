#include "cards/BKCardScreens.h"

#include "cards/BKATMTicketReceiptViewController.h"
#include "cards/BKATMTicketViewController.h"
#include "cards/BKCardFormPlaceholderViewController.h"
#include "cards/BKCardServicesViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterCardScreens() {
    BKScreenCatalog::registerScreen("BKCardServicesViewController", [] {
        return platform::ViewController::make<BKCardServicesViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKCardFormScreen::kIdentifier, [] {
        return platform::ViewController::make<BKCardFormPlaceholderViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKATMTicketViewController::kIdentifier),
        [] { return platform::ViewController::make<BKATMTicketViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKATMTicketReceiptViewController::kIdentifier),
        [] { return platform::ViewController::make<BKATMTicketReceiptViewController>(); });
}
