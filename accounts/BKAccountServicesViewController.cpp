/*
 * Drives the account services tile menu from constant tables: kTiles maps each tile tag to its
 * title, image and storyboard identifier, and two sheet tables list the loans and transfers
 * buttons. A tapped tag goes through screenForTile, which shows a sheet, sends the insurance-list
 * command, or makes the tile's screen through screenForTag. The tile grid's isPushed flag blocks
 * the tiles while a sheet is up or the insurance command is pending, and each path that ends a
 * sheet or the command clears it.
 */
#include "accounts/BKAccountServicesViewController.h"

#include "banking/BKGetInsuranceListService.h"
#include "banking/BKInsurancePayoutScreen.h"
#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKActionSheetLook.h"
#include "ui/BKTheme.h"

#include <span>
#include <string_view>

namespace {

// One row of kTiles; tag is what screenForTile receives, while the row's place in kTiles, not its
// tag, decides its place in the grid (tag 1 sits seventh).
struct AccountServicesTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens; "" for the tiles that show a sheet.
    std::string_view identifier;
};

// In display order, two a row.
constexpr AccountServicesTile kTiles[] = {
    {0, "MESSAGECOMMAND_BAL_TITLE", "accountremain%@.png", "balanceViewController"},
    {2, "MESSAGECOMMAND_TRN_TITLE", "bill%@.png", "billsViewController"},
    {3, "MESSAGECOMMAND_LONN_TITLE", "facilities%@.png", ""},
    {4, "MESSAGECOMMAND_CT_TITLE", "transfer%@.png", ""},
    {5, "MESSAGECOMMAND_SCCC_TITLE", "simcharge%@.png", BKSIMChargeScreen::kIdentifier},
    {6, "MESSAGECOMMAND_PG_TITLE", "billpayment%@.png", "billpaymentViewController"},
    {1, "MESSAGECOMMAND_CTB_TITLE", "accountremain%@.png", "totalAccountsBalanceViewController"},
    {7, "MESSAGECOMMAND_ACI_TITLE", "billpayment%@.png", "getCustomerIDViewController"},
};

// One sheet button; its index in its array equals its index in the shown sheet because showSheet
// adds the buttons in array order, which sheetTarget relies on.
struct SheetButton {
    std::string_view titleKey;
    // "" for the cancel button, always the last.
    std::string_view identifier;
};

constexpr SheetButton kLoansSheet[] = {
    {"APPLICATION_UI_GETFACILITIESINFO", "facilitiesInfoViewController"},
    {"APPLICATION_UI_INBANKFACILITIESPAYMENT", "facilitiespaymentinViewController"},
    {"APPLICATION_UI_OUTBANKFACILITIESPAYMENT", "facilitiespaymentoutViewController"},
    {"APPLICATION_UI_CANCEL", ""},
};

constexpr SheetButton kTransfersSheet[] = {
    {"APPLICATION_UI_ATM_MONEY", "atmTicketViewController"},
    {"APPLICATION_UI_TRANSFERTOMYACCOUNT", "toaccountViewController"},
    {"APPLICATION_UI_TRANSFERTOTHERACCOUNT", "transfertootherViewController"},
    {"APPLICATION_UI_TRANSFERPAYA", "payatransferViewController"},
    {"APPLICATION_UI_TRANSFERFROMACCOUNTTOCARD", "accounttocardViewController"},
    {"APPLICATION_UI_TRANSFERTOMOBILE", "transferToMobileViewController"},
    {"APPLICATION_UI_CANCEL", ""},
};

// Any tag other than the two sheet tags gives an empty span, so sheetTarget returns "" and
// reachableScreens adds nothing for it.
std::span<const SheetButton> sheetButtons(std::int64_t sheetTag) {
    if (sheetTag == BKAccountServicesViewController::kLoansSheetTag)
        return kLoansSheet;
    if (sheetTag == BKAccountServicesViewController::kTransfersSheetTag)
        return kTransfersSheet;
    return {};
}

} // namespace

void BKAccountServicesViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKAccountServicesViewController::tileSpecs() const {
    return tileSpecsOf(kTiles);
}

std::shared_ptr<platform::ViewController> BKAccountServicesViewController::screenForTile(std::int64_t tag) {
    if (tag == kLoansTag || tag == kTransfersTag) {
        showSheet(tag);
        return nullptr;
    }
    // kInsuranceAction must be caught here because no kTiles row carries it, so screenForTag alone
    // would return null for it without sending anything.
    if (tag == kInsuranceAction) {
        sendInsuranceList();
        return nullptr;
    }
    return screenForTag(tag);
}

std::shared_ptr<platform::ViewController> BKAccountServicesViewController::screenForTag(std::int64_t tag) {
    for (const auto& tile : kTiles) {
        // Tags 3 and 4 have an empty identifier and are skipped, so screenForTag(3) returns null;
        // a tag found in no row, such as 10, also returns null.
        if (tile.tag != tag || tile.identifier.empty())
            continue;
        auto screen = BKInstantiateLanguageScreen(tile.identifier);
        // A bill or a charge code bought from the account services is paid from an account.
        if (auto payment = std::dynamic_pointer_cast<BKBillPaymentScreen>(screen))
            payment->setBillPaymentType(kBKPayFromAccount);
        if (auto payment = std::dynamic_pointer_cast<BKSIMChargeScreen>(screen))
            payment->setSIMChargePaymentType(kBKPayFromAccount);
        return screen;
    }
    return nullptr;
}

std::string BKAccountServicesViewController::sheetTarget(std::int64_t sheetTag, int buttonIndex) {
    const auto buttons = sheetButtons(sheetTag);
    // For the transfers sheet, index 1 gives "toaccountViewController", index 6 is the cancel row
    // and gives "", and index 7 or -1 fails this check and gives "" too.
    if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= buttons.size())
        return {};
    return std::string(buttons[static_cast<std::size_t>(buttonIndex)].identifier);
}

std::vector<std::shared_ptr<platform::ViewController>>
BKAccountServicesViewController::reachableScreens() const {
    // Adds a fresh instance for each non-cancel sheet button, at most 3 loan and 6 transfer
    // screens, skipping identifiers that cannot be instantiated.
    auto screens = BKTileMenuViewController::reachableScreens();
    for (const std::int64_t sheetTag : {kLoansSheetTag, kTransfersSheetTag}) {
        for (const auto& button : sheetButtons(sheetTag)) {
            if (button.identifier.empty())
                continue;
            if (auto screen = BKInstantiateLanguageScreen(button.identifier))
                screens.push_back(std::move(screen));
        }
    }
    return screens;
}

// --- Sheets ----------------------------------------------------------------------------------------

void BKAccountServicesViewController::showSheet(std::int64_t tileTag) {
    // Any tag other than kLoansTag selects the transfers sheet.
    const std::int64_t sheetTag = tileTag == kLoansTag ? kLoansSheetTag : kTransfersSheetTag;
    const auto buttons = sheetButtons(sheetTag);
    // The controller itself is the sheet's delegate, so the clicked and cancel callbacks below
    // receive its answers.
    auto sheet = platform::ActionSheet::create(
        "",
        std::static_pointer_cast<platform::ActionSheetDelegate>(
            std::static_pointer_cast<BKAccountServicesViewController>(shared_from_this())),
        "", "");
    // addButtonWithTitle returns the new button's index, so after the loop last is the index of
    // the final table entry, the cancel button.
    int last = -1;
    for (const auto& button : buttons)
        last = sheet->addButtonWithTitle(BKLocalizedString(button.titleKey));
    sheet->setCancelButtonIndex(last);
    sheet->setTag(sheetTag);
    sheet->showInView(view());
}

void BKAccountServicesViewController::willPresentActionSheet(platform::ActionSheet& actionSheet) {
    BKRestyleActionSheet(actionSheet, kSheetButtonFontReduction);
}

void BKAccountServicesViewController::didPresentActionSheet(platform::ActionSheet&) {
    // The grid freed the tiles when the tapped tag opened no screen.
    tileGrid()->setIsPushed(true);
}

void BKAccountServicesViewController::actionSheetClickedButtonAtIndex(platform::ActionSheet& actionSheet,
                                                                      int buttonIndex) {
    const std::string target = sheetTarget(actionSheet.tag(), buttonIndex);
    if (!target.empty()) {
        auto screen = BKInstantiateLanguageScreen(target);
        // Pushes only when both the screen and a navigation controller exist; otherwise the tap
        // just frees the tiles below.
        if (const auto navigation = navigationController(); screen && navigation)
            navigation->pushViewController(std::move(screen), true);
    }
    // Runs for every button, cancel included, undoing the block set in didPresentActionSheet.
    tileGrid()->setIsPushed(false);
}

void BKAccountServicesViewController::actionSheetCancel(platform::ActionSheet&) {
    tileGrid()->setIsPushed(false);
}

// --- Insurance -------------------------------------------------------------------------------------

void BKAccountServicesViewController::sendInsuranceList() {
    // Held before sending: an end that comes at once (no network) frees them again.
    tileGrid()->holdTiles();
    // A new command replaces any earlier one, so from here on serviceWillReportOutcome frees the
    // tiles for this command only.
    getInsuranceListService_ = BKGetInsuranceListService::create();
    if (sendCommand(*getInsuranceListService_) != BKSendResult::Sent)
        tileGrid()->setIsPushed(false);
}

void BKAccountServicesViewController::serviceWillReportOutcome(BKService& service) {
    BKTileMenuViewController::serviceWillReportOutcome(service);
    // The base handling runs first; the tiles are then freed only when the ending command is the
    // current insurance command, compared by address.
    if (&service == getInsuranceListService_.get())
        tileGrid()->setIsPushed(false);
}

void BKAccountServicesViewController::getInsuranceListServiceSuccessWithInsurances(
    BKGetInsuranceListService&, const BKInsuranceList& insurances) {
    auto screen = BKInstantiateLanguageScreen(BKInsurancePayoutScreen::kIdentifier);
    // The cast fails when the identifier is not registered or gives another type; then, as without
    // a navigation controller, nothing is shown and the list is dropped.
    auto* form = dynamic_cast<BKInsurancePayoutScreen*>(screen.get());
    const auto navigation = navigationController();
    if (!form || !navigation)
        return;
    form->setInsurances(insurances);
    navigation->pushViewController(std::move(screen), true);
}

void BKAccountServicesViewController::getInsuranceListServiceWithString(BKGetInsuranceListService&,
                                                                        const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
