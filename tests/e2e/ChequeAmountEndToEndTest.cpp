// A returning customer registers the amount of a cheque the way she would on the phone, against the
// local HTTPS test bank: from the main menu's cheque tile she opens the amount form, picks her rial
// current account, types its password, the cheque number and the amount, agrees and sends; the bank's
// text stands in an alert over the unchanged form, and the bank has the cheque.
#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "core/BKLocalization.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cheque_amount_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Screen = BKChequeAmountViewController;

const std::string kSaraRial = "0100123456000";

class ChequeAmountEndToEndTest : public SaraLoggedInTest {
protected:
    // Key by key: the amount field takes none of them itself and shows the digits grouped instead.
    void type(Screen& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        typeKeyByKey(driver, form.fieldWithTag(tag), typed);
    }
};

TEST_F(ChequeAmountEndToEndTest, SaraRegistersACheque) {
    openTile("APPLICATION_UI_CHEQUESERVICE");
    openTile("MESSAGECOMMAND_CAA_TITLE");
    const std::vector<std::string> stack = {"BKMainViewController", "BKChequeServiceViewController",
                                            "BKChequeAmountViewController"};
    ASSERT_EQ(driver.navigationStack(), stack);
    auto form = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(form);
    form->tableView()->layoutIfNeeded();

    // Her accounts are several: the picker lists the current ones and she takes her rial account.
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());

    type(*form, Screen::kPasswordTag, "7391");
    type(*form, Screen::kChequeNumberTag, "4521");
    type(*form, Screen::kAmountTag, "12500000");
    EXPECT_EQ(form->fieldWithTag(Screen::kAmountTag)->text(), "12,500,000");
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Screen::kAgreementSection, 0});
    driver.tapRow(form->tableView(), {Screen::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("caa.done"));
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode +
                                                 "&msg=caa 0000004521 7391 j1 12500000|4.0");
    const auto data = bank.bank().data();
    ASSERT_EQ(data.registeredCheques.size(), 1u);
    EXPECT_EQ(data.registeredCheques.front().chequeNumber, "0000004521");
    EXPECT_EQ(data.registeredCheques.front().amount, 12'500'000);

    driver.tapAlertButton(0);
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), stack) << "the form stays";
    EXPECT_EQ(form->chequenumber(), "4521");
}

} // namespace
} // namespace cheque_amount_end_to_end_test
