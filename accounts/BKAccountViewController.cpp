/*
 * Builds the account settings tile menu from a table of six tiles, each tied to a storyboard
 * screen in the current language. A tapped tag is looked up in the table, its screen is
 * instantiated, and the account list and the passcode change screens are given their mode before
 * being returned.
 */
#include "accounts/BKAccountViewController.h"

#include "accounts/BKAccountManagementViewController.h"
#include "banking/BKPasscodeChangeScreen.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

struct AccountSettingsTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens.
    std::string_view identifier;
};

// In grid order, two a row.
constexpr AccountSettingsTile kAccountTiles[] = {
    {2, "MESSAGECOMMAND_GAP_TITLE", "getpasscode%@.png", "accountPasswordWithCardViewController"},
    {1, "MESSAGECOMMAND_PIN_TITLE", "passcodewhite%@.png", "changePasscodeViewController"},
    {4, "MESSAGECOMMAND_REP_TITLE", "transfer%@.png", "transferAccountsToMobileViewController"},
    {6, "APPLICATION_UI_SHEBA", "calculator%@.png", "calculateBinViewController"},
    {0, "MESSAGECOMMAND_LIST_TITLE", "accountlist%@.png", "accountmanagementViewController"},
    {5, "MESSAGECOMMAND_TMP_TITLE", "newsim%@.png", "transferToMobilePermissionViewController"},
};

} // namespace

void BKAccountViewController::viewDidLoad() {
    // Set before the base load runs, so anything the base lays out then already leaves out the bar
    // height.
    tileGrid()->setHeightLeftOut(kBarHeight);
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKAccountViewController::tileSpecs() const {
    return tileSpecsOf(kAccountTiles);
}

std::shared_ptr<platform::ViewController> BKAccountViewController::screenForTag(std::int64_t tag) {
    for (const auto& tile : kAccountTiles) {
        if (tile.tag != tag)
            continue;
        auto screen = BKInstantiateLanguageScreen(tile.identifier);
        // An unregistered identifier yields null, which matches neither cast and is returned as
        // is; a tag in no row, such as 3, returns null.
        if (auto list = std::dynamic_pointer_cast<BKAccountManagementViewController>(screen))
            list->setAccountManagementType(BKAccountManagementViewController::kManagementType);
        else if (auto change = std::dynamic_pointer_cast<BKPasscodeChangeScreen>(screen))
            change->setPassCodeType(BKPasscodeChangeScreen::kTypeAccountPasswordOfChosenAccount);
        return screen;
    }
    return nullptr;
}
