/*
 * Implements the base screen's hooks: bar items once at load, title and theme colours at each
 * appearance, a disappearance hook, and a return to login from any alert it delegates.
 */
#include "ui/BKViewController.h"

#include "core/BKLocalization.h"

void BKViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    // The hide flag is read only here, so it must be set before this runs.
    buildNavigationBarItems(!isHideAppIcon());
}

void BKViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    // The main menu is titled with the bank's name.
    setTitle(className() == "BKMainViewController" ? BKOwnBankName() : localizedScreenTitle());
    applyThemeColors();
}

void BKViewController::viewDidDisappear(bool animated) {
    platform::ViewController::viewDidDisappear(animated);
    screenDidDisappear();
}

void BKViewController::alertViewClickedButtonAtIndex(platform::AlertView&, int) {
    // Every button leads to the login page, whatever its index.
    goToLoginPage();
}
