/*
 * Registers the factories that build the card screens. The card services menu goes into the screen
 * catalog under its class name; the other five go into every language's storyboard under their
 * identifiers. Each factory makes a new controller on every call.
 */
#include "cards/BKCardScreens.h"

#include "cards/BKATMTicketReceiptViewController.h"
#include "cards/BKATMTicketViewController.h"
#include "cards/BKCardBalanceViewController.h"
#include "cards/BKCardMissingWithAccountStepOneViewController.h"
#include "cards/BKCardMissingWithAccountStepTwoViewController.h"
#include "cards/BKCardServicesViewController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"

void BKRegisterCardScreens() {
    BKScreenCatalog::registerScreen("BKCardServicesViewController", [] {
        return platform::ViewController::make<BKCardServicesViewController>();
    });
    // The balance controller is registered under the card form identifier. The menu's tiles open
    // it for balance, statement, lost card and related accounts, setting the mode afterwards.
    platform::Storyboard::registerScreenInAllLanguages(BKCardFormScreen::kIdentifier, [] {
        return platform::ViewController::make<BKCardBalanceViewController>();
    });
    // The lost-card steps through an account: opened by identifier only, no tile leads to them.
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKCardMissingWithAccountStepOneViewController::kIdentifier),
        [] { return platform::ViewController::make<BKCardMissingWithAccountStepOneViewController>(); });
    // The second step is opened by the first step's push once the account's cards arrive.
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKCardMissingWithAccountStepTwoViewController::kIdentifier),
        [] { return platform::ViewController::make<BKCardMissingWithAccountStepTwoViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKATMTicketViewController::kIdentifier),
        [] { return platform::ViewController::make<BKATMTicketViewController>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        std::string(BKATMTicketReceiptViewController::kIdentifier),
        [] { return platform::ViewController::make<BKATMTicketReceiptViewController>(); });
}
