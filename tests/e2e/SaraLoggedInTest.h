#pragma once

// The fixture of the end-to-end tests of a returning customer: the local bank runs, the application is
// launched as Sara (or the customer a test names) left it and she is logged in with her passcode, on the
// main menu with all her accounts stored. Each test goes on from there with its own steps.

#include "core/BKLocalization.h"
#include "core/BKStoreChange.h"
#include "core/BKUtility.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrderSighting.h"
#include "platform/foundation/Format.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewController.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKSettingViewController.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/OrderNotesTestPeer.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraOnThisDevice.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTableViewController.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SaraLoggedInTest : public ::testing::Test {
protected:
    // Who is logged in: a customer of the local bank's data set.
    struct Customer {
        std::string mobile;
        std::string userCode;
        std::string passcode;
    };

    void SetUp() override {
        ASSERT_TRUE(bank.isRunning()) << bank.failure();
        ASSERT_NO_FATAL_FAILURE(beforeLaunch());
        const Customer who = customer();
        ASSERT_NO_FATAL_FAILURE(sara::launch(driver, who.mobile, who.userCode));
        ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, who.passcode, who.mobile));
    }

    // What the device holds before the application starts (her address book, say); nothing by default.
    virtual void beforeLaunch() {}
    // The customer the test is about: Sara unless a test says otherwise.
    virtual Customer customer() const { return {sara::kMobile, sara::kUserCode, sara::kPasscode}; }

    // The text of `key` in the language she uses (English).
    static std::string text(std::string_view key) { return BKLocalizedString(key); }
    // The text of an alert about an order whose outcome is unknown, which names the balance to look at:
    // the card's for an order paid from a card, else the account's.
    static std::string orderOutcomeText(std::string_view key, bool fromCard = false) {
        return platform::formatTemplate(text(key),
                                        {text(fromCard ? "APPLICATION_UI_ORDEROUTCOME_CARDBALANCE"
                                                       : "APPLICATION_UI_ORDEROUTCOME_ACCOUNTBALANCE")});
    }

    // Taps the tile titled by `titleKey` in a tile menu and waits out the grid's delay and the push.
    void openTile(std::string_view titleKey) {
        driver.tapText(text(titleKey));
        driver.advance(1.0 + platform::kPushTransitionDuration);
    }

    // Main menu, the settings tile, then the settings' security row `row`: the screen it pushes.
    template <class Screen> std::shared_ptr<Screen> openSecuritySetting(int row) {
        openTile("APPLICATION_UI_SETTINGSERVICE");
        auto settings = std::dynamic_pointer_cast<platform::TableViewController>(driver.visibleScreen());
        EXPECT_TRUE(settings) << ::testing::PrintToString(driver.navigationStack());
        if (!settings)
            return nullptr;
        driver.tapRow(settings->tableView(), {BKSettingViewController::kSecuritySection, row});
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
        EXPECT_TRUE(screen) << ::testing::PrintToString(driver.navigationStack());
        return screen;
    }

    // Her accounts are several: the account row at `row` of `table` opens the account picker, where she
    // takes the account numbered `number`, and the picker goes back to the screen it came from.
    void pickAccount(const std::shared_ptr<platform::TableView>& table, platform::IndexPath row,
                     const std::string& number) {
        const auto screen = driver.visibleScreen();
        driver.tapRow(table, row);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen()->className(), "BKAccountManagementViewController");
        driver.tapText(number);
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_EQ(driver.visibleScreen(), screen);
    }

    // The first tap into a field of `form` that offers saved entries opens their list: `value` is typed
    // into its search bar and handed back with its OK.
    template <class Form>
    void typeThroughSavedEntries(Form& form, typename Form::FieldTag tag, const std::string& value) {
        driver.tap(form.fieldWithTag(tag));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(form.presentedViewController()) << "the saved entries are offered";
        for (char key : value)
            driver.type(std::string(1, key));
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_FALSE(form.presentedViewController());
    }

    // Taps the field at `indexPath` and types `typed` key by key: into the saved-entry list's search bar,
    // taken with its OK, when the field opens the list; otherwise into the field, which, when it
    // groups its digits, regroups its text itself and answers each key as refused.
    void typeIntoRow(BKTableViewController& screen, platform::IndexPath indexPath, const std::string& typed) {
        auto field = testing_support::textFieldAt(*screen.tableView(), indexPath);
        ASSERT_TRUE(field) << indexPath.section << "/" << indexPath.row;
        driver.tap(field);
        driver.advance(platform::kModalTransitionDuration);
        if (screen.presentedViewController()) {
            for (char key : typed)
                driver.type(std::string(1, key));
            driver.tapText(text("APPLICATION_UI_OK"));
            driver.advance(platform::kModalTransitionDuration);
            ASSERT_FALSE(screen.presentedViewController());
            return;
        }
        for (char key : typed)
            field->insertText(std::string(1, key));
        driver.runUntilIdle();
    }

    // The balance the bank holds for account `number` now; -1 when it holds no such account.
    std::int64_t balanceOf(const std::string& number) {
        const auto data = bank.bank().data();
        const auto* account = data.findAccount(number);
        return account ? account->balance : -1;
    }

    // How an order's answer can go wrong once its body has left: the bank's word on it is lost.
    struct LostAnswer {
        const char* name;
        const char* control;    // the bank's control for the order
        bool booked;            // whether the bank books the order before the answer goes wrong
        const char* messageKey; // the alert that names what went wrong
    };
    static constexpr LostAnswer kLostAnswers[] = {
        {"connection dropped after booking", "afterbooking=drop", true,
         "APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE"},
        {"silence after booking", "afterbooking=silent", true, "APPLICATION_UI_ORDEROUTCOME_NOANSWER"},
        // The bank answers bytes that are no text in place of the order, which it then never books.
        {"unreadable answer", "garbage=1", false, "APPLICATION_UI_ORDEROUTCOME_UNREADABLE"},
        // A gateway answers in the bank's place with a text that the client's string tables know as its
        // own: no refusal of the bank's, so the order may have been booked behind it.
        {"the client's own text from a gateway", "status=500&body=http.503", false,
         "APPLICATION_UI_ORDEROUTCOME_UNREADABLE"},
    };

    // Forgets the notes of earlier orders whose outcome was unknown, so that the next like order is sent
    // without the question they would ask.
    static void forgetOrderNotes() {
        ASSERT_TRUE(
            BKOrderNotesTestPeer::deleteEveryNote(*BKUtility::sharedUtility().managedObjectContext()));
    }

    // The send row of the screen that sent a money order.
    struct SendRow {
        std::shared_ptr<platform::ViewController> screen;
        std::shared_ptr<platform::TableView> table;
        platform::IndexPath row;
    };

    // A double click on the send row: the first click sends the order, the bank answers it (`answered`
    // holds), and the second click lands where the first did, `apart` seconds after it on the virtual
    // clock, on whatever the answer put there.
    void doubleClickSendRow(const SendRow& send, double apart, const std::function<bool()>& answered) {
        const auto cell = platform::bringRowIntoView(*send.table, send.row);
        ASSERT_TRUE(cell) << "the send row is not on screen";
        const platform::Point under = platform::screenCentreOf(*cell);
        const platform::TimePoint first = env.runLoop().now();
        driver.tap(cell);
        ASSERT_TRUE(env.runUntil(answered)) << "no answer from the bank";
        const platform::Duration elapsed = env.runLoop().now() - first;
        ASSERT_LT(elapsed, platform::seconds(apart)) << "the answer came after the second click";
        env.runLoop().advance(platform::seconds(apart) - elapsed);
        driver.tapAt(under.x, under.y);
    }

    // Taps the send row once the order went out: the screen refuses with `refusalKey` (the booked order's
    // "already sent", or the unknown one's), sends nothing and books nothing.
    void expectSendRefused(const SendRow& send,
                           std::string_view refusalKey = "APPLICATION_UI_ORDERALREADYSENT",
                           bool fromCard = false) {
        ASSERT_EQ(driver.visibleScreen(), send.screen) << ::testing::PrintToString(driver.navigationStack());
        const std::size_t requests = bank.bank().requests().size();
        const std::size_t bookings = bank.bank().bookings().size();
        driver.tapRow(send.table, send.row);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
        EXPECT_EQ(driver.visibleAlert()->message, orderOutcomeText(refusalKey, fromCard));
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(bank.bank().requests().size(), requests) << "nothing left the device";
        EXPECT_EQ(bank.bank().bookings().size(), bookings);
    }

    // She reads the receipt or the alert of her order's outcome, long enough to count as having seen it:
    // left sooner, the main menu tells it again.
    void readWhatTellsHer() { driver.advance(kBKOutcomeSeenAfterSeconds); }

    // The road of a careful customer once her order is booked: Back from the receipt (or the result's
    // alert closed) to the screen that sent it, and its send row again. The bank holds `word` booked
    // once, funded by `funder` (an account or a card), and `account` keeps the balance the booking left.
    void expectBookedOnceAndSpent(const SendRow& send, const std::string& word, const std::string& funder,
                                  const std::string& account) {
        readWhatTellsHer();
        if (driver.visibleAlert())
            driver.tapAlertButton(0);
        if (driver.visibleScreen() != send.screen) {
            driver.visibleScreen()->navigationController()->popViewControllerAnimated(true);
            driver.advance(platform::kPushTransitionDuration);
        }
        const std::int64_t balance = balanceOf(account);
        ASSERT_NO_FATAL_FAILURE(expectSendRefused(send));
        expectBookedOnce(word, funder);
        EXPECT_EQ(balanceOf(account), balance) << "the balance moved once";
    }

    // The bank booked exactly one order, `word`, funded by `funder`.
    void expectBookedOnce(const std::string& word, const std::string& funder) {
        const auto bookings = bank.bank().bookings();
        ASSERT_EQ(bookings.size(), 1u);
        EXPECT_EQ(bookings[0].word, word);
        EXPECT_EQ(bank.bank().bookingsOf(funder), 1u);
    }

    // An order just sent, whose answer goes wrong as `lost` says: the client's 150-second idle time-out
    // runs on the virtual clock, which stands still while a transfer is under way, so a silent bank's
    // is passed by moving the clock on once the order is booked. The bank books once it has read the
    // whole body, but the client hears from its transport that the body left a moment later; only an
    // order known to have left is reported as perhaps booked, so the clock waits for that too.
    void outwaitASilentBank(const LostAnswer& lost, const std::function<bool()>& clientHeardOrderLeave) {
        if (std::string_view(lost.control) != "afterbooking=silent")
            return;
        ASSERT_TRUE(env.runUntil([&] { return !bank.bank().bookings().empty(); })) << "not booked";
        ASSERT_TRUE(env.runUntil(clientHeardOrderLeave)) << "the client never heard that the order left";
        driver.advance(151);
    }

    // Taps the send row of an order whose answer goes wrong as `lost` says, the bank's records and the
    // device's notes of orders empty before: one alert naming what went wrong and the balance to look at
    // (the card's when `fromCard`), then further taps send nothing and say that the outcome is unknown.
    void expectOutcomeUnknownThenSpent(const SendRow& send, const LostAnswer& lost, bool fromCard = false) {
        SCOPED_TRACE(lost.name);
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        ASSERT_EQ(bank.bank().control(lost.control), "");
        ASSERT_TRUE(bank.bank().bookings().empty());
        driver.tapRow(send.table, send.row);
        const auto* frame = dynamic_cast<const BKScreenFrame*>(send.screen.get());
        ASSERT_TRUE(frame);
        ASSERT_NO_FATAL_FAILURE(
            outwaitASilentBank(lost, [frame] { return frame->orderGate().sentOrderMayHaveReachedBank(); }));
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
        EXPECT_EQ(driver.visibleAlert()->message, orderOutcomeText(lost.messageKey, fromCard));
        driver.tapAlertButton(0);
        driver.advance(1);
        EXPECT_FALSE(driver.visibleAlert()) << "one alert only: " << driver.visibleAlert()->message;
        EXPECT_EQ(bank.bank().bookings().size(), lost.booked ? 1u : 0u);
        for (int tap = 0; tap < 3; ++tap)
            ASSERT_NO_FATAL_FAILURE(
                expectSendRefused(send, "APPLICATION_UI_ORDERALREADYSENT_UNKNOWN", fromCard));
    }

    // Sends the order of `send` from a bank without earlier bookings: the bank books it and drops the
    // connection before its answer, which she is told of (naming the card's balance for an order paid
    // `fromCard`); then she goes home to the main menu.
    void sendAndLoseTheAnswer(const SendRow& send, bool fromCard = false) {
        ASSERT_TRUE(send.screen) << ::testing::PrintToString(driver.navigationStack());
        ASSERT_EQ(bank.bank().control("afterbooking=drop"), "");
        driver.tapRow(send.table, send.row);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
        EXPECT_EQ(driver.visibleAlert()->message,
                  orderOutcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE", fromCard));
        driver.tapAlertButton(0);
        driver.advance(1);
        ASSERT_EQ(bank.bank().bookings().size(), 1u);
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }

    // The road that booked an order twice: the bank books it and the connection drops before its answer
    // (`afterbooking=drop`); she goes Back to the form that asked the inquiry, taps its Send, and Send
    // on the fresh confirmation. That Send asks first: her No books nothing more, her Yes books the order
    // a second time. `toConfirmation` goes from the main menu to the confirmation and types its
    // passwords; `confirmAgain` types them on the fresh confirmation, on top; both answer the
    // confirmation's send row. `formSend` is the send row of the form under the confirmation. When
    // `namesTrace`, the bank's inquiry marked the order as made before and the question names its trace;
    // `fromCard`: the order is paid from a card, whose balance the alert of the lost answer names.
    void expectALikeOrderAsksFirst(const std::function<SendRow()>& toConfirmation,
                                   platform::IndexPath formSend, const std::function<SendRow()>& confirmAgain,
                                   const std::string& funder, bool namesTrace, bool fromCard = false) {
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        const SendRow first = toConfirmation();
        ASSERT_TRUE(first.screen && first.screen->navigationController())
            << ::testing::PrintToString(driver.navigationStack());
        const auto stack = first.screen->navigationController()->viewControllers();
        ASSERT_GE(stack.size(), 2u);
        const auto form = std::dynamic_pointer_cast<BKTableViewController>(stack[stack.size() - 2]);
        ASSERT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
        ASSERT_EQ(bank.bank().control("afterbooking=drop"), "");
        driver.tapRow(first.table, first.row);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
        EXPECT_EQ(driver.visibleAlert()->message,
                  orderOutcomeText("APPLICATION_UI_ORDEROUTCOME_CONNECTIONBROKE", fromCard));
        driver.tapAlertButton(0);
        driver.advance(1);
        ASSERT_EQ(bank.bank().bookingsOf(funder), 1u);

        // Back to the form, and its Send: a fresh inquiry brings a fresh confirmation.
        for (int back = 0; back < 5 && driver.visibleScreen() != form; ++back) {
            driver.visibleScreen()->navigationController()->popViewControllerAnimated(true);
            driver.advance(platform::kPushTransitionDuration);
        }
        ASSERT_EQ(driver.visibleScreen(), form) << ::testing::PrintToString(driver.navigationStack());
        driver.tapRow(form->tableView(), formSend);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
            << "no answer to the inquiry";
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        const SendRow again = confirmAgain();
        ASSERT_TRUE(again.screen && again.screen != first.screen);

        const std::size_t requests = bank.bank().requests().size();
        for (const int answer : {0, 1}) {
            SCOPED_TRACE(answer == 0 ? "No" : "Yes");
            driver.tapRow(again.table, again.row);
            driver.advance(1);
            const auto question = driver.visibleAlert();
            ASSERT_TRUE(question) << "the fresh confirmation asks first";
            EXPECT_EQ(question->message.rfind("An order like this one, sent at ", 0), 0u)
                << question->message;
            EXPECT_EQ(question->message.find("trace number") != std::string::npos, namesTrace)
                << question->message;
            EXPECT_EQ(question->buttonTitles,
                      (std::vector<std::string>{text("APPLICATION_UI_NO"), text("APPLICATION_UI_YES")}));
            EXPECT_EQ(bank.bank().requests().size(), requests) << "nothing leaves while she is asked";
            driver.tapAlertButton(answer);
            driver.advance(1);
        }
        ASSERT_TRUE(env.runUntil([&] { return bank.bank().bookingsOf(funder) == 2u; })) << "her Yes books it";
        EXPECT_EQ(bank.bank().requests().size(), requests + 1);
        ASSERT_TRUE(env.runUntil([&] { return !testing_support::isCovered(); }));
        // Left sooner, what tells her of the booking would be told again by the main menu.
        readWhatTellsHer();
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
};
