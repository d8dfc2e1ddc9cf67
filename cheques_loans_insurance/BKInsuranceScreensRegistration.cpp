/*
 * Registers the three insurance screens with the storyboard, each identifier paired with a factory
 * that makes its class. The receipt is registered under the form's kReceiptIdentifier, which is
 * the same identifier the form instantiates when a payment succeeds.
 */
#include "cheques_loans_insurance/BKInsuranceScreensRegistration.h"

#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "cheques_loans_insurance/BKInsurancePayoutViewController.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewController.h"
#include "platform/view/Storyboard.h"

#include <string>

namespace {

// The lambda captures nothing and makes a new Screen on every call.
template <class Screen> void registerScreen(const char* identifier) {
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(identifier), [] { return platform::ViewController::make<Screen>(); });
}

} // namespace

void BKRegisterInsuranceScreens() {
    registerScreen<BKInsurancePayoutViewController>(BKInsurancePayoutViewController::kIdentifier);
    registerScreen<BKInsuranceTypeSelectionViewController>(
        BKInsuranceTypeSelectionViewController::kIdentifier);
    registerScreen<BKInsurancePayoutReceiptTableViewController>(
        BKInsurancePayoutViewController::kReceiptIdentifier);
}
