// The card-or-account chooser: the check mark that holds the choice, and the payment screen it opens
// with the payment source, by service type.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKPaymentScreens.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "transfers/BKCardOrAccountViewController.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

namespace card_or_account_chooser_test {
namespace {

using Chooser = BKCardOrAccountViewController;

// Each test builds a fresh chooser through open, and checked looks only at rows of the choice
// section, so the row numbers the tests pass are rows of that section.
class CardOrAccountChooserTest : public ScreenTest {
protected:
    // The chooser as the charge and bill menus make it: by class name, with a service type, pushed.
    std::shared_ptr<Chooser> open(int serviceType) {
        // The plain table screen shown first gives the chooser a navigation controller to be
        // pushed onto, and it stays at the bottom of the stack.
        auto below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        // The chooser is asked for by class name, as the menus do; if the catalog gives something
        // that is not this class, the cast yields null and open returns null, so the caller's
        // ASSERT stops the test.
        auto chooser =
            std::dynamic_pointer_cast<Chooser>(BKScreenCatalog::make("BKCardOrAccountViewController"));
        if (!chooser)
            return nullptr;
        // The service type is set before the push, so the first layout of the table already has
        // it.
        chooser->setServiceType(serviceType);
        below->navigationController()->pushViewController(chooser, true);
        // Advancing by the push duration finishes the animation, and layoutIfNeeded then creates
        // the visible cells, so cellForRowAtIndexPath finds them instead of returning null.
        driver.advance(platform::kPushTransitionDuration);
        chooser->tableView()->layoutIfNeeded();
        return chooser;
    }

    bool checked(Chooser& chooser, int row) {
        auto cell = chooser.tableView()->cellForRowAtIndexPath({Chooser::kChoiceSection, row});
        // This is false both for an unchecked row and for a row that has no cell.
        return cell && cell->accessoryType() == platform::TableViewCellAccessoryType::Checkmark;
    }
};

TEST_F(CardOrAccountChooserTest, TheCheckedRowAndTheServiceTypeChooseThePaymentScreenAndItsSource) {
    struct Case {
        int serviceType;
        std::vector<int> rowsTapped;
        std::string screen;
        int paymentType;
    };
    // Row 0 is the account and row 1 the card, as the 1 - marked check assumes. For example,
    // service type 1 with taps {1, 0} ends with row 0 marked and a bill payment of type 0.
    const std::vector<Case> cases = {
        {0, {}, "BKSIMChargeViewController", 0},       // untouched: from an account
        {0, {1}, "BKSIMChargeViewController", 1},      // by card
        {1, {1, 1}, "BKBillPaymentViewController", 1}, // a second tap leaves the mark on the card
        {1, {1, 0}, "BKBillPaymentViewController", 0}, // and back to the account
        {7, {}, "BKBillPaymentViewController", 0},     // any other service type: the bill payment
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen + " " + std::to_string(c.serviceType) + " after " +
                     std::to_string(c.rowsTapped.size()));
        auto chooser = open(c.serviceType);
        ASSERT_TRUE(chooser);
        EXPECT_TRUE(checked(*chooser, Chooser::kAccountRow));
        for (int row : c.rowsTapped)
            driver.tapRow(chooser->tableView(), {Chooser::kChoiceSection, row});
        // The last tap decides the mark, and with no taps it stays on row 0. For {1, 1} the result
        // is 1, because tapping the checked row again does not clear it.
        const int marked = c.rowsTapped.empty() ? 0 : c.rowsTapped.back();
        EXPECT_TRUE(checked(*chooser, marked));
        EXPECT_FALSE(checked(*chooser, 1 - marked));

        driver.tapRow(chooser->tableView(), {Chooser::kConfirmSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        const auto payment = driver.visibleScreen();
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->className(), c.screen);
        // The screen is checked by its role: a bill payment screen reports BillPaymentType, and
        // anything else must be a SIM charge screen reporting SIMChargePaymentType.
        if (auto bill = std::dynamic_pointer_cast<BKBillPaymentScreen>(payment)) {
            EXPECT_EQ(bill->BillPaymentType(), c.paymentType);
        } else {
            auto charge = std::dynamic_pointer_cast<BKSIMChargeScreen>(payment);
            ASSERT_TRUE(charge);
            EXPECT_EQ(charge->SIMChargePaymentType(), c.paymentType);
        }
        // Three controllers are on the stack: the probe screen, the chooser and the payment
        // screen.
        EXPECT_EQ(payment->navigationController()->viewControllers().size(), 3u) << "the chooser stays below";
    }
}

TEST_F(CardOrAccountChooserTest, RowsMadeAgainStartOverFromTheAccount) {
    auto chooser = open(0);
    ASSERT_TRUE(chooser);
    driver.tapRow(chooser->tableView(), {Chooser::kChoiceSection, Chooser::kCardRow});
    // After a reload the mark is expected back on the account row, so a tapped choice does not
    // survive the rows being made again.
    chooser->tableView()->reloadData();
    chooser->tableView()->layoutIfNeeded();
    EXPECT_TRUE(checked(*chooser, Chooser::kAccountRow));
    EXPECT_FALSE(checked(*chooser, Chooser::kCardRow));
}

} // namespace
} // namespace card_or_account_chooser_test
