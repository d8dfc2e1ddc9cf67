/*
 * Maps screen identifiers to factories for the transfer screens, so that the storyboards and the
 * screen catalog can build a new controller each time one of these screens is asked for by name.
 * Most screens go into the storyboards under their storyboard identifiers. Three go only into
 * BKScreenCatalog, under their class names. A lookup made before this runs finds whatever stood
 * under the identifier before.
 */
#include "transfers/BKTransferScreens.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "platform/view/Storyboard.h"
#include "transfers/BKCardOrAccountViewController.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "transfers/BKPayaTransferOneStageViewController.h"
#include "transfers/BKPayaTransferStepTwoViewController.h"
#include "transfers/BKPayaTransferViewController.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"
#include "transfers/BKTransferAccountToCardViewController.h"
#include "transfers/BKTransferCardToCardStepTwoViewController.h"
#include "transfers/BKTransferCardToCardViewController.h"
#include "transfers/BKTransferLimitTableViewController.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "transfers/BKTransferToOtherStepTwoViewController.h"
#include "transfers/BKTransferToOtherViewController.h"
#include "ui/BKScreenCatalog.h"

// Each lambda is a factory that makes a new controller on every call. Two pushes of the same
// identifier therefore get two separate screens, each with its own state.
void BKRegisterTransferScreens() {
    // Three keys come from the classes' own kIdentifier constants instead of literals: the
    // destination picker, the card-to-card confirmation and the limits table. Callers that use the
    // same constant always match the key registered here.
    platform::Storyboard::registerScreenInAllLanguages(BKDestinationAccountPickerScreen::kIdentifier, [] {
        return platform::ViewController::make<BKDestAccSelectViewController>();
    });
    // The receipt is registered under the literal its header gives. Any screen that builds it by
    // name depends on this exact spelling, including the case of each letter.
    platform::Storyboard::registerScreenInAllLanguages("transferReceiptTableViewController", [] {
        return platform::ViewController::make<BKTransferReceiptTableViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("transfertoothertwoViewController", [] {
        return platform::ViewController::make<BKTransferToOtherStepTwoViewController>();
    });
    // Here the account-or-card chooser and the token selection are entered only in the screen
    // catalog, by class name. A storyboard lookup will not find them through this function.
    BKScreenCatalog::registerScreen("BKCardOrAccountViewController", [] {
        return platform::ViewController::make<BKCardOrAccountViewController>();
    });
    BKScreenCatalog::registerScreen("BKTokenSelectionViewController", [] {
        return platform::ViewController::make<BKTokenSelectionViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("transfertootherViewController", [] {
        return platform::ViewController::make<BKTransferToOtherViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("transferCardtoCardViewController", [] {
        return platform::ViewController::make<BKTransferCardToCardViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKCardToCardConfirmationScreen::kIdentifier, [] {
        return platform::ViewController::make<BKTransferCardToCardStepTwoViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("toaccountViewController", [] {
        return platform::ViewController::make<BKTransferToAccountViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("accounttocardViewController", [] {
        return platform::ViewController::make<BKTransferAccountToCardViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("transferAccountToCardStepTwoViewController", [] {
        return platform::ViewController::make<BKTransferAccountToCardStepTwoViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("payatransferViewController", [] {
        return platform::ViewController::make<BKPayaTransferViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages("payaTransferStepTwoViewController", [] {
        return platform::ViewController::make<BKPayaTransferStepTwoViewController>();
    });
    // Nothing opens the one-screen IBAN transfer; it is made by its class name.
    BKScreenCatalog::registerScreen("BKPayaTransferOneStageViewController", [] {
        return platform::ViewController::make<BKPayaTransferOneStageViewController>();
    });
    platform::Storyboard::registerScreenInAllLanguages(BKTransferLimitTableViewController::kIdentifier, [] {
        return platform::ViewController::make<BKTransferLimitTableViewController>();
    });
}
