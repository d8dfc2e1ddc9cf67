// The charge code purchase by card as the customer sees it, drawn with the real fonts in both
// languages: the operator's caption above the logos with Irancell framed, the price chosen, the card
// grouped by four, the hidden password and the buy row, the keyboard closed again.
#include "banking/BKPaymentScreens.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKSIMChargeViewController.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/foundation/Text.h"
#include "platform/view/ImageView.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace sim_charge_snapshot_test {
namespace {

using testing_support::appendKeysToField;
using Screen = BKSIMChargeViewController;

// The texts the screen shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKSIMChargeViewController_Title", {"Buy charge", "خرید شارژ"}},
    {"APPLICATION_UI_SELECTOPERATOR", {"Choose the operator", "اپراتور را انتخاب کنید"}},
    {"APPLICATION_UI_OPERATOR_MCI", {"MCI", "همراه اول"}},
    {"APPLICATION_UI_OPERATOR_IRANCELL", {"Irancell", "ایرانسل"}},
    {"APPLICATION_UI_OPERATOR_RIGHTEL", {"Rightel", "رایتل"}},
    {"rial", {"Rial", "ریال"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_SECONDCARDNUMBER", {"Second password", "رمز دوم کارت"}},
    {"MESSAGECOMMAND_SCCC_TITLE", {"Buy charge", "خرید شارژ"}},
};

class SIMChargeSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    SIMChargeSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {}

    // `value` put into the field through the screen's answer, as typing would, without opening the
    // saved-entry list.
};

TEST_P(SIMChargeSnapshotTest, FilledPurchaseByCard) {
    auto screen = std::dynamic_pointer_cast<Screen>(fromStoryboard(BKSIMChargeScreen::kIdentifier));
    ASSERT_TRUE(screen);
    screen->setSIMChargePaymentType(kBKPayByCard);
    driver.showScreen(screen);
    screen->tableView()->layoutIfNeeded();
    auto operators = std::dynamic_pointer_cast<BKOperatorCell>(
        screen->tableView()->cellForRowAtIndexPath({Screen::kOperatorSection, 0}));
    ASSERT_TRUE(operators);
    driver.tap(std::static_pointer_cast<platform::View>(operators->imgIrancell()));
    auto picker = platform::ViewController::make<BKSelectSIMPriceViewController>();
    screen->selectSIMPriceViewControllerDidSelectedPrice(*picker, "100000");
    appendKeysToField(*screen, Screen::kCardNumberTag, "6045551012345670");
    appendKeysToField(*screen, Screen::kPasswordTag, "84625");
    screen->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("charge_purchase");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, SIMChargeSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace sim_charge_snapshot_test
