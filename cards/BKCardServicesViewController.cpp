/*
 * Builds the card services menu from a table of tiles. Each tile maps a tag to a title, an image
 * name format, the storyboard identifier of the screen it opens, and an optional mode to set on
 * that screen. tileSpecs turns the table into the grid, and screenForTag finds a tile by tag,
 * instantiates its screen in the current language and applies the tile's setting.
 */
#include "cards/BKCardServicesViewController.h"

#include "banking/BKPaymentScreens.h"
#include "cards/BKCardFormScreen.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKTheme.h"

#include <optional>
#include <string_view>

namespace {

// What a tile sets on the screen it opens.
enum class Setting { Nothing, CardServiceType, BillPaymentType, SIMChargePaymentType };

// One tile of the menu; kTiles holds them in grid order.
struct CardServiceTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens.
    std::string_view identifier;
    // Which setter applySetting calls on the opened screen.
    Setting setting;
    // The mode handed to that setter; it is 0 and unused when the setting is Nothing.
    int value;
};

// In grid order, two a row. No tile carries tag 7.
constexpr CardServiceTile kTiles[] = {
    {0, "MESSAGECOMMAND_CT3_TITLE", "cardstatement%@.png", "transferCardtoCardViewController",
     Setting::Nothing, 0},
    {1, "MESSAGECOMMAND_BLC_TITLE", "cardremain%@.png", BKCardFormScreen::kIdentifier,
     Setting::CardServiceType, BKCardFormScreen::kBalance},
    {2, "MESSAGECOMMAND_CTS_TITLE", "cardstatement%@.png", BKCardFormScreen::kIdentifier,
     Setting::CardServiceType, BKCardFormScreen::kStatement},
    {3, "MESSAGECOMMAND_PG_TITLE", "billpayment%@.png", BKBillPaymentScreen::kIdentifier,
     Setting::BillPaymentType, kBKPayByCard},
    {4, "MESSAGECOMMAND_TCC_TITLE", "simcharge%@.png", "topupOperatorViewController", Setting::Nothing, 0},
    {5, "MESSAGECOMMAND_SCCC_TITLE", "simcharge%@.png", BKSIMChargeScreen::kIdentifier,
     Setting::SIMChargePaymentType, kBKPayByCard},
    {6, "MESSAGECOMMAND_LCA_TITLE", "missingcard%@.png", BKCardFormScreen::kIdentifier,
     Setting::CardServiceType, BKCardFormScreen::kLostCard},
    {8, "MESSAGECOMMAND_CAL_TITLE", "cardrelation%@.png", BKCardFormScreen::kIdentifier,
     Setting::CardServiceType, BKCardFormScreen::kRelatedAccounts},
};

// Each setting is applied through a dynamic_cast, so a screen of an unexpected class is returned
// unchanged instead of being mis-set.
void applySetting(platform::ViewController& screen, Setting setting, int value) {
    switch (setting) {
    case Setting::Nothing:
        return;
    case Setting::CardServiceType:
        if (auto form = dynamic_cast<BKCardFormScreen*>(&screen))
            form->setCardServiceType(value);
        return;
    case Setting::BillPaymentType:
        if (auto payment = dynamic_cast<BKBillPaymentScreen*>(&screen))
            payment->setBillPaymentType(value);
        return;
    case Setting::SIMChargePaymentType:
        if (auto payment = dynamic_cast<BKSIMChargeScreen*>(&screen))
            payment->setSIMChargePaymentType(value);
        return;
    }
}

} // namespace

void BKCardServicesViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

// The spec order follows kTiles, which fixes the grid order.
std::vector<BKTileSpec> BKCardServicesViewController::tileSpecs() const {
    return tileSpecsOf(kTiles);
}

// Searches kTiles linearly by tag. A tag with no tile, such as 7, gives null, and so does an
// identifier with no registered screen.
std::shared_ptr<platform::ViewController> BKCardServicesViewController::screenForTag(std::int64_t tag) {
    for (const auto& tile : kTiles) {
        if (tile.tag != tag)
            continue;
        auto screen = BKInstantiateLanguageScreen(tile.identifier);
        // The setting is applied before the screen is returned, so the mode is in place before the
        // screen is shown.
        if (screen)
            applySetting(*screen, tile.setting, tile.value);
        return screen;
    }
    return nullptr;
}
