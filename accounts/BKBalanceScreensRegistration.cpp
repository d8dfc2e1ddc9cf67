/*
 * Registers five screen classes under their storyboard identifiers in every language. Each factory
 * is a capture-free closure that makes a fresh default-built screen of the template's class when
 * called.
 */
#include "accounts/BKBalanceScreensRegistration.h"

#include "accounts/BKAccountBalanceViewController.h"
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "accounts/BKGetCustomerIDViewController.h"
#include "accounts/BKTotalAccountsBalanceViewController.h"
#include "platform/view/Storyboard.h"

namespace {

// One instantiation per screen class; the identifier is passed to the storyboard, and only the
// class is baked into the closure.
template <class Screen> void registerScreen(const char* identifier) {
    platform::Storyboard::registerScreenInAllLanguages(
        identifier, [] { return platform::ViewController::make<Screen>(); });
}

} // namespace

void BKRegisterBalanceScreens() {
    // Each call pairs one identifier with one class; two calls with the same identifier would
    // leave whichever the storyboard keeps.
    registerScreen<BKAccountBalanceViewController>("balanceViewController");
    registerScreen<BKTotalAccountsBalanceViewController>("totalAccountsBalanceViewController");
    registerScreen<BKGetCustomerIDViewController>("getCustomerIDViewController");
    registerScreen<BKAccountBillsViewController>("billsViewController");
    registerScreen<BKBillReceiptTableViewController>("billReceiptTableViewController");
}
