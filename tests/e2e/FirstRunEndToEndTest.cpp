// A fresh install's whole first run through the screens against the local HTTPS test bank: the welcome
// row, the mobile number, the code the bank "sent by SMS", the passcode, the first account list and the
// main menu, which does not fetch the account list a second time.
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/OrderNote.h"
#include "onboarding/BKInitialSettingsAccountListViewController.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/PlainNumberPad.h"
#include "testing/StoreFileSearch.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/SaraOnThisDevice.h"
#include "ui/BKMainViewController.h"
#include "ui/BKTableViewController.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace first_run_end_to_end_test {
namespace {

class FirstRunEndToEndTest : public ::testing::Test {
protected:
    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }

    // A fresh install switched to English before its first screen: the language is a stored setting,
    // so the application starts once, stores it and starts again.
    void launchInEnglish() {
        driver.launchAfterEarlierRun([](BKUtility& utility) { utility.setLanguage(1); });
    }

    // From the welcome screen through the mobile number and the verification code to the passcode
    // screen; `typedNumber` is the number as a customer types it, `mobile` as the bank knows it. Her
    // keypad types the code's digits as `keypad` writes them (ASCII ones unless said otherwise).
    void reachPasscodeScreen(
        const std::string& typedNumber, const std::string& mobile,
        std::string (*keypad)(std::string_view) = [](std::string_view digits) {
            return std::string(digits);
        }) {
        ASSERT_EQ(driver.navigationStack(),
                  std::vector<std::string>{"BKInitialSettingsWelcomeViewController"});
        auto welcome = std::dynamic_pointer_cast<BKTableViewController>(driver.visibleScreen());
        ASSERT_TRUE(welcome);
        driver.tapRow(welcome->tableView(), {0, 0});
        driver.advance(1);

        auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
        ASSERT_TRUE(mobileScreen);
        driver.type(typedNumber);
        driver.tapRow(mobileScreen->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
        driver.advance(1);

        const auto code = bank.bank().lastVerificationCode(mobile);
        ASSERT_TRUE(code) << "the bank sent no verification code";
        verificationCode = *code;
        auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
        ASSERT_TRUE(verify);
        ASSERT_TRUE(verify->codeField()->isEditing()) << "the code field has the focus";
        for (const auto& key : testing_support::keysOf(keypad(verificationCode)))
            driver.type(key);
        driver.tapRow(verify->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKPassCodeViewController"; })) << topScreen();
        driver.advance(1);
    }

    // Taps the field, empties it with the backspace key and types `text`, as a customer corrects a field.
    void retype(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        driver.tap(field);
        for (int keys = 0; keys < 64 && !field->text().empty(); ++keys)
            driver.deleteBackward();
        ASSERT_EQ(field->text(), "");
        driver.type(text);
    }

    void tapPasscodeButtonRow(const std::shared_ptr<BKPassCodeViewController>& screen) {
        driver.tapRow(screen->tableView(), {1, 0});
    }

    // Waits for the first account list at the window's root after "save" and "lif", checks that the
    // user code the bank made is stored and that the list shows `accounts` rows, then leaves it with the
    // toolbar's end button and checks that the main menu fetches nothing.
    void finishAtTheMainMenu(const std::string& mobile, std::size_t accounts) {
        ASSERT_TRUE(env.runUntil([&] {
            return driver.navigationStack() ==
                   std::vector<std::string>{"BKInitialSettingsAccountListViewController"};
        })) << topScreen();
        EXPECT_FALSE(driver.visibleAlert());
        const auto data = bank.bank().data();
        const auto* customer = data.findCustomer(mobile);
        ASSERT_NE(customer, nullptr);
        EXPECT_FALSE(customer->userCode.empty());
        EXPECT_EQ(BKUtility::sharedUtility().Code(), customer->userCode);
        auto list =
            std::dynamic_pointer_cast<BKInitialSettingsAccountListViewController>(driver.visibleScreen());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->allAccounts().size(), accounts);

        driver.tapText(BKLocalizedString("APPLICATION_UI_END"));
        driver.advance(1);
        ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
        auto menu = std::dynamic_pointer_cast<BKMainViewController>(driver.visibleScreen());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->doNotUpdateAccInBackground());
        EXPECT_FALSE(menu->updateAccountInfoService()) << "no background \"lif\" was made";
        driver.advance(5);
        driver.runUntilIdle();

        // The store, read with SQLite and byte by byte, never holds the user code: a copy of the data
        // folder does not carry it.
        const std::string userCode = BKUtility::sharedUtility().Code();
        EXPECT_THAT(testing_support::storeColumnsHolding(userCode), ::testing::IsEmpty());
        EXPECT_FALSE(testing_support::storeFilesHoldBytes(userCode));
    }

    // The first run's requests to the bank, in order, ending with the passcode's "save" and the
    // account list of the new user code.
    std::vector<std::string> firstRunRequests(const std::string& mobile, const std::string& passcode) const {
        const std::string anonymous = "mobile=" + mobile + "&user=&msg=";
        return {anonymous + "register+", anonymous + "confirm+" + verificationCode,
                anonymous + "save+" + passcode,
                "mobile=" + mobile + "&user=" + BKUtility::sharedUtility().Code() + "&msg=lif|4.0"};
    }

    // Compares the bank's record with the expected requests; the registration's device text is only
    // checked to begin with the device identifier, which the application stored on its first launch.
    void expectRequests(const std::vector<std::string>& expected) {
        const auto requests = bank.bank().requests();
        ASSERT_EQ(requests.size(), expected.size()) << ::testing::PrintToString(requests);
        const std::string registration = expected[0] + BKUtility::sharedUtility().IMEI() + "+";
        EXPECT_EQ(requests[0].rfind(registration, 0), 0u) << requests[0];
        for (std::size_t i = 1; i < expected.size(); ++i)
            EXPECT_EQ(requests[i], expected[i]);
        for (const auto& request : requests)
            EXPECT_EQ(request.find("msg=lgn"), std::string::npos) << "a first run never logs in: " << request;
    }

    // Sara's transfer left in flight by an earlier run, then a fresh first run of `typed` up to the
    // passcode, which she gives (twice for a new number).
    void registerAfterSarasTransferWasLeftInFlight(const std::string& typed, const std::string& mobile,
                                                   const std::string& passcode) {
        ASSERT_NO_FATAL_FAILURE(sara::leaveHerTransferInFlight(env));
        launchInEnglish();
        ASSERT_NO_FATAL_FAILURE(reachPasscodeScreen(typed, mobile));
        auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
        ASSERT_TRUE(screen);
        for (int field = 0; field < screen->tableView()->numberOfRowsInSection(0); ++field)
            ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(field), passcode));
        tapPasscodeButtonRow(screen);
    }

    static std::size_t orderNotesStored() {
        platform::Error error;
        return BKUtility::sharedUtility().managedObjectContext()->countForFetchRequest(
            {OrderNote::kEntityName, std::nullopt, {}, 0}, &error);
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    testing_support::Driver driver{env};
    std::string verificationCode;
};

TEST_F(FirstRunEndToEndTest, ANewNumberChoosesAPasscodeWithoutRunsAndReachesTheMainMenu) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    const std::string mobile = "989120000077";
    launchInEnglish();
    ASSERT_NO_FATAL_FAILURE(reachPasscodeScreen("09120000077", mobile));
    ASSERT_EQ(BKPassCodeViewController::currentMode(), BKPassCodeViewController::Mode::Creation);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMobileViewController", "BKVerifyViewController",
                                        "BKPassCodeViewController"}));
    auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 2) << "a new passcode and its confirmation";

    // A rising and a falling run of three are refused on the device; the refused text stays in the
    // fields, so each attempt corrects both of them.
    for (const std::string refused : {"Xk123q9z", "Xk987q9z"}) {
        SCOPED_TRACE(refused);
        ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(0), refused));
        ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(1), refused));
        tapPasscodeButtonRow(screen);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message, BKLocalizedString("APPLICATION_UI_PASSCODELENGTH"));
        driver.tapAlertButton(0);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_EQ(bank.bank().requests().size(), 2u) << "only \"register\" and \"confirm\" reached the bank";
    }

    const std::string passcode = "Kq9x7m2w";
    ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(0), passcode));
    ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(1), passcode));
    tapPasscodeButtonRow(screen);
    ASSERT_NO_FATAL_FAILURE(finishAtTheMainMenu(mobile, 0));
    expectRequests(firstRunRequests(mobile, passcode));
}

// Her keypad types Persian digits (the plain number pad of a system before 10, and the full keyboard in
// the passcode): the number, the code and the passcode are taken as their digits, and the bank gets the
// requests ASCII typing sends, byte for byte.
TEST_F(FirstRunEndToEndTest, APersianKeypadRegistersWithTheRequestsOfAsciiDigits) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    const testing_support::PlainNumberPad persianKeys;
    const std::string mobile = "989120000088";
    launchInEnglish();
    ASSERT_NO_FATAL_FAILURE(reachPasscodeScreen(testing_support::persianDigits("09120000088"), mobile,
                                                &testing_support::persianDigits));
    auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen);
    const std::string passcode = "Kq9x7m2w";
    ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(0), testing_support::persianDigits(passcode)));
    ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(1), testing_support::persianDigits(passcode)));
    tapPasscodeButtonRow(screen);
    ASSERT_NO_FATAL_FAILURE(finishAtTheMainMenu(mobile, 0));
    expectRequests(firstRunRequests(mobile, passcode));
}

// A number the bank knows already: the passcode screen asks for the passcode the bank holds, and the
// first account list shows the accounts that belong to the number.
TEST_F(FirstRunEndToEndTest, AKnownCustomerGivesHerPasscodeAndSeesHerAccountsBeforeTheMainMenu) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    const std::string mobile = "989121110001";
    launchInEnglish();
    ASSERT_NO_FATAL_FAILURE(reachPasscodeScreen("09121110001", mobile));
    ASSERT_EQ(BKPassCodeViewController::currentMode(), BKPassCodeViewController::Mode::ExistingPasscode);
    auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 1);

    const auto data = bank.bank().data();
    const auto* sara = data.findCustomer(mobile);
    ASSERT_NE(sara, nullptr);
    const auto accounts = static_cast<std::size_t>(std::count_if(
        data.accounts.begin(), data.accounts.end(), [&](const auto& a) { return a.ownerMobile == mobile; }));
    ASSERT_GT(accounts, 0u);

    ASSERT_NO_FATAL_FAILURE(retype(screen->passcodeField(0), sara->passcode));
    tapPasscodeButtonRow(screen);
    ASSERT_NO_FATAL_FAILURE(finishAtTheMainMenu(mobile, accounts));
    EXPECT_NE(BKUtility::sharedUtility().Code(), sara->userCode) << "the device got a user code of its own";
    expectRequests(firstRunRequests(mobile, sara->passcode));
}

// The notes of orders belong to the customer they were sent under: Sara's transfer was left in flight
// on this device, then a new number registers. He is not told of it, and its note goes.
TEST_F(FirstRunEndToEndTest, ANewCustomerIsNotToldOfAnotherCustomersOrderAndItsNoteGoes) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    ASSERT_NO_FATAL_FAILURE(
        registerAfterSarasTransferWasLeftInFlight("09120000077", "989120000077", "Kq9x7m2w"));
    ASSERT_NO_FATAL_FAILURE(finishAtTheMainMenu("989120000077", 0));
    EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    EXPECT_EQ(orderNotesStored(), 0u);
}

// Sara registering her own number again is told of her order, whose note stays.
TEST_F(FirstRunEndToEndTest, SaraRegisteringAgainHearsOfHerOrderLeftInFlight) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    ASSERT_NO_FATAL_FAILURE(
        registerAfterSarasTransferWasLeftInFlight("09121110001", sara::kMobile, sara::kPasscode));
    ASSERT_NO_FATAL_FAILURE(finishAtTheMainMenu(sara::kMobile, sara::accountsAtTheBank(bank, sara::kMobile)));
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message.rfind("An order of 5,000,000 Rial to 0100987654002, sent at ", 0), 0u)
        << alert->message;
    EXPECT_EQ(orderNotesStored(), 1u);
}

} // namespace
} // namespace first_run_end_to_end_test
