/*
 * Makes the cheque screens reachable by name. The services menu goes into the screen catalog under
 * its class name. The five form screens (amount, inquiry, maturity date, transmission and
 * BKSuratHesabDasteCheckViewController) go to the storyboard registry under their kIdentifier, for
 * every language. Each entry gets a factory that builds its controller through make(). Screens
 * that are later opened by one of these identifiers depend on this having run.
 */
#include "cheques_loans_insurance/BKChequeScreensRegistration.h"

#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "cheques_loans_insurance/BKChequeDateViewController.h"
#include "cheques_loans_insurance/BKChequeServiceViewController.h"
#include "cheques_loans_insurance/BKChequeTransmissionViewController.h"
#include "cheques_loans_insurance/BKInquiryChequeViewController.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

#include <string>

// Each factory builds a new controller per call, so every opening gets its own instance; the
// catalog key is the same text the menu's className() returns.
void BKRegisterChequeScreens() {
    BKScreenCatalog::registerScreen("BKChequeServiceViewController", [] {
        return platform::ViewController::make<BKChequeServiceViewController>();
    });
    // The string_view identifier is copied into a std::string for the registry; registering in all
    // languages lets either language's storyboard find it.
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKChequeAmountViewController::kIdentifier),
        [] { return platform::ViewController::make<BKChequeAmountViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKInquiryChequeViewController::kIdentifier),
        [] { return platform::ViewController::make<BKInquiryChequeViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKChequeDateViewController::kIdentifier),
        [] { return platform::ViewController::make<BKChequeDateViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKChequeTransmissionViewController::kIdentifier),
        [] { return platform::ViewController::make<BKChequeTransmissionViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKSuratHesabDasteCheckViewController::kIdentifier),
        [] { return platform::ViewController::make<BKSuratHesabDasteCheckViewController>(); });
}
