#include "cheques_loans_insurance/BKLoanScreensRegistration.h"

#include "cheques_loans_insurance/BKFacilitiesInfoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "platform/view/Storyboard.h"

#include <string>

namespace {

template <class Screen> void registerScreen() {
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(Screen::kIdentifier), [] { return platform::ViewController::make<Screen>(); });
}

} // namespace

void BKRegisterLoanScreens() {
    registerScreen<BKFacilitiesInfoViewController>();
    registerScreen<BKFacilitiesPaymentInViewController>();
    registerScreen<BKGeneralFacilityInfoController>();
    registerScreen<BKFacilitiesPaymentInStepTwoViewController>();
}
