// A returning customer reads a balance the way she would on the phone, against the local HTTPS test
// bank: she logs in, opens the account services and the balance form, picks her rial account, types its
// password and reads the worded balance; a wrong password brings the bank's refusal instead.
#include "accounts/BKAccountBalanceViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountServicesViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTextFieldCell.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace balance_through_the_screens_end_to_end_test {
namespace {

using sara::kMobile;
using sara::kPasscode;
using sara::kUserCode;
constexpr const char* kRialAccount = "0100123456000";

using testing_support::isCovered;

// A whole amount with its thousands grouped by commas: 125000000 as "125,000,000". Built by appending:
// inserting the commas into the digits makes GCC 12 report a false overlapping copy (-Wrestrict) once
// this is inlined among the other files of its batch.
std::string grouped(std::int64_t amount) {
    const std::string digits = std::to_string(amount < 0 ? -amount : amount);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// The bank's clock as the balance sentence states it: "HH:MM:SS YYYY/MM/DD".
std::string asOf(const test_bank::BankData& data) {
    const std::string& t = data.businessTime;
    const std::string& d = data.businessDate;
    if (t.size() != 6 || d.size() != 8)
        return "<unusable bank clock " + t + " " + d + ">";
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2) + " " + d.substr(0, 4) + "/" +
           d.substr(4, 2) + "/" + d.substr(6, 2);
}

class BalanceThroughTheScreensEndToEndTest : public SaraLoggedInTest {
protected:
    std::shared_ptr<platform::TextField> passwordField(BKAccountPasswordFormViewController& form) {
        auto table = form.tableView();
        table->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            table->cellForRowAtIndexPath({BKAccountPasswordFormViewController::kPasswordSection, 0}));
        return cell ? cell->textValue() : nullptr;
    }

    // Taps the password row, empties the field with the backspace key and types the digits one key at a
    // time, then taps the send row and waits for the alert that answers.
    void sendWithPassword(BKAccountPasswordFormViewController& form, const std::string& password) {
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kPasswordSection, 0});
        auto field = passwordField(form);
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->isEditing());
        for (int keys = 0; keys < 16 && !field->text().empty(); ++keys)
            driver.deleteBackward();
        for (char key : password)
            driver.type(std::string(1, key));
        ASSERT_EQ(form.accountpassword(), password);
        driver.tapRow(form.tableView(), {BKAccountPasswordFormViewController::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
    }
};

TEST_F(BalanceThroughTheScreensEndToEndTest, SaraReadsHerRialBalanceAndAWrongPasswordIsRefused) {
    openTile("APPLICATION_UI_ACCOUNTSERVICE");
    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController"}));
    openTile("MESSAGECOMMAND_BAL_TITLE");
    auto form = std::dynamic_pointer_cast<BKAccountBalanceViewController>(driver.visibleScreen());
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());

    // She has several accounts, so the account row opens the picker; her rial account's row answers.
    driver.tapRow(form->tableView(), {BKAccountPasswordFormViewController::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker) << "the account picker is on top";
    EXPECT_EQ(picker->AccountManagementType(), BKAccountManagementViewController::kPickerType);
    driver.tapText(kRialAccount);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());
    EXPECT_EQ(form->selectedAccount()->accountnumber(), kRialAccount);
    const std::string accountCode = form->selectedAccount()->accountcode();
    ASSERT_FALSE(accountCode.empty());

    const auto data = bank.bank().data();
    const auto* rial = data.findAccount(kRialAccount);
    ASSERT_NE(rial, nullptr);
    ASSERT_EQ(rial->held, 0) << "the one-amount sentence is worded for an account without a hold";
    ASSERT_NO_FATAL_FAILURE(sendWithPassword(*form, rial->password));
    EXPECT_FALSE(isCovered());
    auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    const std::string sentence = platform::formatTemplate(
        BKLocalizedString("bal.rial"),
        {asOf(data), " " + std::string(kRialAccount), rial->balance < 0 ? "-" : "+", grouped(rial->balance)});
    EXPECT_EQ(alert->message, sentence);
    EXPECT_NE(alert->message.find("125,000,000 Rial"), std::string::npos) << alert->message;
    driver.tapAlertButton(0);

    const std::string wrongPassword = "1111";
    ASSERT_NE(wrongPassword, rial->password);
    ASSERT_NO_FATAL_FAILURE(sendWithPassword(*form, wrongPassword));
    EXPECT_FALSE(isCovered()) << "the overlay went with the refusal";
    alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, BKLocalizedString("acc.wrongpassword"));
    driver.tapAlertButton(0);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleScreen(), form);

    const std::string signedIn = std::string("mobile=") + kMobile + "&user=" + kUserCode + "&msg=";
    EXPECT_EQ(bank.bank().requests(),
              (std::vector<std::string>{signedIn + "lgn " + kPasscode, signedIn + "lif|4.0",
                                        signedIn + "bal " + rial->password + " " + accountCode + "|4.0",
                                        signedIn + "bal " + wrongPassword + " " + accountCode + "|4.0"}));
}

} // namespace
} // namespace balance_through_the_screens_end_to_end_test
