// A returning customer tops up an Irancell line from her card against the local HTTPS test bank: the card
// menu's top-up tile, the operator's logo, the number, amount, card (through the saved-card list) and
// second password typed, the fee confirmation, and the bank's text in an alert.
#include "core/BKLocalization.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKTopupOperatorViewController.h"
#include "platform/foundation/Format.h"
#include "platform/view/ImageView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace topup_end_to_end_test {
namespace {

using testing_support::textFieldShownAt;
using testing_support::typeKeyByKey;

using Form = BKTopupOperatorViewController;

const std::string kSaraCard = "6045551012345670";
const std::string kSaraCardSecondPassword = "84625";
// The card the top-up is paid from; the request and the booking check at the end look for this
// exact number.
const std::string kSaraRial = "0100123456000";

class TopupEndToEndTest : public SaraLoggedInTest {};

TEST_F(TopupEndToEndTest, SaraTopsUpAnIrancellLineAfterTheFeeConfirmation) {
    openTile("APPLICATION_UI_CARDSERVICE");
    openTile("MESSAGECOMMAND_TCC_TITLE");
    // Both tiles must have pushed their screens, so the form sits over the card services screen
    // and not in place of it.
    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKCardServicesViewController",
                                        "BKTopupOperatorViewController"}));
    auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    ASSERT_TRUE(form);
    // Layout comes first, so the operator cell and the text fields exist before rows are looked up
    // by index path.
    form->tableView()->layoutIfNeeded();

    auto operators = std::dynamic_pointer_cast<BKOperatorCell>(
        platform::bringRowIntoView(*form->tableView(), {Form::kOperatorSection, 0}));
    ASSERT_TRUE(operators);
    // Tapping the logo is what picks the operator, and the fee confirmation below uses the
    // Irancell template because of it.
    driver.tap(operators->imgIrancell());
    ASSERT_EQ(form->selectedOperator(), BKOperatorIrancell);

    ASSERT_NO_FATAL_FAILURE(
        typeKeyByKey(driver, textFieldShownAt(*form, {Form::kMobileSection, 0}), "09351110002"));
    ASSERT_NO_FATAL_FAILURE(
        typeKeyByKey(driver, textFieldShownAt(*form, {Form::kAmountSection, 0}), "100000"));
    // The card through the saved-card list its first tap opens.
    auto card = textFieldShownAt(*form, {Form::kAmountSection, Form::kCardRow});
    ASSERT_TRUE(card);
    driver.tap(card);
    // The list is presented modally, so the clock must pass its transition before it is on top to
    // type into.
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController()));
    // The number goes into the saved-card list, which hands it back to the form on OK; that is why
    // cardnumber() is checked afterwards.
    driver.type(kSaraCard);
    driver.tapText(text("APPLICATION_UI_OK"));
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver,
                                         textFieldShownAt(*form, {Form::kAmountSection, Form::kPasswordRow}),
                                         kSaraCardSecondPassword));
    EXPECT_EQ(form->cardnumber(), kSaraCard);
    EXPECT_EQ(form->amount(), "100000");

    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    auto confirmation = driver.visibleAlert();
    ASSERT_TRUE(confirmation);
    // The form groups the typed digits, so 100000 shows as 100,000; the confirmation must match
    // the template filled with these three values.
    EXPECT_EQ(confirmation->message,
              platform::formatTemplate(text("APPLICATION_UI_TOPUPCHARGE_IRANCELL_FEE_CONFIRM"),
                                       {"09351110002", "100,000", "109,000"}));
    // Until the confirmation is accepted, the last request must not be a top-up order; an empty
    // request list also passes.
    EXPECT_TRUE(bank.bank().requests().empty() ||
                bank.bank().requests().back().find("msg=tcc") == std::string::npos)
        << "nothing goes before the confirmation";
    // Button 1 accepts the fee; only then does the order leave for the bank.
    driver.tapAlertButton(1);
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    // Once the answer is shown, no cover may be left over the screen.
    EXPECT_FALSE(testing_support::isCovered());

    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    // The fields go in this order: card, amount, second password, then the mobile number and the
    // tail the bank is expected to receive.
    EXPECT_NE(requests.back().find("msg=tcc " + kSaraCard + " 100000 " + kSaraCardSecondPassword +
                                   " 09351110002 2|"),
              std::string::npos)
        << requests.back();
    const auto answer = driver.visibleAlert();
    EXPECT_EQ(answer->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(answer->message, platform::formatTemplate(text("tcc.a.card"), {"09351110002", "100,000"}));
    driver.tapAlertButton(0);
    driver.runUntilIdle();
    // Dismissing the bank's alert must leave her on the same form object, not pop it.
    EXPECT_EQ(driver.visibleScreen(), form) << "the form stays";
    // The send row is passed as well, so the check can look at the form, its table and the send
    // row together with the booking for this card.
    expectBookedOnceAndSpent({form, form->tableView(), {Form::kSendSection, 0}}, "tcc", kSaraCard, kSaraRial);
}

} // namespace
} // namespace topup_end_to_end_test
