// A returning customer signs a transfer on this device against the local HTTPS test bank: the form
// (opened by a test, since no menu leads to it) takes her rial account, a destination typed into the
// saved-IBAN list, which groups it with blanks that the form takes away, and the amount; the
// confirmation repeats what the bank answered and, without a password, books the transfer, which ends on
// the common receipt. The multi-signatory transfer runs the same way with its own words ("pl1", "pl2"),
// its destination typed into the saved-account list. Either moves the money of a transfer to another
// account, as a transfer to a mobile number's owner does to the account of his she chooses: after one of
// them is lost, the same money through another asks first.
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferStep2Controller.h"
#include "mobile_qr_transfers/BKDigitalSignatureFundTransferViewController.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep1.h"
#include "mobile_qr_transfers/BKEnteghalDigaranEmzaDigitalStep2.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/TransferToMobileSteps.h"
#include "transfers/BKTransferToOtherStepTwoViewController.h"
#include "transfers/BKTransferToOtherViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace digital_signature_transfer_end_to_end_test {
namespace {

using testing_support::typeKeyByKey;

using Form = BKDigitalSignatureFundTransferViewController;
using Confirmation = BKDigitalSignatureFundTransferStep2Controller;
using Receipt = BKTransferReceiptTableViewController;
using MultiSignatoryForm = BKEnteghalDigaranEmzaDigitalStep1;
using MultiSignatoryConfirmation = BKEnteghalDigaranEmzaDigitalStep2;

constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kRezaRial = "0100987654002";

class DigitalSignatureTransferEndToEndTest : public TransferToMobileSteps {
protected:
    // Waits for the bank's answer to a send: another screen on top, or an alert.
    void waitForTheBank(const platform::ViewController& sender) {
        ASSERT_TRUE(env.runUntil([&] {
            return driver.visibleScreen().get() != &sender || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
        ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    }

    void chooseHerRialAccount(BKSignedTransferFormViewController& form) {
        pickAccount(form.tableView(), {BKSignedTransferFormViewController::kAccountSection, 0}, kSaraRial);
        ASSERT_TRUE(form.selectedAccount());
        EXPECT_EQ(form.selectedAccount()->accountnumber(), kSaraRial);
    }

    // The last requests the bank took: Sara's, with `messages`.
    void expectLastRequests(const std::vector<std::string>& messages) {
        const std::string signedIn =
            std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
        std::vector<std::string> expected;
        for (const auto& message : messages)
            expected.push_back(signedIn + message);
        const auto requests = bank.bank().requests();
        ASSERT_GE(requests.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(requests.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                           requests.end()),
                  expected);
    }

    // The multi-signatory form, made by its class name as no menu leads to it, over the main menu:
    // her rial account, Reza's typed into the saved-account list and `amount`; the confirmation that the
    // bank's answer to the inquiry brings.
    std::shared_ptr<MultiSignatoryConfirmation> inquireMultiSignatory(const std::string& amount) {
        auto form = std::dynamic_pointer_cast<MultiSignatoryForm>(
            BKScreenCatalog::make(MultiSignatoryForm::kClassName));
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        driver.rootNavigationController()->pushViewController(form, true);
        driver.advance(platform::kPushTransitionDuration);
        chooseHerRialAccount(*form);
        typeThroughSavedEntries(*form, MultiSignatoryForm::kDestinationTag, kRezaRial);
        typeKeyByKey(driver, form->fieldWithTag(MultiSignatoryForm::kAmountTag), amount);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        EXPECT_EQ(form->destinationaccount(), kRezaRial);
        EXPECT_EQ(form->amount(), amount);
        driver.tapRow(form->tableView(), {MultiSignatoryForm::kSendSection, 0});
        waitForTheBank(*form);
        return std::dynamic_pointer_cast<MultiSignatoryConfirmation>(driver.visibleScreen());
    }

    static SendRow sendRowOf(const std::shared_ptr<MultiSignatoryConfirmation>& confirmation) {
        if (!confirmation)
            return {};
        return {confirmation, confirmation->tableView(), {MultiSignatoryConfirmation::kSendSection, 0}};
    }

    // The digital-signature form, made by its identifier as no menu leads to it, over the screen on top:
    // her rial account, Reza's typed into the saved-IBAN list and `amount`; the send row of the
    // confirmation that the bank's answer to the inquiry brings.
    SendRow inquireSigned(const std::string& amount) {
        auto form = std::dynamic_pointer_cast<Form>(BKInstantiateLanguageScreen(Form::kIdentifier));
        EXPECT_TRUE(form);
        if (!form)
            return {};
        driver.visibleScreen()->navigationController()->pushViewController(form, true);
        driver.advance(platform::kPushTransitionDuration);
        chooseHerRialAccount(*form);
        typeThroughSavedEntries(*form, Form::kDestinationTag, kRezaRial);
        typeKeyByKey(driver, form->fieldWithTag(Form::kAmountTag), amount);
        if (::testing::Test::HasFatalFailure())
            return {};
        driver.tapRow(form->tableView(), {Form::kSendSection, 0});
        waitForTheBank(*form);
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return {};
        return {confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    }

    // The transfer to another account, through the account services' transfer sheet: her rial account,
    // Reza's typed into the saved-entry list and `amount`; the send row of the confirmation that the
    // bank's answer to the inquiry brings, her account's password typed into it.
    SendRow inquireTransferToAnotherAccount(const std::string& amount) {
        using TransferForm = BKTransferToOtherViewController;
        using TransferConfirmation = BKTransferToOtherStepTwoViewController;
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        driver.tapAlertButton(2);
        driver.advance(platform::kPushTransitionDuration);
        auto form = std::dynamic_pointer_cast<TransferForm>(driver.visibleScreen());
        EXPECT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
        if (!form)
            return {};
        pickAccount(form->tableView(), {TransferForm::kAccountSection, 0}, kSaraRial);
        typeThroughSavedEntries(*form, TransferForm::kDestinationTag, kRezaRial);
        typeKeyByKey(driver, form->fieldWithTag(TransferForm::kAmountTag), amount);
        if (::testing::Test::HasFatalFailure())
            return {};
        driver.tapRow(form->tableView(), {TransferForm::kSendSection, 0});
        waitForTheBank(*form);
        auto confirmation = std::dynamic_pointer_cast<TransferConfirmation>(driver.visibleScreen());
        if (!confirmation)
            return {};
        driver.tapRow(confirmation->tableView(), {TransferConfirmation::kPasswordSection, 0});
        for (const auto& key : testing_support::keysOf(bank.bank().data().findAccount(kSaraRial)->password))
            driver.type(key);
        return {confirmation, confirmation->tableView(), {TransferConfirmation::kSendSection, 0}};
    }
};

TEST_F(DigitalSignatureTransferEndToEndTest, SaraSignsATransferToRezaAndReadsTheReceipt) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaRial);

    auto form = std::dynamic_pointer_cast<Form>(BKInstantiateLanguageScreen(Form::kIdentifier));
    ASSERT_TRUE(form);
    driver.visibleScreen()->navigationController()->pushViewController(form, true);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(
        driver.navigationStack(),
        (std::vector<std::string>{"BKMainViewController", "BKDigitalSignatureFundTransferViewController"}));

    ASSERT_NO_FATAL_FAILURE(chooseHerRialAccount(*form));

    // The saved-IBAN list groups what she types by fours; the form takes the number without the blanks.
    const auto destination = testing_support::textFieldAt(*form->tableView(), {Form::kTransferSection, 0});
    ASSERT_TRUE(destination);
    driver.tap(destination);
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
    ASSERT_TRUE(navigation);
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeIBAN);
    for (char key : std::string(kRezaRial))
        driver.type(std::string(1, key));
    EXPECT_NE(list->searchBar()->text().find(' '), std::string::npos) << list->searchBar()->text();
    driver.tapText(text("APPLICATION_UI_OK"));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(destination->text(), kRezaRial);
    EXPECT_EQ(form->destination(), kRezaRial);

    auto amount = testing_support::textFieldAt(*form->tableView(), {Form::kTransferSection, 1});
    ASSERT_TRUE(amount);
    driver.tap(amount);
    for (char key : std::string("2500000"))
        amount->insertText(std::string(1, key));
    EXPECT_EQ(amount->text(), "2,500,000");

    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheBank(*form));
    auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    confirmation->tableView()->layoutIfNeeded();
    std::vector<std::string> summary;
    for (int row = 0; row < 4; ++row) {
        auto cell = std::dynamic_pointer_cast<BKTransferCell>(
            confirmation->tableView()->cellForRowAtIndexPath({Confirmation::kSummarySection, row}));
        summary.push_back(cell ? cell->valueLabel()->text() : "<no row>");
    }
    EXPECT_EQ(summary, (std::vector<std::string>{kSaraRial, "Reza Karimi", kRezaRial, "2,500,000"}));

    // No password is asked: the send row books the transfer.
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheBank(*confirmation));
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = testing_support::textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    // The bank's amount comes grouped already, so the receipt shows it as it came.
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("********* 6000"),
                                                platform::leftToRightRun("********* 4002"), "Reza Karimi",
                                                "2,500,000", "7001", "1403/05/21"}));
    ASSERT_TRUE(receipt->smsContent());
    EXPECT_EQ(*receipt->smsContent(), std::string("Transfer from account ") + kSaraRial + " to account " +
                                          kRezaRial + " on 1403/05/21: 2,500,000. Trace number: 7001");
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 2500000);
    EXPECT_EQ(balanceOf(kRezaRial), rezaBefore + 2500000);

    ASSERT_NO_FATAL_FAILURE(expectLastRequests({std::string("ps1 j1 ") + kRezaRial + " 2500000 3|4.0",
                                                std::string("ps2 j1 ") + kRezaRial + " 2500000|4.0"}));
    expectBookedOnceAndSpent({confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}},
                             "ps2", kSaraRial, kSaraRial);
}

// The multi-signatory transfer, as signed on this device, books once: Back from the receipt lands on a
// spent confirmation.
TEST_F(DigitalSignatureTransferEndToEndTest, SaraSendsAMultiSignatoryTransferToRezaOnce) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaRial);
    auto confirmation = inquireMultiSignatory("2500000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->transfer().destAccountOwner, "Reza Karimi");

    driver.tapRow(confirmation->tableView(), {MultiSignatoryConfirmation::kSendSection, 0});
    ASSERT_NO_FATAL_FAILURE(waitForTheBank(*confirmation));
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receipt->ownerName(), "Reza Karimi");
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 2500000);
    EXPECT_EQ(balanceOf(kRezaRial), rezaBefore + 2500000);

    ASSERT_NO_FATAL_FAILURE(expectLastRequests({std::string("pl1 j1 ") + kRezaRial + " 2500000 3|4.0",
                                                std::string("pl2 j1 ") + kRezaRial + " 2500000|4.0"}));
    expectBookedOnceAndSpent(sendRowOf(confirmation), "pl2", kSaraRial, kSaraRial);
}

TEST_F(DigitalSignatureTransferEndToEndTest, AMultiSignatoryAnswerLostOnTheWaySaysSoAndGoesNoMore) {
    for (const LostAnswer& lost : kLostAnswers) {
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        auto confirmation = inquireMultiSignatory("2500000");
        ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        ASSERT_NO_FATAL_FAILURE(expectOutcomeUnknownThenSpent(sendRowOf(confirmation), lost));
        EXPECT_EQ(driver.visibleScreen(), confirmation);
    }
}

TEST_F(DigitalSignatureTransferEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    // Neither confirmation asks for a password.
    const auto theVisibleSendRow = [&]() -> SendRow {
        if (auto signed_ = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen()))
            return {signed_, signed_->tableView(), {Confirmation::kSendSection, 0}};
        if (auto multi = std::dynamic_pointer_cast<MultiSignatoryConfirmation>(driver.visibleScreen()))
            return sendRowOf(multi);
        return {};
    };
    {
        SCOPED_TRACE("ps2");
        expectALikeOrderAsksFirst([&] { return inquireSigned("2500000"); }, {Form::kSendSection, 0},
                                  theVisibleSendRow, kSaraRial, false);
    }
    {
        SCOPED_TRACE("pl2");
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        expectALikeOrderAsksFirst(
            [&] {
                inquireMultiSignatory("2500000");
                return theVisibleSendRow();
            },
            {MultiSignatoryForm::kSendSection, 0}, theVisibleSendRow, kSaraRial, false);
    }
}

// A transfer to another account whose answer was lost after the bank booked it, then the same source,
// destination and amount signed on the device or sent to the number of the account's owner, who takes it
// there, or the other way round: the second order asks before it leaves, whichever command sends it, and
// her No books nothing more. The same money to another account of the same owner is other money and goes
// at once. A note an earlier version kept of money to a mobile number names only the number: it asks
// before the same money from the same account to any account.
TEST_F(DigitalSignatureTransferEndToEndTest, TheSameMoneyAsALostTransferAsksFirstWhicheverCommandSendsIt) {
    const std::function<SendRow()> transfer = [&] { return inquireTransferToAnotherAccount("2500000"); };
    const std::function<SendRow()> signedTransfer = [&] { return inquireSigned("2500000"); };
    const std::function<SendRow()> multiSignatory = [&] {
        return sendRowOf(inquireMultiSignatory("2500000"));
    };
    const std::function<SendRow()> toHisNumber = [&] {
        inquireTransferToMobile("2500000");
        return confirmTransferToMobile(kRezaRial);
    };
    const std::function<SendRow()> toHisNumberElsewhere = [&] {
        inquireTransferToMobile("2500000");
        return confirmTransferToMobile(kRezasSecondAccount);
    };
    const auto lose = [&](const std::function<SendRow()>& send) {
        return std::function<void()>([&] { sendAndLoseTheAnswer(send()); });
    };
    const std::function<void()> earlierVersionsNote = [] {
        const auto note = BKOrderNotesTestPeer::noteOrderLeaving("BKTransferToMobileStepTwoService",
                                                                 {"j1", "989351110002", "2500000"});
        ASSERT_TRUE(note);
        BKOrderNotesTestPeer::settle(*note, BKOrderState::Unknown, BKOrderCause::ConnectionBroke);
    };
    const struct {
        const char* name;
        std::function<void()> lost;
        const std::function<SendRow()>& again;
        bool asks;
    } roads[] = {
        {"tn2 lost, then ps2", lose(transfer), signedTransfer, true},
        {"tn2 lost, then pl2", lose(transfer), multiSignatory, true},
        {"ps2 lost, then tn2", lose(signedTransfer), transfer, true},
        {"pl2 lost, then tn2", lose(multiSignatory), transfer, true},
        {"ps2 lost, then pl2", lose(signedTransfer), multiSignatory, true},
        {"tn2 lost, then tm2", lose(transfer), toHisNumber, true},
        {"tm2 lost, then tn2", lose(toHisNumber), transfer, true},
        {"tm2 lost, then tm2 to his other account", lose(toHisNumber), toHisNumberElsewhere, false},
        {"an earlier version's tm2 note, then tn2", earlierVersionsNote, transfer, true},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        bank.bank().reset();
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        ASSERT_NO_FATAL_FAILURE(road.lost());

        const SendRow again = road.again();
        ASSERT_TRUE(again.screen) << ::testing::PrintToString(driver.navigationStack());
        const std::size_t requests = bank.bank().requests().size();
        const std::size_t bookings = bank.bank().bookingsOf(kSaraRial);
        driver.tapRow(again.table, again.row);
        ASSERT_TRUE(env.runUntil([&] {
            return driver.visibleAlert() || bank.bank().bookingsOf(kSaraRial) > bookings;
        })) << "neither a question nor a booking";
        const auto question = driver.visibleAlert();
        if (!road.asks) {
            EXPECT_FALSE(question) << question->message;
            EXPECT_EQ(bank.bank().bookingsOf(kSaraRial), bookings + 1) << "other money goes at once";
            continue;
        }
        ASSERT_TRUE(question) << "no question";
        EXPECT_EQ(question->message.rfind("An order like this one, sent at ", 0), 0u) << question->message;
        driver.tapAlertButton(0);
        driver.advance(1);
        EXPECT_EQ(bank.bank().requests().size(), requests) << "her No sends nothing";
        EXPECT_EQ(bank.bank().bookingsOf(kSaraRial), bookings);
    }
}

} // namespace
} // namespace digital_signature_transfer_end_to_end_test
