// The two account tile menus: the account settings menu (tag 5 of the main menu) and the account
// services menu (tag 0), their tiles, what each tile and sheet button opens, and the tap guard.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountScreensRegistration.h"
#include "accounts/BKAccountServicesViewController.h"
#include "accounts/BKAccountViewController.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/view/ActionSheet.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Storyboard.h"
#include "testing/StandInScreen.h"
#include "ui/BKMainViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <optional>

namespace account_menus_test {
namespace {

struct Tile {
    std::int64_t tag;
    const char* titleKey;
    const char* image;
};

// Returns the first VXButton among the scroll view's direct subviews whose tag matches, or nullptr
// when no tile has that tag; other subview types are skipped by the failed cast.
template <class Menu> std::shared_ptr<VXButton> tileWithTag(const Menu& menu, std::int64_t tag) {
    for (const auto& view : menu.scrollView()->subviews())
        if (auto tile = std::dynamic_pointer_cast<VXButton>(view); tile && tile->tag() == tag)
            return tile;
    return nullptr;
}

// Checks the menu's items against the table entry by entry (tag, localized title, image name,
// image present in the main bundle), then checks that the grid's buttons appear in the same tag
// order.
template <class Menu> void expectTiles(const Menu& menu, const std::vector<Tile>& table) {
    const auto& items = menu.menuitems();
    // Stops the helper before indexing, so items[i] below stays in range for every table row.
    ASSERT_EQ(items.size(), table.size());
    // Gathered in subview order, so the final comparison also catches tiles that are missing,
    // repeated or reordered.
    std::vector<std::int64_t> tileTags;
    for (const auto& view : menu.scrollView()->subviews())
        if (auto tile = std::dynamic_pointer_cast<VXButton>(view))
            tileTags.push_back(tile->tag());
    std::vector<std::int64_t> tableTags;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].titleKey);
        tableTags.push_back(table[i].tag);
        EXPECT_EQ(items[i]->tag(), table[i].tag);
        EXPECT_EQ(items[i]->title(), BKLocalizedString(table[i].titleKey));
        ASSERT_TRUE(items[i]->image());
        EXPECT_EQ(items[i]->image()->name(), table[i].image);
        const std::string image = table[i].image;
        // Drops the four-character extension, because pathForResource takes the name and type
        // apart; "bill.png" is looked up as "bill" of type "png".
        EXPECT_TRUE(platform::Bundle::main().pathForResource(image.substr(0, image.size() - 4), "png"))
            << "the image exists in the resources";
    }
    EXPECT_EQ(tileTags, tableTags) << "the grid shows the tiles in the table's order";
}

// A registered English customer with the account screens registered as the start-up registers them.
class AccountMenusTest : public ScreenTest {
protected:
    // Registers the account form and management screens, so the storyboard can build the real
    // screens the tiles open.
    AccountMenusTest() {
        BKRegisterAccountFormScreens();
        BKRegisterAccountManagementScreens();
    }

    // A default-constructed Menu is used only to get the class name for the catalog lookup. EXPECT
    // rather than ASSERT is used because gtest's ASSERT needs a void function; callers assert on
    // the returned pointer.
    template <class Menu> std::shared_ptr<Menu> showMenu() {
        auto menu = std::dynamic_pointer_cast<Menu>(BKScreenCatalog::make(Menu().className()));
        EXPECT_TRUE(menu);
        if (menu)
            driver.showScreen(menu);
        return menu;
    }

    // Taps the tile and waits for its screen to be pushed.
    template <class Menu> void openTile(const Menu& menu, std::int64_t tag) {
        const auto tile = tileWithTag(menu, tag);
        // A failed ASSERT here returns only from this helper, so the calling test goes on to its
        // own checks.
        ASSERT_TRUE(tile) << "tile " << tag;
        driver.tap(tile);
        // The second test shows a tapped tile's push starting one second after the tap, so this
        // waits that second plus the push animation.
        driver.advance(1.0 + platform::kPushTransitionDuration);
    }

    void goBack() {
        // Pops with animation and waits the transition out, so the menu is the visible screen
        // again before the next tap.
        driver.rootNavigationController()->popViewControllerAnimated(true);
        driver.advance(platform::kPushTransitionDuration);
    }
};

// --- Account settings menu -------------------------------------------------------------------------

TEST_F(AccountMenusTest, TheSettingsMenuHasSixTilesEachOpeningItsScreen) {
    auto menu = showMenu<BKAccountViewController>();
    ASSERT_TRUE(menu);
    expectTiles(*menu, {{2, "MESSAGECOMMAND_GAP_TITLE", "getpasscode.png"},
                        {1, "MESSAGECOMMAND_PIN_TITLE", "passcodewhite.png"},
                        {4, "MESSAGECOMMAND_REP_TITLE", "transfer.png"},
                        {6, "APPLICATION_UI_SHEBA", "calculator.png"},
                        {0, "MESSAGECOMMAND_LIST_TITLE", "accountlist.png"},
                        {5, "MESSAGECOMMAND_TMP_TITLE", "newsim.png"}});
    // The menu's left bar items are shown alongside the back button, not in place of it.
    EXPECT_TRUE(menu->navigationItem().leftItemsSupplementBackButton());
    // Tiles 4 and 6 share a row: their top edges are equal.
    EXPECT_EQ(tileWithTag(*menu, 4)->frame().origin.y + 120, tileWithTag(*menu, 6)->frame().origin.y + 120);
    // Each tile is 120 points high.
    EXPECT_EQ(tileWithTag(*menu, 2)->frame().size.height, 120);
    // Built when the view loads, still as high as the screen; the bar's height left out, the tiles end
    // where the laid-out view ends.
    EXPECT_EQ(menu->scrollView()->frame().size.height, menu->view()->bounds().height());

    struct Case {
        std::int64_t tag;
        std::string screen;
    };
    // In the grid's order, the screen each tile pushes; tiles 0 and 1 also need their type
    // argument set, checked below.
    const std::vector<Case> cases = {
        {2, "BKAccountPasswordWithCardViewController"},  {1, "BKChangePasscodeViewController"},
        {4, "BKTransferAccountsToMobileViewController"}, {6, "BKCalculateBinViewController"},
        {0, "BKAccountManagementViewController"},        {5, "BKTransferToMobilePermissionViewController"},
    };
    const auto grid = menu->scrollView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        openTile(*menu, c.tag);
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->className(), c.screen);
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << "a built screen, not its stand-in";
        EXPECT_EQ(top->storyboard()->name(), "Storyboard_en");
        // Only the screens built for tiles 0 and 1 match these casts, and each must arrive with
        // the type value its tile sets.
        if (auto list = std::dynamic_pointer_cast<BKAccountManagementViewController>(top)) {
            EXPECT_EQ(list->AccountManagementType(), BKAccountManagementViewController::kManagementType);
        }
        if (auto change = std::dynamic_pointer_cast<BKChangePasscodeViewController>(top)) {
            EXPECT_EQ(change->PassCodeType(),
                      BKChangePasscodeViewController::kTypeAccountPasswordOfChosenAccount);
        }
        goBack();
        // The tap guard has to be released after returning, or the next case's tap would be
        // ignored.
        EXPECT_FALSE(menu->isPushed()) << "back on the menu, a tap opens a screen again";
    }
    // Unlike the services menu, this grid is kept across the pushes and pops above.
    EXPECT_EQ(menu->scrollView(), grid) << "the tiles are built once";

    // With language 0, screens come from the Storyboard_fa storyboard, and tag 3, which has no
    // tile, gives no screen.
    BKUtility::sharedUtility().setLanguage(0);
    EXPECT_EQ(BKAccountViewController::screenForTag(6)->storyboard()->name(), "Storyboard_fa");
    EXPECT_FALSE(BKAccountViewController::screenForTag(3));
}

TEST_F(AccountMenusTest, QuickTapsOpenOnlyTheFirstTileAndSilenceKeepsThePush) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with sound");
        BKUtility::sharedUtility().setSilent(silent);
        // Sounds are counted from here so that earlier appearances in the loop do not add to the
        // expected count.
        const auto soundsBefore = env.sounds().played().size();
        auto menu = showMenu<BKAccountViewController>();
        ASSERT_TRUE(menu);
        // Tile 6 is tapped first; the menu is marked pushed at once, before any screen appears.
        driver.tap(tileWithTag(*menu, 6));
        EXPECT_TRUE(menu->isPushed());
        driver.advance(0.3);
        // A second tap 0.3 s later, while the guard still holds.
        driver.tap(tileWithTag(*menu, 0));
        // Every tap plays a sound, including the one the guard ignores, unless silent mode is on:
        // 2 sounds with sound, 0 when silent.
        EXPECT_EQ(env.sounds().played().size() - soundsBefore, silent ? 0u : 2u);
        driver.advance(0.69);
        // At 0.99 s after the first tap, nothing has been pushed yet.
        EXPECT_EQ(driver.navigationStack().size(), 1u);
        // At 1.0 s plus the animation, tile 6's screen is pushed, not that of tile 0, the later
        // tap.
        driver.advance(0.01 + platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKAccountViewController", "BKCalculateBinViewController"}));
        driver.advance(2);
        // Two more seconds pass and the ignored tap still pushes nothing.
        EXPECT_EQ(driver.navigationStack().size(), 2u);
    }
}

TEST_F(AccountMenusTest, ATileWhoseScreenIsMissingLeavesEitherMenuUsable) {
    auto settings = showMenu<BKAccountViewController>();
    ASSERT_TRUE(settings);
    // Built before the reset, so this menu exists even though its tiles' screens will be missing.
    auto services = platform::ViewController::make<BKAccountServicesViewController>();
    // Drops every storyboard registration, so the tiles tapped below have no screen to build.
    platform::Storyboard::resetAll();

    openTile(*settings, 6);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountViewController"});
    // With no screen to push, the guard is released, so the menu stays usable.
    EXPECT_FALSE(settings->isPushed());
    // Pushed directly without animation and run to idle, bypassing the catalog the reset emptied.
    driver.rootNavigationController()->pushViewController(services, false);
    driver.runUntilIdle();
    openTile(*services, 0);
    EXPECT_EQ(driver.navigationStack().back(), "BKAccountServicesViewController");
    EXPECT_FALSE(services->isPushed());

    // Registering the balance screens again is enough for the same menu's tile 0 to push its
    // screen.
    BKRegisterBalanceScreens();
    openTile(*services, 0);
    EXPECT_EQ(driver.navigationStack().back(), "BKAccountBalanceViewController");
}

// --- Account services menu -------------------------------------------------------------------------

// Every tile, and every button of the two tiles' sheets, opens its built screen; each appearance of
// the menu builds the tiles afresh.
TEST_F(AccountMenusTest, TheServicesMenuHasEightTilesAndRebuildsThemOnEveryAppearance) {
    auto menu = showMenu<BKAccountServicesViewController>();
    ASSERT_TRUE(menu);
    const std::vector<Tile> table = {
        {0, "MESSAGECOMMAND_BAL_TITLE", "accountremain.png"},
        {2, "MESSAGECOMMAND_TRN_TITLE", "bill.png"},
        {3, "MESSAGECOMMAND_LONN_TITLE", "facilities.png"},
        {4, "MESSAGECOMMAND_CT_TITLE", "transfer.png"},
        {5, "MESSAGECOMMAND_SCCC_TITLE", "simcharge.png"},
        {6, "MESSAGECOMMAND_PG_TITLE", "billpayment.png"},
        {1, "MESSAGECOMMAND_CTB_TITLE", "accountremain.png"},
        {7, "MESSAGECOMMAND_ACI_TITLE", "billpayment.png"},
    };
    expectTiles(*menu, table);
    EXPECT_TRUE(menu->navigationItem().leftItemsSupplementBackButton());
    // Showing the menu sends no network request.
    EXPECT_EQ(network->transferCount(), 0u) << "nothing is sent in the background";

    constexpr std::int64_t kLoans = BKAccountServicesViewController::kLoansTag;
    constexpr std::int64_t kTransfers = BKAccountServicesViewController::kTransfersTag;
    struct Case {
        std::int64_t tag;
        // Empty for tiles that push a screen directly; set for the loans and transfers tiles,
        // which show a sheet first.
        std::optional<int> sheetButton; // the button of the tile's sheet, for a tile that offers one
        std::string screen;
    };
    const std::vector<Case> cases = {
        {0, {}, "BKAccountBalanceViewController"},
        {2, {}, "BKAccountBillsViewController"},
        {kLoans, 0, "BKFacilitiesInfoViewController"},
        {kLoans, 1, "BKFacilitiesPaymentInViewController"},
        {kLoans, 2, "BKFacilitiesPaymentOutViewController"},
        {kTransfers, 0, "BKATMTicketViewController"},
        {kTransfers, 1, "BKTransferToAccountViewController"},
        {kTransfers, 2, "BKTransferToOtherViewController"},
        {kTransfers, 3, "BKPayaTransferViewController"},
        {kTransfers, 4, "BKTransferAccountToCardViewController"},
        {kTransfers, 5, "BKTransferToMobileViewController"},
        {5, {}, "BKSIMChargeViewController"},
        {6, {}, "BKBillPaymentViewController"},
        {1, {}, "BKTotalAccountsBalanceViewController"},
        {7, {}, "BKGetCustomerIDViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Captured before each tap, so the check after goBack can show the grid was rebuilt on
        // reappearance.
        const auto grid = menu->scrollView();
        openTile(*menu, c.tag);
        if (c.sheetButton) {
            ASSERT_TRUE(driver.visibleAlert()) << "the tile offers its sheet";
            driver.tapAlertButton(*c.sheetButton);
            // Tapping a sheet button releases the guard right away, before the push animation
            // finishes.
            EXPECT_FALSE(menu->isPushed()) << "the sheet's button frees the tiles";
            // The sheet's push runs without the one-second wait of a direct tile tap.
            driver.advance(platform::kPushTransitionDuration);
        }
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->className(), c.screen);
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << "a built screen, not its stand-in";
        goBack();
        EXPECT_FALSE(menu->isPushed());
        EXPECT_NE(menu->scrollView(), grid) << "a fresh grid";
    }
    // The two sheet tiles (3 and 4), tag 8 past the last tile, and -1 have no screen of their own.
    for (const std::int64_t sheetTile : {3, 4, 8, -1})
        EXPECT_FALSE(BKAccountServicesViewController::screenForTag(sheetTile)) << sheetTile;
}

// The screens the sheets' buttons open are in the menu's test above; here the sheets themselves.
TEST_F(AccountMenusTest, TheSheetsOfferTheirButtonsAndCancellingFreesTheTilesAtOnce) {
    struct Case {
        std::int64_t tile;
        // Keys are localized before the comparison, so the expected titles follow the current
        // language.
        std::vector<std::string> titleKeys; // the last is the cancel button
    };
    const std::vector<Case> cases = {
        {BKAccountServicesViewController::kLoansTag,
         {"APPLICATION_UI_GETFACILITIESINFO", "APPLICATION_UI_INBANKFACILITIESPAYMENT",
          "APPLICATION_UI_OUTBANKFACILITIESPAYMENT", "APPLICATION_UI_CANCEL"}},
        {BKAccountServicesViewController::kTransfersTag,
         {"APPLICATION_UI_ATM_MONEY", "APPLICATION_UI_TRANSFERTOMYACCOUNT",
          "APPLICATION_UI_TRANSFERTOTHERACCOUNT", "APPLICATION_UI_TRANSFERPAYA",
          "APPLICATION_UI_TRANSFERFROMACCOUNTTOCARD", "APPLICATION_UI_TRANSFERTOMOBILE",
          "APPLICATION_UI_CANCEL"}},
    };
    auto menu = showMenu<BKAccountServicesViewController>();
    ASSERT_TRUE(menu);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        std::vector<std::string> titles;
        for (const auto& key : c.titleKeys)
            titles.push_back(BKLocalizedString(key));
        openTile(*menu, c.tile);
        const auto sheet = driver.visibleAlert();
        ASSERT_TRUE(sheet);
        // The panel is an action sheet rather than an alert.
        EXPECT_EQ(sheet->kind, platform::AlertPanel::Kind::ActionSheet);
        EXPECT_EQ(sheet->title, "");
        EXPECT_EQ(sheet->buttonTitles, titles);
        // Cancel is the last button: index 3 for loans, 6 for transfers.
        EXPECT_EQ(sheet->cancelButtonIndex, static_cast<int>(titles.size()) - 1);
        // The guard stays on while the sheet is up, so other tiles ignore taps.
        EXPECT_TRUE(menu->isPushed()) << "the other tiles wait for the sheet";

        // Cancelling frees the tiles at once and pushes nothing.
        driver.tapAlertButton(sheet->cancelButtonIndex);
        EXPECT_FALSE(menu->isPushed());
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountServicesViewController"});
    }
    // Button index 7 is past the loans sheet's four buttons, and 5 is not a sheet tag; both inputs
    // are checked here.
    EXPECT_EQ(
        BKAccountServicesViewController::sheetTarget(BKAccountServicesViewController::kLoansSheetTag, 7), "");
    EXPECT_EQ(BKAccountServicesViewController::sheetTarget(5, 0), "");
}

TEST_F(AccountMenusTest, TheSheetsTakeTheLanguageFontAndSmallerButtonTitles) {
    BKUtility::sharedUtility().setLanguage(0);
    // Labels on the sheet take the set size of 17, and button titles are two points smaller at 15,
    // both in the BHoma font that language 0 uses.
    BKUtility::sharedUtility().setFontSize(17);
    auto menu = showMenu<BKAccountServicesViewController>();
    ASSERT_TRUE(menu);
    openTile(*menu, BKAccountServicesViewController::kTransfersTag);
    const auto shown = platform::AlertQueue::shared().visiblePanel();
    ASSERT_TRUE(shown);
    int buttons = 0;
    // Walks only the panel's direct subviews, so labels and buttons nested deeper are not checked.
    for (const auto& view : shown->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) {
            EXPECT_EQ(label->font(), platform::Font::fontWithNameSize("BHoma", 17));
        }
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view)) {
            ++buttons;
            EXPECT_EQ(button->titleLabel()->font(), platform::Font::fontWithNameSize("BHoma", 15));
        }
    }
    // Six transfer options plus cancel.
    EXPECT_EQ(buttons, 7);
}

// --- From the main menu ----------------------------------------------------------------------------

TEST_F(AccountMenusTest, TheMainMenuOpensBothAccountMenus) {
    for (const auto& [tag, screen] :
         {std::pair{0, "BKAccountServicesViewController"}, std::pair{5, "BKAccountViewController"}}) {
        SCOPED_TRACE(screen);
        // A fresh main menu for each pair, so the second pair's stack starts from the main menu
        // alone.
        auto menu = platform::ViewController::make<BKMainViewController>();
        // Set before the menu is shown, so it already applies on the first appearance.
        menu->setDoNotUpdateAccInBackground(true);
        driver.showScreen(menu);
        std::shared_ptr<VXButton> tile;
        // Inline search rather than tileWithTag, which is also applied here to the main menu's own
        // scroll view.
        for (const auto& view : menu->scrollView()->subviews())
            if (auto button = std::dynamic_pointer_cast<VXButton>(view); button && button->tag() == tag)
                tile = button;
        ASSERT_TRUE(tile);
        driver.tap(tile);
        // The same one-second wait plus push animation that openTile uses.
        driver.advance(1.0 + platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"BKMainViewController", screen}));
    }
}

// The bill and charge tiles of the account services open their payment screens to be paid from an
// account: the tile says so itself, whatever the screen would take by default.
TEST_F(AccountMenusTest, ThePaymentTilesOpenTheirScreensPaidFromAnAccount) {
    // Records the payment type the tile sets; the getter returns -1 while nothing has been set, so
    // an unset type can be told apart.
    class ProbeBillScreen : public ProbeTableScreen, public BKBillPaymentScreen {
    public:
        void setBillPaymentType(int type) override { given = type; }
        int BillPaymentType() const override { return given.value_or(-1); }
        std::optional<int> given;
    };
    // Same probe pattern as the bill screen, for the SIM charge payment type.
    class ProbeChargeScreen : public ProbeTableScreen, public BKSIMChargeScreen {
    public:
        void setSIMChargePaymentType(int type) override { given = type; }
        int SIMChargePaymentType() const override { return given.value_or(-1); }
        std::optional<int> given;
    };
    // Replaces the payment screens in every language's storyboard, so screenForTag builds these
    // probes rather than the real screens.
    platform::Storyboard::registerScreenInAllLanguages(
        BKBillPaymentScreen::kIdentifier, [] { return platform::ViewController::make<ProbeBillScreen>(); });
    platform::Storyboard::registerScreenInAllLanguages(
        BKSIMChargeScreen::kIdentifier, [] { return platform::ViewController::make<ProbeChargeScreen>(); });
    // Builds the screen straight from the tag without a tap, so only the argument the tile sets is
    // checked.
    auto bill = std::dynamic_pointer_cast<ProbeBillScreen>(BKAccountServicesViewController::screenForTag(6));
    ASSERT_TRUE(bill);
    // The type must have been set explicitly to kBKPayFromAccount, not left to the screen's
    // default.
    EXPECT_EQ(bill->given, std::optional<int>(kBKPayFromAccount));
    auto charge =
        std::dynamic_pointer_cast<ProbeChargeScreen>(BKAccountServicesViewController::screenForTag(5));
    ASSERT_TRUE(charge);
    EXPECT_EQ(charge->given, std::optional<int>(kBKPayFromAccount));
}

} // namespace
} // namespace account_menus_test
