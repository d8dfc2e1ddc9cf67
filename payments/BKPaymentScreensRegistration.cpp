#include "payments/BKPaymentScreensRegistration.h"

#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKBillPaymentViewController.h"
#include "platform/view/Storyboard.h"

#include <string>

void BKRegisterPaymentScreens() {
    platform::Storyboard::registerScreenInAllLanguages(BKBillPaymentScreen::kIdentifier, [] {
        return platform::ViewController::make<BKBillPaymentViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKBillPaymentStepTwoViewController::kIdentifier),
        [] { return platform::ViewController::make<BKBillPaymentStepTwoViewController>(); });
}
