/*
 * Registers factories for three account screens: two under storyboard identifiers in every
 * language, one in the screen catalog under its class name. Each factory makes a new screen
 * whenever it is called.
 */
#include "accounts/BKAccountFormsRegistration.h"

#include "accounts/BKAccountPasswordWithCardViewController.h"
#include "accounts/BKCalculateBinViewController.h"
#include "accounts/BKTransferAccountViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterAccountFormScreens() {
    platform::Storyboard::registerScreenInAllLanguages("accountPasswordWithCardViewController", [] {
        return platform::ViewController::make<BKAccountPasswordWithCardViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("calculateBinViewController", [] {
        return platform::ViewController::make<BKCalculateBinViewController>();
    });
    // Keyed by the class name, not by a storyboard identifier.
    BKScreenCatalog::registerScreen("BKTransferAccountViewController", [] {
        return platform::ViewController::make<BKTransferAccountViewController>();
    });
}
