/*
 * Builds the charge services menu from a fixed table of four tiles and decides what each tap does.
 * The last-charges tile opens no screen: it holds the grid, sends the "sci" command and keeps it
 * in chargeLastTreeService_. The grid is freed by a failed send or by serviceWillReportOutcome for
 * that command. The other tags go through screenForTag, which makes the chooser for the purchase
 * tile or a language storyboard screen for a tile with an identifier.
 */
#include "payments/BKChargeServiceViewController.h"

#include "banking/BKChargeLastTreeService.h"
#include "banking/BKPaymentScreens.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

struct ChargeServiceTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens; "" for the tiles that open none of the
    // language storyboard.
    std::string_view identifier;
};

// The tag of the purchase tile, which screenForTag handles apart because it needs its service type
// set.
constexpr std::int64_t kPurchaseTag = 3;

// In grid order, two a row.
constexpr ChargeServiceTile kChargeTiles[] = {
    {BKChargeServiceViewController::kLastChargesTag, "MESSAGECOMMAND_SCI_TITLE", "lastcharge%@.png", ""},
    {1, "MESSAGECOMMAND_SCD_TITLE", "simcharge%@.png", "boughtChargeViewController"},
    {2, "MESSAGECOMMAND_TCC_TITLE", "simcharge%@.png", "topupOperatorViewController"},
    {kPurchaseTag, "MESSAGECOMMAND_SCCC_TITLE", "simcharge%@.png", ""},
};

} // namespace

void BKChargeServiceViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKChargeServiceViewController::tileSpecs() const {
    return tileSpecsOf(kChargeTiles);
}

// The last-charges tag is caught before screenForTag, so that tag never reaches the table lookup,
// whose entry has an empty identifier anyway.
std::shared_ptr<platform::ViewController> BKChargeServiceViewController::screenForTile(std::int64_t tag) {
    if (tag == kLastChargesTag) {
        sendLastCharges();
        return nullptr;
    }
    return screenForTag(tag);
}

std::shared_ptr<platform::ViewController> BKChargeServiceViewController::screenForTag(std::int64_t tag) {
    if (tag == kPurchaseTag) {
        // If the catalog gives back null or some other screen type, the cast fails and the screen
        // is returned as it came, without the charge service type.
        auto screen = BKScreenCatalog::make(BKCardOrAccountChooserScreen::kClassName);
        if (auto chooser = std::dynamic_pointer_cast<BKCardOrAccountChooserScreen>(screen))
            chooser->setServiceType(BKCardOrAccountChooserScreen::kChargeService);
        return screen;
    }
    // Example: tag 1 matches the entry "boughtChargeViewController" and gets that screen; tag 7
    // matches nothing and gives null.
    for (const auto& tile : kChargeTiles) {
        if (tile.tag == tag && !tile.identifier.empty())
            return BKInstantiateLanguageScreen(tile.identifier);
    }
    return nullptr;
}

void BKChargeServiceViewController::sendLastCharges() {
    // Held before sending: an end that comes at once (no network) frees them again.
    tileGrid()->holdTiles();
    // Each send makes a new command and drops the menu's hold on the previous one. An outcome from
    // an older command then no longer matches the pointer checked in serviceWillReportOutcome.
    chargeLastTreeService_ = BKChargeLastTreeService::create();
    // Any result other than Sent means no outcome will follow, so the grid is freed here.
    if (sendCommand(*chargeLastTreeService_) != BKSendResult::Sent)
        tileGrid()->setIsPushed(false);
}

void BKChargeServiceViewController::chargeLastTreeServiceSeccessWithString(BKChargeLastTreeService&,
                                                                           const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// The base runs first; then only the menu's current "sci" command frees the grid, and outcomes of
// other services leave it held.
void BKChargeServiceViewController::serviceWillReportOutcome(BKService& service) {
    BKTileMenuViewController::serviceWillReportOutcome(service);
    if (&service == chargeLastTreeService_.get())
        tileGrid()->setIsPushed(false);
}
