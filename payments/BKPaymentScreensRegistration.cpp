/*
 * Registers a factory for each payment screen, so a fresh view controller of the right class can
 * be built on demand. Nine screens go to the storyboard under an identifier, in every language,
 * and three go to the screen catalog under a class name. The identifiers come from three places: a
 * screen interface's constant (BKBillPaymentScreen, BKSIMChargeScreen and others), the
 * controller's own kIdentifier turned into a std::string, or a literal string. Each lambda
 * captures nothing and returns a new controller each time it is called. Screens therefore share no
 * state through this registration.
 */
#include "payments/BKPaymentScreensRegistration.h"

#include "payments/BKBillPaidViewController.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKBillPaymentViewController.h"
#include "payments/BKBillServiceViewController.h"
#include "payments/BKBoughtChargeViewController.h"
#include "payments/BKChargeServiceViewController.h"
#include "payments/BKSIMChargeViewController.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "payments/BKSpecialBillPaymentViewController.h"
#include "payments/BKSpecialPaymentReceiptViewController.h"
#include "payments/BKSpecialPaymentStep2ViewController.h"
#include "payments/BKTopupOperatorViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

#include <string>

void BKRegisterPaymentScreens() {
    // The key is the screen interface's identifier, not the controller's, so callers asking for
    // BKBillPaymentScreen get this controller.
    platform::Storyboard::registerScreenInAllLanguages(BKBillPaymentScreen::kIdentifier, [] {
        return platform::ViewController::make<BKBillPaymentViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKBillPaymentStepTwoViewController::kIdentifier),
        [] { return platform::ViewController::make<BKBillPaymentStepTwoViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKBillPaidViewController::kIdentifier),
        [] { return platform::ViewController::make<BKBillPaidViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKTopupOperatorViewController::kIdentifier),
        [] { return platform::ViewController::make<BKTopupOperatorViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(BKSIMChargeScreen::kIdentifier, [] {
        return platform::ViewController::make<BKSIMChargeViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKBoughtChargeViewController::kIdentifier),
        [] { return platform::ViewController::make<BKBoughtChargeViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKSpecialBillPaymentViewController::kIdentifier),
        [] { return platform::ViewController::make<BKSpecialBillPaymentViewController>(); });
    // The confirmation screen's identifier builds BKSpecialPaymentStep2ViewController; the
    // interface and class names differ, so look here to find which class answers it.
    platform::Storyboard::registerScreenInAllLanguages(BKSpecialPaymentConfirmationScreen::kIdentifier, [] {
        return platform::ViewController::make<BKSpecialPaymentStep2ViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKSpecialPaymentReceiptScreen::kIdentifier, [] {
        return platform::ViewController::make<BKSpecialPaymentReceiptViewController>();
    });
    // The catalog entry is keyed by the class's kClassName constant, so renaming that constant
    // changes the key.
    BKScreenCatalog::registerScreen(std::string(BKSelectSIMPriceViewController::kClassName), [] {
        return platform::ViewController::make<BKSelectSIMPriceViewController>();
    });
    // Keyed by a literal, unlike the price picker above, so renaming the class leaves this key
    // unchanged.
    BKScreenCatalog::registerScreen("BKChargeServiceViewController", [] {
        return platform::ViewController::make<BKChargeServiceViewController>();
    });
    BKScreenCatalog::registerScreen("BKBillServiceViewController", [] {
        return platform::ViewController::make<BKBillServiceViewController>();
    });
}
