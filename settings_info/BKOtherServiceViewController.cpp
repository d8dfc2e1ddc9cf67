/*
 * Builds the other-services tile grid from one fixed table. A tap becomes either a new screen,
 * looked up by the tile's identifier, or one of three commands. The menu creates each command anew
 * on every tap and keeps it in a member. It holds the tiles before sending and frees them when the
 * send fails or when serviceWillReportOutcome sees one of its own commands end. Answers to the two
 * string-returning commands show in a plain alert.
 */
#include "settings_info/BKOtherServiceViewController.h"

#include "banking/BKChargeLastTreeService.h"
#include "core/commands/BKCheckVersionService.h"
#include "platform/view/NavigationItem.h"
#include "settings_info/BKGetLastResponseService.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

using Menu = BKOtherServiceViewController;

// One grid tile: its tag, the localisation key of its title, its image name, and the screen it
// opens.
struct OtherServiceTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens; "" for the tiles that send a command.
    std::string_view identifier;
};

// In grid order, two a row.
constexpr OtherServiceTile kTiles[] = {
    {Menu::kLastChargesTag, "MESSAGECOMMAND_SCI_TITLE", "lastcharge%@.png", ""},
    {1, "MESSAGECOMMAND_SCD_TITLE", "simcharge%@.png", "boughtChargeViewController"},
    {3, "MESSAGECOMMAND_CUR_TITLE", "exchange%@.png", "exchangeViewController"},
    {Menu::kVersionTag, "MESSAGECOMMAND_VRS_TITLE", "version%@.png", ""},
    {Menu::kLastReplyTag, "MESSAGECOMMAND_BUZ_TITLE", "lastmessage%@.png", ""},
    {6, "MESSAGECOMMAND_PGS_TITLE", "chequeservice%@.png", "billPaidViewController"},
    {10, "APPLICATION_UI_BRANCHFINDER_NEARBY", "mappin.png", "gyroMapViewController"},
    {11, "APPLICATION_UI_BRANCHFINDER", "mappin.png", "mapViewController"},
};

} // namespace

void BKOtherServiceViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKOtherServiceViewController::tileSpecs() const {
    return tileSpecsOf(kTiles);
}

std::shared_ptr<platform::ViewController> BKOtherServiceViewController::screenForTile(std::int64_t tag) {
    // Each command tile drops the menu's hold on the previous command of its kind and replaces it.
    // The member must stay set so that isMenuCommand can recognise the command when it ends.
    switch (tag) {
    case kLastChargesTag:
        chargeLastTreeService_ = BKChargeLastTreeService::create();
        sendFromTile(*chargeLastTreeService_);
        return nullptr;
    case kVersionTag:
        checkVersionService_ = BKCheckVersionService::create();
        // The version check sends the client's version, which comes from kBKCheckedClientVersion.
        checkVersionService_->setCurrentVersion(std::string(kBKCheckedClientVersion));
        sendFromTile(*checkVersionService_);
        return nullptr;
    case kLastReplyTag:
        getLastResponseService_ = BKGetLastResponseService::create();
        sendFromTile(*getLastResponseService_);
        return nullptr;
    default:
        return screenForTag(tag);
    }
}

std::shared_ptr<platform::ViewController> BKOtherServiceViewController::screenForTag(std::int64_t tag) {
    // A linear search over the table. The command tiles have empty identifiers, so their tags
    // return null here.
    for (const auto& tile : kTiles) {
        if (tile.tag == tag && !tile.identifier.empty())
            return BKInstantiateLanguageScreen(tile.identifier);
    }
    return nullptr;
}

void BKOtherServiceViewController::sendFromTile(BKService& command) {
    // Held before sending: an end that comes at once (no network) frees them again.
    tileGrid()->holdTiles();
    if (sendCommand(command) != BKSendResult::Sent)
        tileGrid()->setIsPushed(false);
}

// Matches by address against the three commands held now. A command from elsewhere, or one that
// has since been replaced, does not free the tiles.
bool BKOtherServiceViewController::isMenuCommand(const BKService& service) const {
    return &service == chargeLastTreeService_.get() || &service == checkVersionService_.get() ||
           &service == getLastResponseService_.get();
}

void BKOtherServiceViewController::chargeLastTreeServiceSeccessWithString(BKChargeLastTreeService&,
                                                                          const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKOtherServiceViewController::getLastResponseServiceSeccessWithString(BKGetLastResponseService&,
                                                                           const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKOtherServiceViewController::serviceWillReportOutcome(BKService& service) {
    // The base runs first, then the tiles are freed only for the menu's own commands.
    BKTileMenuViewController::serviceWillReportOutcome(service);
    if (isMenuCommand(service))
        tileGrid()->setIsPushed(false);
}
