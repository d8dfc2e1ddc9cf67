/*
 * Registers each loan screen's factory under its identifier in every language storyboard. The
 * one-stage other-bank payment goes into the screen catalog under its class name instead. The
 * registerScreen helper reads each identifier from the screen class's kIdentifier, so the
 * identifier lives in one place per class.
 */
#include "cheques_loans_insurance/BKLoanScreensRegistration.h"

#include "cheques_loans_insurance/BKFacilitiesInfoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutOneStageViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentOutViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

#include <string>

namespace {

// Screen must declare a static kIdentifier; it is turned into a std::string for the storyboard.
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
    // The loans sheet's other-bank payment is the two-step one.
    registerScreen<BKFacilitiesPaymentOutViewController>();
    registerScreen<BKFacilitiesPaymentOutStepTwoViewController>();
    // Nothing opens the one-stage payment; it is made by its class name.
    BKScreenCatalog::registerScreen("BKFacilitiesPaymentOutOneStageViewController", [] {
        return platform::ViewController::make<BKFacilitiesPaymentOutOneStageViewController>();
    });
}
