// A returning customer reads the statement of a cheque book, against the local HTTPS test bank: the
// cheque menu opens the statement form by its tag 4 (no tile carries it), she types a cheque of her
// older book, picks her rial current account and types its password; the bank's statement stands in an
// alert over the unchanged form, its fourth value (the leaves) in two places.
#include "cheques_loans_insurance/BKChequeServiceViewController.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cheque_book_statement_end_to_end_test {
namespace {

using Screen = BKSuratHesabDasteCheckViewController;

const std::string kSaraRial = "0100123456000";

class ChequeBookStatementEndToEndTest : public SaraLoggedInTest {
protected:
    void type(Screen& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(tag);
        ASSERT_TRUE(field) << tag;
        driver.tap(field);
        driver.type(typed);
        form.view()->endEditing(true);
        driver.runUntilIdle();
    }
};

TEST_F(ChequeBookStatementEndToEndTest, SaraReadsTheBookOfOneOfHerCheques) {
    openTile("APPLICATION_UI_CHEQUESERVICE");
    auto menu = std::dynamic_pointer_cast<BKChequeServiceViewController>(driver.visibleScreen());
    ASSERT_TRUE(menu) << ::testing::PrintToString(driver.navigationStack());
    menu->pushView(BKChequeServiceViewController::kChequeBookStatementTag);
    driver.advance(1.0 + platform::kPushTransitionDuration);
    const std::vector<std::string> stack = {"BKMainViewController", "BKChequeServiceViewController",
                                            "BKSuratHesabDasteCheckViewController"};
    ASSERT_EQ(driver.navigationStack(), stack);
    auto form = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(form);

    type(*form, Screen::kChequeNumberTag, "12345610");
    // Her accounts are several: the picker lists every kind and she takes her rial account.
    driver.tapRow(form->tableView(), {Screen::kChequeAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());
    type(*form, Screen::kPasswordTag, "7391");

    driver.tapRow(form->tableView(), {Screen::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    const auto alert = driver.visibleAlert();
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, platform::formatTemplate(text("cbi.a"), {"8801", "0012345601", "0012345625",
                                                                       "25", "25", "10", "2", "1402/11/05"}));
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile + "&user=" +
                                                 sara::kUserCode + "&msg=cbi 0012345610 7391 j1|4.0");

    driver.tapAlertButton(0);
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), stack) << "the form stays";
    EXPECT_EQ(form->chequenumber(), "12345610");
    EXPECT_EQ(form->accountpassword(), "7391");
}

} // namespace
} // namespace cheque_book_statement_end_to_end_test
