/*
 * Registers four account screens: the management list and the add-account screen as storyboard
 * screens in every language, and the two account tile menus in the screen catalog under their
 * class names. Each registration stores a lambda that makes the controller with make<>() when it
 * is called.
 */
#include "accounts/BKAccountScreensRegistration.h"

#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountServicesViewController.h"
#include "accounts/BKAccountViewController.h"
#include "accounts/BKAddAccountViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterAccountManagementScreens() {
    platform::Storyboard::registerScreenInAllLanguages("accountmanagementViewController", [] {
        return platform::ViewController::make<BKAccountManagementViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("addaccountViewController", [] {
        return platform::ViewController::make<BKAddAccountViewController>();
    });
    BKScreenCatalog::registerScreen("BKAccountViewController",
                                    [] { return platform::ViewController::make<BKAccountViewController>(); });
    BKScreenCatalog::registerScreen("BKAccountServicesViewController", [] {
        return platform::ViewController::make<BKAccountServicesViewController>();
    });
}
