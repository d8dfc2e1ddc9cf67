#pragma once

// Sara's steps through a transfer to a mobile number's owner, for the end-to-end tests that send one: from
// the account services' transfer sheet she picks her rial account, takes Reza's number from her contacts
// and types the amount; the bank names Reza and his two accounts, she chooses one and types her token.

#include "accounts/BKAccountManagementViewController.h"
#include "banking/BKTokenTypes.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoViewController.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "transfers/BKTokenSelectionViewController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class TransferToMobileSteps : public SaraLoggedInTest {
protected:
    using MobileForm = BKTransferToMobileViewController;
    using MobileConfirmation = BKTransferToMobileStepTwoViewController;

    // Sara confirms every transfer to a mobile number with a token, whichever rial account it comes from;
    // Reza's number reaches his rial account and the one whose number begins with 6, listed so.
    static constexpr const char* kMobileSource = "0100123456000";
    static constexpr const char* kRezasFirstAccount = "0100987654002";
    static constexpr const char* kRezasSecondAccount = "6100555001006";
    static constexpr const char* kSarasToken = "730428";
    inline static const std::vector<std::string> kMobileFormStack = {
        "BKMainViewController", "BKAccountServicesViewController", "BKTransferToMobileViewController"};

    void beforeLaunch() override {
        // Her phone keeps Reza's number in its domestic form, grouped.
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL;TYPE=CELL:0935 111 0002\n"
               "END:VCARD\n";
    }

    // Main menu, account services, the transfer tile and the sheet's sixth item.
    std::shared_ptr<MobileForm> openTransferToMobile() {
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
        EXPECT_EQ(driver.navigationStack(), kMobileFormStack);
        return std::dynamic_pointer_cast<MobileForm>(driver.visibleScreen());
    }

    // The account row opens the picker (she has several accounts); the row of `number` answers.
    void chooseMobileSource(MobileForm& form, const std::string& number) {
        driver.tapRow(form.tableView(), {MobileForm::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen()))
            << "the account picker is on top";
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(form.selectedAccount());
        EXPECT_EQ(form.selectedAccount()->accountnumber(), number);
    }

    // Reza from the contacts: his number arrives without its blanks, under his name.
    void pickReza(MobileForm& form) {
        driver.tapRow(form.tableView(), {MobileForm::kMobileSection, MobileForm::kContactsRow});
        driver.advance(platform::kModalTransitionDuration);
        driver.tapText("Reza Karimi");
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(form.presentedViewController());
        EXPECT_EQ(form.destinationMobileNumber(), "09351110002");
        ASSERT_TRUE(form.contactName());
        EXPECT_EQ(form.contactName()->text(), text("APPLICATION_UI_MOBILEOWNERNAME") + " Reza Karimi");
    }

    // Types the amount key by key into its field.
    void typeMobileAmount(MobileForm& form, const std::string& digits) {
        auto field = testing_support::textFieldAt(*form.tableView(), {MobileForm::kAmountSection, 0});
        ASSERT_TRUE(field);
        driver.tap(field);
        for (char key : digits)
            field->insertText(std::string(1, key));
        driver.runUntilIdle();
        EXPECT_EQ(form.amount(), digits);
    }

    // Fills the first step from Sara's rial account to Reza's number and sends "tm1"; the second step the
    // answer brings. The form stays in `mobileForm`.
    std::shared_ptr<MobileConfirmation> inquireTransferToMobile(const std::string& amount) {
        mobileForm = openTransferToMobile();
        EXPECT_TRUE(mobileForm) << ::testing::PrintToString(driver.navigationStack());
        if (!mobileForm)
            return nullptr;
        chooseMobileSource(*mobileForm, kMobileSource);
        pickReza(*mobileForm);
        typeMobileAmount(*mobileForm, amount);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        driver.tapRow(mobileForm->tableView(), {MobileForm::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] {
            return driver.visibleScreen() != mobileForm || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        EXPECT_FALSE(testing_support::isCovered());
        return std::dynamic_pointer_cast<MobileConfirmation>(driver.visibleScreen());
    }

    // The destination row opens the picker with both of Reza's accounts; she takes `number`.
    void chooseMobileDestination(MobileConfirmation& confirmation, const std::string& number) {
        EXPECT_FALSE(confirmation.selectedAccount()) << "two accounts: nothing is chosen for her";
        driver.tapRow(confirmation.tableView(),
                      {MobileConfirmation::kSummarySection, MobileConfirmation::kDestinationRow});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKDestAccSelectViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        const int row = number == kRezasFirstAccount ? 0 : 1;
        driver.tapRow(picker->tableView(), {0, row});
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &confirmation);
        EXPECT_EQ(confirmation.selectedAccount(), number);
    }

    // The token-kind row opens the picker with the kinds the bank offers; she takes `type` and types
    // `token` into the row below.
    void typeMobileToken(MobileConfirmation& confirmation, const std::string& type,
                         const std::string& token) {
        driver.tapRow(confirmation.tableView(), {MobileConfirmation::kPasswordSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        EXPECT_EQ(picker->tokenArray(), (std::vector<std::string>{"05", "01"}));
        driver.tapText(BKTokenTypeLabel(type));
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen().get(), &confirmation);
        driver.tapRow(confirmation.tableView(), {MobileConfirmation::kPasswordSection, 1});
        for (char key : token)
            driver.type(std::string(1, key));
    }

    // On the second step on top: Reza's account `number` chosen and her token typed; its send row.
    SendRow confirmTransferToMobile(const std::string& number) {
        auto confirmation = std::dynamic_pointer_cast<MobileConfirmation>(driver.visibleScreen());
        if (!confirmation)
            return {};
        chooseMobileDestination(*confirmation, number);
        typeMobileToken(*confirmation, "01", kSarasToken);
        return {confirmation, confirmation->tableView(), {MobileConfirmation::kSendSection, 0}};
    }

    std::shared_ptr<MobileForm> mobileForm;
};
