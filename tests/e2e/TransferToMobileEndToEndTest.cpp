// A returning customer sends money to a friend's mobile number the way she would on the phone, against
// the local HTTPS test bank: from the account services' transfer sheet she picks the source, takes the
// friend's number from her contacts and types the amount; the bank names the number's owner and his
// accounts, she chooses one, confirms with a token of a type the bank offers and reads the receipt. A
// wrong token takes her back to the first step with the bank's text.
#include "accounts/BKAccountManagementViewController.h"
#include "banking/BKTokenTypes.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "transfers/BKTokenSelectionViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace transfer_to_mobile_end_to_end_test {
namespace {

using Form = BKTransferToMobileViewController;
using Confirmation = BKTransferToMobileStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;

// Sara confirms every transfer to a mobile number with a token, whichever rial account it comes from.
constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kRezaRial = "0100987654002";
constexpr const char* kRezaSixty = "6100555001006";
constexpr const char* kSaraToken = "730428";

const std::vector<std::string> kFormStack = {"BKMainViewController", "BKAccountServicesViewController",
                                             "BKTransferToMobileViewController"};

class TransferToMobileEndToEndTest : public SaraLoggedInTest {
protected:
    void beforeLaunch() override {
        // Her phone keeps Reza's number in its domestic form, grouped.
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL;TYPE=CELL:0935 111 0002\n"
               "END:VCARD\n";
    }

    // Main menu, account services, the transfer tile and the sheet's sixth item.
    std::shared_ptr<Form> openForm() {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the transfer sheet is shown";
        if (!sheet || sheet->buttonTitles.size() < 6)
            return nullptr;
        EXPECT_EQ(sheet->buttonTitles[5], text("APPLICATION_UI_TRANSFERTOMOBILE"));
        driver.tapAlertButton(5);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), kFormStack);
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }

    // The account row opens the picker (she has several accounts); the row of `number` answers.
    void chooseSource(Form& form, const std::string& number) {
        driver.tapRow(form.tableView(), {Form::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()))
            << "the account picker is on top";
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(form.selectedAccount());
        EXPECT_EQ(form.selectedAccount()->accountnumber(), number);
    }

    // Reza from the contacts: his number arrives without its blanks, under his name.
    void pickReza(Form& form) {
        driver.tapRow(form.tableView(), {Form::kMobileSection, Form::kContactsRow});
        driver.advance(platform::kModalTransitionDuration);
        driver.tapText("Reza Karimi");
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(form.presentedViewController());
        EXPECT_EQ(form.destinationMobileNumber(), "09351110002");
        ASSERT_TRUE(form.contactName());
        EXPECT_EQ(form.contactName()->text(), text("APPLICATION_UI_MOBILEOWNERNAME") + " Reza Karimi");
    }

    // Types the amount key by key into its field.
    void typeAmount(Form& form, const std::string& digits) {
        auto field = testing_support::textFieldAt(*form.tableView(), {Form::kAmountSection, 0});
        ASSERT_TRUE(field);
        driver.tap(field);
        for (char key : digits)
            field->insertText(std::string(1, key));
        driver.runUntilIdle();
        EXPECT_EQ(form.amount(), digits);
    }

    // Fills the first step from Sara's rial account and sends "tm1"; the second step the answer brings.
    std::shared_ptr<Confirmation> inquire(const std::string& amount) {
        form = openForm();
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        chooseSource(*form, kSaraRial);
        pickReza(*form);
        typeAmount(*form, amount);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        driver.tapRow(form->tableView(), {Form::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        EXPECT_FALSE(testing_support::isCovered());
        return std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    }

    // The destination row opens the picker with both of Reza's accounts; she takes `number`.
    void chooseDestination(Confirmation& confirmation, const std::string& number) {
        EXPECT_FALSE(confirmation.selectedAccount()) << "two accounts: nothing is chosen for her";
        driver.tapRow(confirmation.tableView(),
                      {Confirmation::kSummarySection, Confirmation::kDestinationRow});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKDestAccSelectViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        const int row = number == kRezaRial ? 0 : 1;
        driver.tapRow(picker->tableView(), {0, row});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &confirmation);
        EXPECT_EQ(confirmation.selectedAccount(), number);
    }

    // The token-kind row opens the picker with the kinds the bank offers; she takes `type` and types
    // `token` into the row below, then sends.
    void confirmWithToken(Confirmation& confirmation, const std::string& type, const std::string& token) {
        ASSERT_NO_FATAL_FAILURE(typeToken(confirmation, type, token));
        driver.tapRow(confirmation.tableView(), {Confirmation::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    // The token-kind row opens the picker with the kinds the bank offers; she takes `type` and types
    // `token` into the row below.
    void typeToken(Confirmation& confirmation, const std::string& type, const std::string& token) {
        driver.tapRow(confirmation.tableView(), {Confirmation::kPasswordSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        EXPECT_EQ(picker->tokenArray(), (std::vector<std::string>{"05", "01"}));
        driver.tapText(BKTokenTypeLabel(type));
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &confirmation);
        driver.tapRow(confirmation.tableView(), {Confirmation::kPasswordSection, 1});
        for (char key : token)
            driver.type(std::string(1, key));
    }

    std::string signedIn() const {
        return std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    }

    std::shared_ptr<Form> form;
};

TEST_F(TransferToMobileEndToEndTest, SaraSendsRialsToRezasNumberWithATokenAndReadsTheReceipt) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaSixty);
    auto confirmation = inquire("2500000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->values().destinationMobileOwner, "Reza Karimi");
    EXPECT_EQ(confirmation->values().destinationAccounts, (std::vector<std::string>{kRezaRial, kRezaSixty}));
    EXPECT_EQ(confirmation->values().tokenOrPinFlag, "1");

    ASSERT_NO_FATAL_FAILURE(chooseDestination(*confirmation, kRezaSixty));
    ASSERT_NO_FATAL_FAILURE(confirmWithToken(*confirmation, "01", kSaraToken));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = testing_support::textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    // The amount comes as the order's result groups it, with no currency: the transfer is in rials.
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("********* 6000"),
                                                platform::leftToRightRun("********* 1006"), "Reza Karimi",
                                                "2,500,000", "7001", "1403/05/21"}));
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 2500000);
    EXPECT_EQ(balanceOf(kRezaSixty), rezaBefore + 2500000);

    // The order names the number as the inquiry's answer gave it back.
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn() + "tm1 j1 +989351110002 2500000|4.0",
                                        signedIn() + "tm2 " + kSaraToken + " j1 " + kRezaSixty +
                                            " 2500000 989351110002 - 01|4.0"}));
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                             "tm2", kSaraRial, kSaraRial);
}

TEST_F(TransferToMobileEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const auto confirmOnTheVisibleStep = [&] {
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        chooseDestination(*confirmation, kRezaSixty);
        typeToken(*confirmation, "01", kSaraToken);
        return SendRow{confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    };
    expectALikeOrderAsksFirst(
        [&] {
            inquire("2500000");
            return confirmOnTheVisibleStep();
        },
        {Form::kSendSection, 0}, confirmOnTheVisibleStep, kSaraRial, false);
}

TEST_F(TransferToMobileEndToEndTest, AWrongTokenBringsTheBanksTextOverTheFirstStep) {
    const std::int64_t before = balanceOf(kSaraRial);
    auto confirmation = inquire("1000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_NO_FATAL_FAILURE(chooseDestination(*confirmation, kRezaRial));
    ASSERT_NO_FATAL_FAILURE(confirmWithToken(*confirmation, "05", "111111"));

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("tn.token.wrong"));
    EXPECT_EQ(driver.navigationStack(), kFormStack);
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_EQ(form->amount(), "1000000") << "the form keeps what she gave";
    EXPECT_EQ(balanceOf(kSaraRial), before);
}

} // namespace
} // namespace transfer_to_mobile_end_to_end_test
