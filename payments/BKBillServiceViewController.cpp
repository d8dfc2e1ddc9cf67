/*
 * Maps each of the three tiles of the bill services menu to the screen it opens. tileSpecs hands
 * the kTiles table to the base, and screenForTag builds a new screen on each call. Before
 * returning it, screenForTag sets the chooser's service type or the saved list's bills-only flag.
 */
#include "payments/BKBillServiceViewController.h"

#include "banking/BKPaymentScreens.h"
#include "banking/BKSavedEntriesScreen.h"
#include "payments/BKBillPaidViewController.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTheme.h"

#include <string_view>

namespace {

// These tags tie each kTiles entry to its case in screenForTag; any other value makes screenForTag
// return null.
constexpr std::int64_t kPaymentTag = 0;
constexpr std::int64_t kSavedBillsTag = 1;
constexpr std::int64_t kPaidBillsTag = 2;

struct BillServiceTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
};

// In grid order, two a row: the third stands alone.
constexpr BillServiceTile kTiles[] = {
    {kPaymentTag, "MESSAGECOMMAND_PG_TITLE", "bill%@.png"},
    {kSavedBillsTag, "SAVED_BILLS_TITLE", "bill%@.png"},
    {kPaidBillsTag, "MESSAGECOMMAND_PGS_TITLE", "chequeservice%@.png"},
};

} // namespace

void BKBillServiceViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
}

std::vector<BKTileSpec> BKBillServiceViewController::tileSpecs() const {
    return tileSpecsOf(kTiles);
}

std::shared_ptr<platform::ViewController> BKBillServiceViewController::screenForTag(std::int64_t tag) {
    switch (tag) {
    case kPaymentTag: {
        // The catalog builds the screen by class name. If it returns null or another type, the
        // cast fails and the service type is not set, but the screen is still returned as made.
        auto screen = BKScreenCatalog::make(BKCardOrAccountChooserScreen::kClassName);
        if (auto chooser = std::dynamic_pointer_cast<BKCardOrAccountChooserScreen>(screen))
            chooser->setServiceType(BKCardOrAccountChooserScreen::kBillService);
        return screen;
    }
    case kSavedBillsTag: {
        // As with the chooser, the bills-only flag is set only when the made screen really is a
        // BKSavedEntriesScreen.
        auto screen = BKInstantiateLanguageScreen(BKSavedEntriesScreen::kIdentifier);
        if (auto list = std::dynamic_pointer_cast<BKSavedEntriesScreen>(screen))
            list->setUseForSavedBills(true);
        return screen;
    }
    case kPaidBillsTag:
        return BKInstantiateLanguageScreen(BKBillPaidViewController::kIdentifier);
    default:
        return nullptr;
    }
}
