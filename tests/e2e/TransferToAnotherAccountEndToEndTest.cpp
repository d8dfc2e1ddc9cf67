// A returning customer transfers money to another account of the bank the way she would on the phone,
// against the local HTTPS test bank: from the account services' transfer sheet she picks the source,
// types the destination into the saved-entry list and the amount, confirms with her account password or a
// token, reads the receipt, saves the destination and goes home. A refused confirmation takes her back to
// the form with the bank's text.
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKAccountManagementViewController.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "banking/BKAccountPasswordFormViewController.h"
#include "banking/BKTokenTypes.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/TextDirection.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/store/StoreSyncCounts.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/ChildProcess.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/PlainNumberPad.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "transfers/BKTransferToOtherStepTwoViewController.h"
#include "transfers/BKTransferToOtherViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKSourceAccountFormViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/VXStyledAlertView.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace transfer_to_another_account_end_to_end_test {
namespace {

using testing_support::textFieldAt;

using Form = BKTransferToOtherViewController;
using Confirmation = BKTransferToOtherStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;

constexpr const char* kSaraRial = "0100123456000";
constexpr const char* kSaraSavings = "0200001001009";
constexpr const char* kSaraDollar = "0100123458012";
constexpr const char* kRezaRial = "0100987654002";
constexpr const char* kRezaDollar = "0100987656014";

class TransferToAnotherAccountEndToEndTest : public SaraLoggedInTest {
protected:
    // Main menu, account services, the transfer tile and the sheet's "transfer to another account".
    std::shared_ptr<Form> openForm() {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the transfer sheet is shown";
        if (!sheet || sheet->buttonTitles.size() < 3)
            return nullptr;
        EXPECT_EQ(sheet->buttonTitles[2], text("APPLICATION_UI_TRANSFERTOTHERACCOUNT"));
        driver.tapAlertButton(2);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                            "BKTransferToOtherViewController"}));
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }

    // The account row opens the picker (she has several accounts); the row of `number` answers.
    void chooseSource(Form& form, const std::string& number) {
        driver.tapRow(form.tableView(), {Form::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKAccountManagementViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << "the account picker is on top";
        EXPECT_EQ(picker->AccountManagementType(), BKAccountManagementViewController::kPickerType);
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_TRUE(form.selectedAccount());
        EXPECT_EQ(form.selectedAccount()->accountnumber(), number);
    }

    // Taps into the destination field; the saved-entry list it opens, if any.
    std::shared_ptr<BKSearchTableViewController> tapDestination(Form& form) {
        driver.tap(textFieldAt(*form.tableView(), {Form::kFieldSection, Form::kDestinationTag}));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(form.presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    }

    // The destination goes through the saved-entry list: a first tap opens it and its Cancel closes it,
    // the next tap opens it again, and the number typed into its search bar comes back with its OK.
    void typeDestination(Form& form, const std::string& number) {
        auto list = tapDestination(form);
        ASSERT_TRUE(list) << "the first tap opens the list";
        driver.tapText(text("APPLICATION_UI_CANCEL"));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_FALSE(form.presentedViewController());
        list = tapDestination(form);
        ASSERT_TRUE(list) << "a closed list opens again at the next tap";
        for (char key : number)
            driver.type(std::string(1, key));
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(form.presentedViewController());
        EXPECT_EQ(form.destinationaccount(), number);
    }

    // Types the amount key by key. The field regroups its text itself, so it answers each key as refused
    // while the key's digit shows.
    void typeAmount(Form& form, const std::string& digits) {
        auto field = textFieldAt(*form.tableView(), {Form::kFieldSection, Form::kAmountTag});
        ASSERT_TRUE(field);
        driver.tap(field);
        ASSERT_EQ(platform::Keyboard::shared().activeInput(), field);
        for (char key : digits)
            field->insertText(std::string(1, key));
        driver.runUntilIdle();
        EXPECT_EQ(form.amount(), digits);
    }

    // Fills the form and sends the inquiry; the confirmation the bank's answer brings.
    std::shared_ptr<Confirmation> inquire(const std::string& source, const std::string& destination,
                                          const std::string& amount) {
        auto form = openForm();
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        chooseSource(*form, source);
        typeDestination(*form, destination);
        typeAmount(*form, amount);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        driver.tapRow(form->tableView(), {Form::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        return std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
    }

    // Taps a password row of the confirmation and types `password` into it a key at a time.
    void typePassword(Confirmation& confirmation, int row, const std::string& password) {
        driver.tapRow(confirmation.tableView(), {Confirmation::kPasswordSection, row});
        for (const auto& key : testing_support::keysOf(password))
            driver.type(key);
    }

    // The token-kind row opens the picker with the kinds the bank offers; she takes `kind`.
    void chooseTokenKind(const std::shared_ptr<Confirmation>& confirmation, const std::string& kind) {
        driver.tapRow(confirmation->tableView(), {Confirmation::kPasswordSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        ASSERT_TRUE(picker) << ::testing::PrintToString(driver.navigationStack());
        EXPECT_EQ(picker->tokenArray(), (std::vector<std::string>{"05", "01"}));
        driver.tapText(BKTokenTypeLabel(kind));
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), confirmation);
        EXPECT_EQ(confirmation->token(), BKTokenTypeIndex(kind));
    }

    // Taps the confirmation's send row and waits for the bank: the receipt or an alert.
    void confirm(Confirmation& confirmation) {
        driver.tapRow(confirmation.tableView(), {Confirmation::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] {
            return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
        })) << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(testing_support::isCovered());
    }

    static SendRow sendRowOf(const std::shared_ptr<Confirmation>& confirmation) {
        return {confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    }

    // The values of the receipt's rows, top to bottom.
    static std::vector<std::string> receiptValues(Receipt& receipt) {
        std::vector<std::string> values;
        for (int row = 0; row < Receipt::kRowCount; ++row) {
            auto field = textFieldAt(*receipt.tableView(), {0, row});
            values.push_back(field ? field->text() : "<no row>");
        }
        return values;
    }
};

TEST_F(TransferToAnotherAccountEndToEndTest, SaraSendsRialsWithHerPasswordSavesTheDestinationAndGoesHome) {
    const std::int64_t saraBefore = balanceOf(kSaraRial);
    const std::int64_t rezaBefore = balanceOf(kRezaRial);
    auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->destAccountOwner(), "Reza Karimi");
    EXPECT_EQ(confirmation->tokenOrPin(), "2");

    // Her rial account takes the password or a token: the password is typed into its own row.
    typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);
    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receiptValues(*receipt),
              (std::vector<std::string>{platform::leftToRightRun("********* 6000"),
                                        platform::leftToRightRun("********* 4002"), "Reza Karimi",
                                        "5,000,000 Rial", "7001", "1403/05/21"}));
    EXPECT_EQ(balanceOf(kSaraRial), saraBefore - 5000000) << "\"bal\" reads the lowered balance";
    EXPECT_EQ(balanceOf(kRezaRial), rezaBefore + 5000000);

    // Save, from the receipt's footer, once she has read it (the save dialog covers it): the destination
    // under the name she types.
    driver.advance(1.1);
    auto table = receipt->tableView();
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText(text("APPLICATION_UI_SAVE"));
    driver.advance(1);
    auto dialog = receipt->saveDialog();
    ASSERT_TRUE(dialog);
    driver.type("Reza");
    driver.tap(dialog->buttonAtIndex(1));
    driver.advance(1);
    platform::Error error;
    const auto saved = BKUtility::sharedUtility().managedObjectContext()->executeFetchRequest(
        {NumberStorage::kEntityName, {}, {}, 0}, &error);
    ASSERT_EQ(saved.size(), 1u);
    const auto entry = std::dynamic_pointer_cast<NumberStorage>(saved[0]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->number(), kRezaRial);
    EXPECT_EQ(entry->name(), "Reza");
    EXPECT_EQ(entry->type(), BKSearchTableViewController::kTypeAccount);

    driver.tapText(text("APPLICATION_UI_CANCEL"));
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});

    // The next transfer offers the saved destination by its name; once picked, the field keeps it and a
    // tap into it does not bring the list back.
    auto form = openForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(tapDestination(*form));
    driver.tapText(std::string("Reza  ") + kRezaRial);
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(form->destinationaccount(), kRezaRial);
    EXPECT_FALSE(tapDestination(*form));

    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn + "tn1 j1 " + kRezaRial + " 5000000 3|4.0",
                                        signedIn + "tn2 7391 j1 " + kRezaRial + " 5000000 -|4.0"}));
}

// A double click on the confirmation's Send, the second click 0.2 s or 0.4 s after the first: the bank
// answers in between and the receipt comes up; the second click leaves it standing, with nothing over
// it, and the transfer is booked once.
TEST_F(TransferToAnotherAccountEndToEndTest, ADoubleClickOnSendLeavesTheReceiptStanding) {
    for (const double apart : {0.2, 0.4}) {
        SCOPED_TRACE(apart);
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
        ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);

        ASSERT_NO_FATAL_FAILURE(doubleClickSendRow(sendRowOf(confirmation), apart, [&] {
            return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
        }));
        driver.advance(1);
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        const auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
        ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
        EXPECT_FALSE(receipt->presentedViewController()) << "nothing opened over the receipt";
        EXPECT_FALSE(receipt->saveDialog());
        EXPECT_FALSE(testing_support::isCovered());
        expectBookedOnce("tn2", kSaraRial);
    }
}

TEST_F(TransferToAnotherAccountEndToEndTest, SaraSendsDollarsWithATokenOfAnOfferedType) {
    const std::int64_t before = balanceOf(kSaraDollar);
    auto confirmation = inquire(kSaraDollar, kRezaDollar, "250");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_EQ(confirmation->tokenOrPin(), "1");

    ASSERT_NO_FATAL_FAILURE(chooseTokenKind(confirmation, "01"));
    typePassword(*confirmation, 1, "730428");
    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(receiptValues(*receipt),
              (std::vector<std::string>{platform::leftToRightRun("********* 8012"),
                                        platform::leftToRightRun("********* 6014"), "Reza Karimi",
                                        "250 United States dollar", "7001", "1403/05/21"}));
    // Whole dollars are sent; the balance is kept in cents.
    EXPECT_EQ(balanceOf(kSaraDollar), before - 25000);

    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().find("msg=tn2 730428 j3 " + std::string(kRezaDollar) + " 250 - 01|4.0"),
              std::string::npos)
        << requests.back();

    expectBookedOnceAndSpent(sendRowOf(confirmation), "tn2", kSaraDollar, kSaraDollar);
}

// Her keypad types Persian digits (the plain number pad of a system before 10): the account password of
// one transfer and the token of another are taken as their digits, and the bank gets the orders ASCII
// typing sends.
TEST_F(TransferToAnotherAccountEndToEndTest, APersianKeypadConfirmsWithThePasswordAndWithATokenAsAsciiDoes) {
    const testing_support::PlainNumberPad persianKeys;
    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto confirmWith = [&](const std::shared_ptr<Confirmation>& confirmation, int row,
                                 const std::string& password) {
        typePassword(*confirmation, row, testing_support::persianDigits(password));
        ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
        ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        ASSERT_TRUE(std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()));
        readWhatTellsHer();
    };

    auto byPassword = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(byPassword);
    ASSERT_NO_FATAL_FAILURE(confirmWith(byPassword, 0, "7391"));
    EXPECT_EQ(bank.bank().requests().back(), signedIn + "tn2 7391 j1 " + kRezaRial + " 5000000 -|4.0");

    driver.rootNavigationController()->popToRootViewControllerAnimated(false);
    auto byToken = inquire(kSaraDollar, kRezaDollar, "250");
    ASSERT_TRUE(byToken);
    ASSERT_NO_FATAL_FAILURE(chooseTokenKind(byToken, "01"));
    ASSERT_NO_FATAL_FAILURE(confirmWith(byToken, 1, "730428"));
    EXPECT_EQ(bank.bank().requests().back(), signedIn + "tn2 730428 j3 " + kRezaDollar + " 250 - 01|4.0");
}

TEST_F(TransferToAnotherAccountEndToEndTest, AnAnswerLostOnTheWaySaysSoAndTheTransferGoesNoMore) {
    for (const LostAnswer& lost : kLostAnswers) {
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
        ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);
        ASSERT_NO_FATAL_FAILURE(expectOutcomeUnknownThenSpent(sendRowOf(confirmation), lost));
        EXPECT_EQ(driver.visibleScreen(), confirmation);
    }
}

// The answer to her transfer was lost after the bank booked it; told to look at her statement, she reads
// her account's mini statement, whose newest line is the transfer: a withdrawal of its amount today.
TEST_F(TransferToAnotherAccountEndToEndTest, AfterALostAnswerTheStatementShowsTheBookedTransfer) {
    auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    typePassword(*confirmation, 0, password);
    ASSERT_EQ(bank.bank().control("afterbooking=drop"), "");
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
    EXPECT_EQ(driver.visibleAlert()->message,
              orderOutcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE"));
    driver.tapAlertButton(0);
    expectBookedOnce("tn2", kSaraRial);

    driver.rootNavigationController()->popToRootViewControllerAnimated(false);
    openTile("APPLICATION_UI_ACCOUNTSERVICE");
    openTile("MESSAGECOMMAND_TRN_TITLE");
    auto form = std::dynamic_pointer_cast<BKAccountBillsViewController>(driver.visibleScreen());
    ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
    using Sections = BKAccountPasswordFormViewController;
    ASSERT_NO_FATAL_FAILURE(pickAccount(form->tableView(), {Sections::kAccountSection, 0}, kSaraRial));
    driver.tapRow(form->tableView(), {Sections::kPasswordSection, 0});
    for (char key : password)
        driver.type(std::string(1, key));
    driver.tapRow(form->tableView(), {Sections::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
        << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    const auto statement =
        std::dynamic_pointer_cast<BKBillReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(statement) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_FALSE(statement->amounts().empty());
    EXPECT_EQ(statement->descreptions().back(), text("t.446"));
    EXPECT_EQ(statement->times().back(), "05/21 ");
    EXPECT_NE(statement->amounts().back().find("5,000,000"), std::string::npos)
        << statement->amounts().back();
}

TEST_F(TransferToAnotherAccountEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    const auto typeItsPassword = [&] {
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        typePassword(*confirmation, 0, password);
        return sendRowOf(confirmation);
    };
    expectALikeOrderAsksFirst(
        [&] {
            inquire(kSaraRial, kRezaRial, "5000000");
            return typeItsPassword();
        },
        {Form::kSendSection, 0}, typeItsPassword, kSaraRial, true);
}

// The same money through another command is a like order: an own-account transfer whose answer is lost
// after the bank booked it, then the same source, destination and amount as a transfer to another account
// asks before it leaves, and her No books nothing more.
TEST_F(TransferToAnotherAccountEndToEndTest, TheSameMoneyAsALostOwnAccountTransferAsksFirst) {
    using OwnForm = BKTransferToAccountViewController;
    const std::string password = bank.bank().data().findAccount(kSaraRial)->password;
    openTile("APPLICATION_UI_ACCOUNTSERVICE");
    driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
    driver.advance(1.0);
    ASSERT_TRUE(driver.visibleAlert());
    ASSERT_EQ(driver.visibleAlert()->buttonTitles.at(1), text("APPLICATION_UI_TRANSFERTOMYACCOUNT"));
    driver.tapAlertButton(1);
    driver.advance(platform::kPushTransitionDuration);
    auto own = std::dynamic_pointer_cast<OwnForm>(driver.visibleScreen());
    ASSERT_TRUE(own) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_NO_FATAL_FAILURE(
        pickAccount(own->tableView(), {BKSourceAccountFormViewController::kAccountSection, 0}, kSaraRial));
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(*own, {OwnForm::kFieldSection, OwnForm::kPasswordTag}, password));
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(*own, {OwnForm::kFieldSection, OwnForm::kAmountTag}, "1000000"));
    ASSERT_NO_FATAL_FAILURE(
        typeIntoRow(*own, {OwnForm::kFieldSection, OwnForm::kDestinationTag}, kSaraSavings));
    ASSERT_EQ(bank.bank().control("afterbooking=drop"), "");
    driver.tapRow(own->tableView(), {OwnForm::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
    EXPECT_EQ(driver.visibleAlert()->message,
              orderOutcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE"));
    driver.tapAlertButton(0);
    driver.advance(1);
    ASSERT_EQ(bank.bank().bookings().size(), 1u);
    driver.rootNavigationController()->popToRootViewControllerAnimated(false);
    driver.runUntilIdle();

    auto confirmation = inquire(kSaraRial, kSaraSavings, "1000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    typePassword(*confirmation, 0, password);
    const std::size_t requests = bank.bank().requests().size();
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    driver.advance(1);
    ASSERT_TRUE(driver.visibleAlert()) << "no question";
    EXPECT_NE(driver.visibleAlert()->message.find("may already have been booked"), std::string::npos)
        << driver.visibleAlert()->message;
    driver.tapAlertButton(0);
    driver.advance(1);
    EXPECT_EQ(bank.bank().requests().size(), requests) << "her No sends nothing";
    EXPECT_EQ(bank.bank().bookings().size(), 1u);
}

// As on the device, the store's background writer works on a thread of its own.
class TransferOnAStoreOnDiskEndToEndTest : public TransferToAnotherAccountEndToEndTest {
protected:
    void beforeLaunch() override { platform::BackgroundStoreWriter::setOnOwnThreadForTesting(true); }
    ~TransferOnAStoreOnDiskEndToEndTest() override {
        platform::BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
        platform::shutDownDispatchQueues();
    }
};

// From Send to the receipt, a transfer waits for the disk once on the main thread: its note, before it
// leaves. Its note's end, the receipt's row in the inbox and the checkpoint that erases the note are
// written on the writer's thread.
TEST_F(TransferOnAStoreOnDiskEndToEndTest, AnOrderWaitsForTheDiskOnceOnTheMainThread) {
    auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);
    BKUtility::sharedUtility()
        .managedObjectContext()
        ->persistentStoreCoordinator()
        ->waitForBackgroundWrites();

    const auto before = platform::storeSyncCounts();
    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
    ASSERT_TRUE(std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()))
        << ::testing::PrintToString(driver.navigationStack());
    // The note's deletion and its checkpoint, and the archived reply: at least two syncs of the writer.
    ASSERT_TRUE(env.runUntil(
        [&] { return platform::storeSyncCounts().onOtherThreads >= before.onOtherThreads + 2; }));
    EXPECT_EQ(platform::storeSyncCounts().onMainThread - before.onMainThread, 1u);
    expectBookedOnce("tn2", kSaraRial);
}

// Killed while the transfer was in flight: the note the client wrote before it left is what the next
// launch finds. After the passcode she hears of it once, and the same transfer then asks first.
class TransferLeftInFlightEndToEndTest : public TransferToAnotherAccountEndToEndTest {
protected:
    void beforeLaunch() override {
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
        sara::leaveHerTransferInFlight(env);
    }
};

TEST_F(TransferLeftInFlightEndToEndTest, SheHearsOfItAfterThePasscodeAndALikeTransferAsksFirst) {
    // SetUp logged her in: the alert stands over the main menu.
    ASSERT_TRUE(env.runUntil(
        [&] { return driver.navigationStack() == std::vector<std::string>{"BKMainViewController"}; }));
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert) << "she is told of the order left in flight";
    EXPECT_EQ(alert->message, "An order of 5,000,000 Rial to " + std::string(kRezaRial) +
                                  ", sent at 09:41, was cut off when the app closed and may have been "
                                  "booked.\nCheck the account's balance before sending it again.");
    driver.tapAlertButton(0);
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert()) << "one alert only";
    ASSERT_NO_FATAL_FAILURE(sara::waitForHerAccounts(env, bank, sara::kMobile));

    auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    driver.advance(1);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message,
              "An order like this one, sent at 09:41, may already have been booked. Send another?");
    driver.tapAlertButton(0);
    driver.advance(1);
    EXPECT_TRUE(bank.bank().bookings().empty());
}

// The client is killed in the moments after the bank booked its transfer, before the receipt could come
// to rest (a real process, killed as soon as the bank holds the booking). The next run tells her of it
// after the passcode: booked, or, when the end of the process came before the answer was read, perhaps
// booked; nothing is booked again meanwhile.
class TransferKilledAtTheBankEndToEndTest : public TransferToAnotherAccountEndToEndTest {
protected:
    void beforeLaunch() override {
        const auto data = bank.bank().data();
        const auto* account = data.findAccount(kSaraRial);
        ASSERT_TRUE(account);
        testing_support::ChildProcess child({ROVANTA_ORDER_AT_THE_BANK_CHILD, env.dataFolder().string(),
                                             bank.caFile(), sara::kMobile, sara::kUserCode, "j1",
                                             account->password, kRezaRial, "5000000"});
        ASSERT_TRUE(child.running());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        ASSERT_EQ(child.readLine(deadline), std::optional<std::string>("sent"));
        while (bank.bank().bookings().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        child.kill();
        ASSERT_EQ(bank.bank().bookingsOf(kSaraRial), 1u);
    }
};

TEST_F(TransferKilledAtTheBankEndToEndTest, TheNextRunTellsHerOfTheBookedTransfer) {
    // SetUp logged her in: the alert stands over the main menu.
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "she is told of it";
    const std::string told = driver.visibleAlert()->message;
    const std::string order = "An order of 5,000,000 Rial to " + std::string(kRezaRial) + ", sent at ";
    EXPECT_EQ(told.rfind(order, 0), 0u) << told;
    const bool booked = told.find(", was booked") != std::string::npos;
    EXPECT_TRUE(booked ||
                told.find("was cut off when the app closed and may have been booked") != std::string::npos)
        << told;
    driver.tapAlertButton(0);
    driver.advance(1);
    EXPECT_FALSE(driver.visibleAlert()) << "one alert only";
    EXPECT_EQ(bank.bank().bookingsOf(kSaraRial), 1u);
}

// The bank cannot be reached: the transfer never left, so the screen stays live and, once the bank is
// back, the same tap books it once.
TEST_F(TransferToAnotherAccountEndToEndTest, ABankOutOfReachLetsHerSendAgainLater) {
    auto confirmation = inquire(kSaraRial, kRezaRial, "5000000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    typePassword(*confirmation, 0, bank.bank().data().findAccount(kSaraRial)->password);
    const std::int64_t before = balanceOf(kSaraRial);

    // Port 1 of this machine takes no connection.
    setenv("ROVANTA_SERVER_URL", "https://127.0.0.1:1/ios", 1);
    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
    setenv("ROVANTA_SERVER_URL", bank.url().c_str(), 1);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, text("APPLICATION_UI_COULDNOTCONNECT"));
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.visibleScreen(), confirmation);
    EXPECT_TRUE(bank.bank().bookings().empty());

    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    ASSERT_TRUE(std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()));
    EXPECT_EQ(balanceOf(kSaraRial), before - 5000000);
    expectBookedOnceAndSpent(sendRowOf(confirmation), "tn2", kSaraRial, kSaraRial);
}

TEST_F(TransferToAnotherAccountEndToEndTest, AWrongPasswordTakesHerBackToTheFormWithTheBanksText) {
    const std::int64_t before = balanceOf(kSaraSavings);
    // The savings account takes its password alone (and holds nothing, which the password check precedes).
    auto confirmation = inquire(kSaraSavings, kRezaRial, "1000");
    ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
    EXPECT_EQ(confirmation->tokenOrPin(), "0");
    typePassword(*confirmation, 0, "1111");
    ASSERT_NO_FATAL_FAILURE(confirm(*confirmation));

    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("acc.wrongpassword"));
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                        "BKTransferToOtherViewController"}));
    driver.tapAlertButton(0);
    auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->destinationaccount(), kRezaRial) << "the form keeps what she typed";
    EXPECT_EQ(form->amount(), "1000");
    EXPECT_EQ(balanceOf(kSaraSavings), before);
}

} // namespace
} // namespace transfer_to_another_account_end_to_end_test
