/*
 * Registers this module's screens in two ways. A table pairs each storyboard identifier with a
 * factory that builds the screen, and each pair is registered in every storyboard language. Three
 * screens with no identifier are registered by class name in BKScreenCatalog instead. The
 * factories are captureless lambdas, so they convert to the plain function pointer the table
 * holds.
 */
#include "mobile_qr_transfers/BKMobileQRTransfersScreens.h"

#include "mobile_qr_transfers/BKConfirmQrCodeTransferViewController.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferViewController.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep1.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep2.h"
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

#include <memory>
#include <string_view>

namespace {

// One storyboard entry: the identifier it is found by and a function that returns a screen when
// called.
struct StoryboardScreen {
    std::string_view identifier;
    std::shared_ptr<platform::ViewController> (*make)();
};

// The confirmation identifier comes from BKTransferToMobileConfirmationScreen, but the screen
// built for it is BKTransferToMobileStepTwoViewController. The multi-signatory step-two screen is
// listed here because it has an identifier; its form has none.
const StoryboardScreen kScreens[] = {
    {BKTransferToMobileViewController::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKTransferToMobileViewController>();
     }},
    {BKTransferToMobileConfirmationScreen::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKTransferToMobileStepTwoViewController>();
     }},
    {BKTransferToMobilePermissionViewController::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKTransferToMobilePermissionViewController>();
     }},
    {BKTransferAccountsToMobileViewController::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKTransferAccountsToMobileViewController>();
     }},
    {BKDigitalSignatureFundTransferViewController::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKDigitalSignatureFundTransferViewController>();
     }},
    {BKDigitalSignatureFundTransferStep2Controller::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKDigitalSignatureFundTransferStep2Controller>();
     }},
    {BKEnteghalDigaranEmzaDigitalStep2::kIdentifier,
     []() -> std::shared_ptr<platform::ViewController> {
         return platform::ViewController::make<BKEnteghalDigaranEmzaDigitalStep2>();
     }},
};

} // namespace

// Registers factories only; no screen is built here.
void BKRegisterMobileQRTransfersScreens() {
    for (const auto& screen : kScreens)
        platform::Storyboard::registerScreenInAllLanguages(std::string(screen.identifier), screen.make);
    // Screens without a storyboard identifier (the multi-signatory form, the QR request screens),
    // made by class name.
    BKScreenCatalog::registerScreen(std::string(BKEnteghalDigaranEmzaDigitalStep1::kClassName), [] {
        return platform::ViewController::make<BKEnteghalDigaranEmzaDigitalStep1>();
    });
    BKScreenCatalog::registerScreen(std::string(BKQrCodeTransferViewController::kClassName), [] {
        return platform::ViewController::make<BKQrCodeTransferViewController>();
    });
    BKScreenCatalog::registerScreen(std::string(BKConfirmQrCodeTransferViewController::kClassName), [] {
        return platform::ViewController::make<BKConfirmQrCodeTransferViewController>();
    });
}
