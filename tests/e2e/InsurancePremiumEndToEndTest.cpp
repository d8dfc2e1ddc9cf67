// A returning customer pays an insurance premium against the local HTTPS test bank: from the account
// services (action 10, which no tile carries) the types come from the bank, the form opens, she chooses
// a type from the list, her rial account from the picker, types the identifier, the password and the
// amount, and the receipt shows the payment; the bank's account is lower by the amount.
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKAccountServicesViewController.h"
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "cheques_loans_insurance/BKInsurancePayoutViewController.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewController.h"
#include "core/BKLocalization.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTextFieldCell.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace insurance_premium_end_to_end_test {
namespace {

using testing_support::textFieldShownAt;
using testing_support::typeKeyByKey;

using Form = BKInsurancePayoutViewController;
using Receipt = BKInsurancePayoutReceiptTableViewController;

constexpr const char* kSaraRial = "0100123456000";

class InsurancePremiumEndToEndTest : public SaraLoggedInTest {
protected:
};

TEST_F(InsurancePremiumEndToEndTest, ActionTenToTheReceipt) {
    const auto before = *bank.bank().data().findAccount(kSaraRial);

    openTile("APPLICATION_UI_ACCOUNTSERVICE");
    auto menu = std::dynamic_pointer_cast<BKAccountServicesViewController>(driver.visibleScreen());
    ASSERT_TRUE(menu);
    menu->pushView(BKAccountServicesViewController::kInsuranceAction);
    ASSERT_TRUE(env.runUntil([&] {
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen()) != nullptr;
    })) << "the payment form never opened";
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->insurances().size(), 3u) << "101 named twice is one type";

    // Several types: the list opens, and a tap on one chooses it.
    driver.tapRow(form->tableView(), {Form::kInsuranceSection, Form::kTypeRow});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKInsuranceTypeSelectionViewController>(driver.visibleScreen()));
    driver.tapText("Fire, flood and earthquake");
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(form->insuranceType(), "205");

    // She has several accounts: the picker opens and her rial account answers.
    driver.tapRow(form->tableView(), {Form::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()));
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);

    ASSERT_NO_FATAL_FAILURE(
        typeKeyByKey(driver, textFieldShownAt(*form->tableView(), {Form::kInsuranceSection, 1}), "4400123"));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(
        driver, textFieldShownAt(*form->tableView(), {Form::kSecretSection, 0}), before.password));
    ASSERT_NO_FATAL_FAILURE(
        typeKeyByKey(driver, textFieldShownAt(*form->tableView(), {Form::kSecretSection, 1}), "350000"));
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] {
        return driver.visibleAlert() || std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) != nullptr;
    })) << "no answer from the bank";
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->source(), kSaraRial);
    EXPECT_EQ(receipt->insuranceName(), "Fire, flood and earthquake");
    EXPECT_EQ(receipt->insuranceId(), "4400123");
    EXPECT_EQ(receipt->amount(), "350000");
    EXPECT_FALSE(receipt->smsContent().empty());
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                        "BKInsurancePayoutViewController",
                                        "BKInsurancePayoutReceiptTableViewController"}));
    EXPECT_EQ(bank.bank().data().findAccount(kSaraRial)->balance, before.balance - 350000);
    expectBookedOnceAndSpent({form, form->tableView(), {Form::kSendSection, 0}}, "ipo", kSaraRial, kSaraRial);
}

} // namespace
} // namespace insurance_premium_end_to_end_test
