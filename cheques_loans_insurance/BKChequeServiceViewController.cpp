/*
 * Backs the cheque services menu. A fixed table of four tiles gives each tag its title key, image
 * name pattern and storyboard identifier. tileSpecs hands that table to the tile grid, and
 * screenForTag maps a tapped tag back to a new screen of the language's storyboard. Tag 4 has no
 * tile and is matched on its own.
 */
#include "cheques_loans_insurance/BKChequeServiceViewController.h"

#include "platform/view/NavigationItem.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

// One tile of the menu; its tag is also the key screenForTag looks up.
struct ChequeServiceTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    std::string_view identifier;
};

// In grid order, two a row.
constexpr ChequeServiceTile kTiles[] = {
    {0, "MESSAGECOMMAND_CAA_TITLE", "chequeamount%@.png", "chequeamountViewController"},
    {1, "MESSAGECOMMAND_CHK_TITLE", "chequeinquiry%@.png", "inquirychequeViewController"},
    {2, "MESSAGECOMMAND_CHD_TITLE", "chequedate%@.png", "chequeDateViewController"},
    {3, "MESSAGECOMMAND_CHT_TITLE", "chequeTransmission%@.png", "chequeTransmissionViewController"},
};

constexpr std::string_view kChequeBookStatementIdentifier = "suratHesabDasteCheckViewController";

} // namespace

void BKChequeServiceViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKChequeServiceViewController::tileSpecs() const {
    return tileSpecsOf(kTiles);
}

std::shared_ptr<platform::ViewController> BKChequeServiceViewController::screenForTag(std::int64_t tag) {
    // Checked before the table, since no tile carries tag 4.
    if (tag == kChequeBookStatementTag)
        return BKInstantiateLanguageScreen(kChequeBookStatementIdentifier);
    for (const auto& tile : kTiles) {
        if (tile.tag == tag)
            return BKInstantiateLanguageScreen(tile.identifier);
    }
    // Any tag outside 0 to 4, for example 5 or -1, finds nothing and gets null.
    return nullptr;
}
