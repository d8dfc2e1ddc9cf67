// The card services menu: its tiles, the screen each opens with the mode or payment source its tile
// sets, and the titles in a language chosen elsewhere on return.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKPaymentScreens.h"
#include "cards/BKCardBalanceViewController.h"
#include "cards/BKCardServicesViewController.h"
#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "testing/StandInScreen.h"
#include "ui/BKScreenCatalog.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <optional>

namespace card_services_menu_test {
namespace {

using Menu = BKCardServicesViewController;

// ScreenTest supplies the driver that shows screens, taps views and advances time.
class CardServicesMenuTest : public ScreenTest {
protected:
    // The menu is pushed above a probe table screen so that it has a navigation controller to push
    // and pop its tiles' screens. The wait after the push lets the transition finish before any
    // tap. Returns nullptr if the catalog does not build this menu class, so callers must check
    // the result.
    std::shared_ptr<Menu> showMenu() {
        auto below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        auto menu = std::dynamic_pointer_cast<Menu>(BKScreenCatalog::make("BKCardServicesViewController"));
        if (!menu)
            return nullptr;
        below->navigationController()->pushViewController(menu, false);
        driver.advance(platform::kPushTransitionDuration);
        return menu;
    }

    // Searches only the scroll view's direct subviews, skips anything that is not a VXButton, and
    // returns the first tile with the tag, or nullptr.
    std::shared_ptr<VXButton> tileWithTag(const Menu& menu, std::int64_t tag) {
        for (const auto& view : menu.scrollView()->subviews())
            if (auto tile = std::dynamic_pointer_cast<VXButton>(view); tile && tile->tag() == tag)
                return tile;
        return nullptr;
    }
};

TEST_F(CardServicesMenuTest, EachTileOpensItsScreenWithWhatItSets) {
    auto menu = showMenu();
    ASSERT_TRUE(menu);
    // An empty mode or payment type means the opened screen must not be of the class that carries
    // one.
    struct Case {
        std::int64_t tag;
        std::string titleKey;
        std::string image;
        std::string screen;
        std::optional<int> mode;        // the card form's mode
        std::optional<int> paymentType; // the payment screens' source
    };
    // Rows follow the order of menuitems(), because items are matched by index while tiles are
    // found by tag. No row uses tag 7.
    const std::vector<Case> cases = {
        {0, "MESSAGECOMMAND_CT3_TITLE", "cardstatement.png", "BKTransferCardToCardViewController", {}, {}},
        {1, "MESSAGECOMMAND_BLC_TITLE", "cardremain.png", "BKCardBalanceViewController", 0, {}},
        {2, "MESSAGECOMMAND_CTS_TITLE", "cardstatement.png", "BKCardBalanceViewController", 1, {}},
        {3, "MESSAGECOMMAND_PG_TITLE", "billpayment.png", "BKBillPaymentViewController", {}, 1},
        {4, "MESSAGECOMMAND_TCC_TITLE", "simcharge.png", "BKTopupOperatorViewController", {}, {}},
        {5, "MESSAGECOMMAND_SCCC_TITLE", "simcharge.png", "BKSIMChargeViewController", {}, 1},
        {6, "MESSAGECOMMAND_LCA_TITLE", "missingcard.png", "BKCardBalanceViewController", 2, {}},
        {8, "MESSAGECOMMAND_CAL_TITLE", "cardrelation.png", "BKCardBalanceViewController", 3, {}},
    };
    // Guards the indexing by i below.
    ASSERT_EQ(menu->menuitems().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.titleKey);
        const auto& item = menu->menuitems()[i];
        EXPECT_EQ(item->tag(), c.tag);
        // The test treats getting the key itself back as a missing string, so an untranslated
        // title fails even when the item's title matches.
        EXPECT_NE(BKLocalizedString(c.titleKey), c.titleKey) << "the title is in the string table";
        EXPECT_EQ(item->title(), BKLocalizedString(c.titleKey));
        ASSERT_TRUE(item->image());
        EXPECT_EQ(item->image()->name(), c.image);

        const auto tile = tileWithTag(*menu, c.tag);
        ASSERT_TRUE(tile);
        driver.tap(tile);
        // The wait is a second longer than the push transition before the top screen is read.
        driver.advance(1.0 + platform::kPushTransitionDuration);
        const auto top = driver.visibleScreen();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->className(), c.screen);
        EXPECT_FALSE(testing_support::isStandInScreen(*top)) << "a built screen, not its stand-in";
        // Only the card form has a mode. For example, tag 6 must open it with mode 2, and the
        // transfer and top-up rows must open no card form at all.
        if (auto form = std::dynamic_pointer_cast<BKCardBalanceViewController>(top))
            EXPECT_EQ(std::optional<int>(form->CardServiceType()), c.mode);
        else
            EXPECT_FALSE(c.mode);
        // The bill and SIM charge screens each report their payment source; tags 3 and 5 expect
        // source 1. Every other row must open neither screen.
        if (auto bill = std::dynamic_pointer_cast<BKBillPaymentScreen>(top))
            EXPECT_EQ(std::optional<int>(bill->BillPaymentType()), c.paymentType);
        else if (auto charge = std::dynamic_pointer_cast<BKSIMChargeScreen>(top))
            EXPECT_EQ(std::optional<int>(charge->SIMChargePaymentType()), c.paymentType);
        else
            EXPECT_FALSE(c.paymentType);
        // Pops without animation and waits. The next loop pass taps from the menu and relies on it
        // no longer counting as pushed.
        top->navigationController()->popViewControllerAnimated(false);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(menu->isPushed()) << "back on the menu, a tap opens a screen again";
    }
    // Tag 7 has no screen, which matches the gap in the cases.
    EXPECT_FALSE(Menu::screenForTag(7)) << "no tile carries tag 7";
}

// The language changes while the balance form covers the menu. The menu's titles must be rebuilt
// when it is shown again after the pop.
TEST_F(CardServicesMenuTest, TitlesFollowALanguageChosenElsewhereOnReturn) {
    auto menu = showMenu();
    ASSERT_TRUE(menu);
    const auto tile = tileWithTag(*menu, 1);
    ASSERT_TRUE(tile);
    driver.tap(tile);
    driver.advance(1.0 + platform::kPushTransitionDuration);
    BKUtility::sharedUtility().setLanguage(0);
    driver.visibleScreen()->navigationController()->popViewControllerAnimated(false);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(menu->menuitems()[1]->title(), BKLocalizedString("MESSAGECOMMAND_BLC_TITLE"));
    // Pins language 0 to the Persian table. Without this, the previous check could pass with both
    // sides in English.
    EXPECT_EQ(BKLocalizedString("MESSAGECOMMAND_BLC_TITLE"), "موجودی کارت");
}

} // namespace
} // namespace card_services_menu_test
