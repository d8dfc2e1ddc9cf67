// A returning customer reads her card's balance and statement against the local HTTPS test bank, the way
// she would on the phone: the main menu's card tile, the card menu's tile, the card from the saved-entry
// list's search bar, the second password, and the bank's answer in an alert or on the statement receipt.
#include "accounts/BKBillReceiptTableViewController.h"
#include "cards/BKCardBalanceViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace card_services_end_to_end_test {
namespace {

using Form = BKCardBalanceViewController;
using Receipt = BKBillReceiptTableViewController;

const std::string kSaraCard = "6045551012345670";
const std::string kSaraCardSecondPassword = "84625";

class CardServicesEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, the card tile, then the card menu's tile titled by `tileKey`.
    std::shared_ptr<Form> openForm(const char* tileKey) {
        openTile("APPLICATION_UI_CARDSERVICE");
        openTile(tileKey);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKCardServicesViewController",
                                            "BKCardBalanceViewController"}));
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }

    // The card goes through the saved-entry list the first tap opens: typed into its search bar and
    // handed back with its OK. Then the second password is typed into its own field.
    void fillCardAndPassword(Form& form) {
        form.tableView()->layoutIfNeeded();
        driver.tap(form.fieldWithTag(Form::kCardNumberTag));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(form.presentedViewController());
        ASSERT_TRUE(navigation) << "the first tap offers the saved cards";
        ASSERT_TRUE(std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController()));
        driver.type(kSaraCard);
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_FALSE(form.presentedViewController());
        EXPECT_EQ(form.cardnumber(), kSaraCard);

        driver.tap(form.fieldWithTag(Form::kSecondPasswordTag));
        driver.type(kSaraCardSecondPassword);
        EXPECT_EQ(form.password(), kSaraCardSecondPassword);
    }

    // Taps the send row and waits for the bank's answer: an alert or a new screen on top.
    void send(Form& form) {
        driver.tapRow(form.tableView(), {Form::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return driver.visibleAlert() || driver.visibleScreen().get() != &form;
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    // The bank's last request without the signed-in prefix.
    std::string lastCommand() {
        const auto requests = bank.bank().requests();
        if (requests.empty())
            return "<none>";
        const auto message = requests.back().find("&msg=");
        return message == std::string::npos ? requests.back() : requests.back().substr(message + 5);
    }
};

TEST_F(CardServicesEndToEndTest, SaraReadsHerCardsBalance) {
    auto form = openForm("MESSAGECOMMAND_BLC_TITLE");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->CardServiceType(), Form::kBalance);
    EXPECT_EQ(form->title(), text("APPLICATION_UI_CARDBALANCE"));
    ASSERT_NO_FATAL_FAILURE(fillCardAndPassword(*form));
    ASSERT_NO_FATAL_FAILURE(send(*form));

    EXPECT_EQ(lastCommand(), "blc " + kSaraCard + " " + kSaraCardSecondPassword + "|4.0");
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message,
              "10:30:15 1403/05/21\nCard ending 5670 balance: +125,000,000 Rial\nRovanta Bank");
    driver.tapAlertButton(0);
    driver.runUntilIdle();
    EXPECT_EQ(driver.visibleScreen(), form) << "the form stays for another card";
}

TEST_F(CardServicesEndToEndTest, SaraReadsHerCardsStatementOnTheReceipt) {
    auto form = openForm("MESSAGECOMMAND_CTS_TITLE");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->CardServiceType(), Form::kStatement);
    ASSERT_NO_FATAL_FAILURE(fillCardAndPassword(*form));
    ASSERT_NO_FATAL_FAILURE(send(*form));

    EXPECT_EQ(lastCommand(), "cts " + kSaraCard + " " + kSaraCardSecondPassword + "|4.0");
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->titleDesc(), "Statement of card " + platform::leftToRightRun("6045************") +
                                        "\nBalance: +125,000,000 Rial");
    EXPECT_EQ(receipt->descreptions(),
              (std::vector<std::string>{"Salary deposit", "Card purchase", "ATM withdrawal", "Deposit"}));
    EXPECT_EQ(receipt->times(), (std::vector<std::string>{"03/12 ", "03/14 ", "03/15 ", "03/16 "}));
    ASSERT_EQ(receipt->amounts().size(), 4u);
    EXPECT_EQ(receipt->amounts()[1], "-1,250,000 Rial\n");
    EXPECT_EQ(receipt->numberOfSectionsInTableView(*receipt->tableView()), 4);

    driver.rootNavigationController()->popViewControllerAnimated(false);
    driver.runUntilIdle();
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(form->cardnumber(), kSaraCard) << "the form keeps what she typed";
}

} // namespace
} // namespace card_services_end_to_end_test
