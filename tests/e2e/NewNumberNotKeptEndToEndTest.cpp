// Sara changes her registered number while this device cannot save it: another program holds the store's
// write lock, or the disk is full. The bank has changed the number already, so nothing is rolled back and
// nothing asks her to change it again; she is never told the change is done while the file holds the old
// number, and reads what keeps her able to log in: keep the app open, try the save again, the bold button.
// Tapped OK, she is told again at her next login and at each return to the front, never over the lock,
// until a save keeps it; then she reads once, in words of its own, that the number is kept. The save writes
// the number and her notes of orders moved to it together, and a later run logs in under the new number
// and tells her of an order an earlier run left in flight.
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "testing/SaveFailures.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gmock/gmock.h>

namespace new_number_not_kept_end_to_end_test {
namespace {

using sara::kMobile;
using sara::kPasscode;

const std::string kNewMobile = "989127770011";

// What keeps the store from taking the new number, its words, and the language she reads them in.
struct Cause {
    testing_support::SaveFailure failure;
    const char* wordsKey;
    bool persian;
};

const Cause kCauses[] = {
    {testing_support::SaveFailure::WriteLock, "MOBILE_NUMBER_NOT_KEPT_BUSY", false},
    {testing_support::SaveFailure::FullDisk, "MOBILE_NUMBER_NOT_KEPT", false},
    {testing_support::SaveFailure::FullDisk, "MOBILE_NUMBER_NOT_KEPT", true},
    {testing_support::SaveFailure::WriteLock, "MOBILE_NUMBER_NOT_KEPT_BUSY", true},
};

void PrintTo(const Cause& cause, std::ostream* out) {
    *out << testing_support::describe(cause.failure) << (cause.persian ? ", in Persian" : ", in English");
}

// The causes are made before the store opens, so that its disk can fill.
class NewNumberNotKeptEndToEndTest : public testing_support::SaveFailures,
                                     public SaraLoggedInTest,
                                     public ::testing::WithParamInterface<Cause> {
protected:
    void TearDown() override { letSavesThrough(); }

    // She reads Persian from the next launch on when the case says so, logged in again.
    void inHerLanguage() {
        if (!GetParam().persian)
            return;
        BKUtility::sharedUtility().setLanguage(0);
        driver.relaunchApplication();
        ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank));
    }

    void beginCause() { makeSavesFail(GetParam().failure); }
    void endCause() { letSavesThrough(); }

    std::string topScreen() const {
        const auto stack = driver.navigationStack();
        return stack.empty() ? std::string() : stack.back();
    }

    // Settings, the number row, the new number and the code the bank sent to it, up to the code's Next.
    void typeTheCodeOfTheNewNumber() {
        openTile("APPLICATION_UI_SETTINGSERVICE");
        driver.tapText(kMobile);
        driver.advance(platform::kPushTransitionDuration);
        auto mobileScreen = std::dynamic_pointer_cast<BKMobileViewController>(driver.visibleScreen());
        ASSERT_TRUE(mobileScreen) << ::testing::PrintToString(driver.navigationStack());
        driver.type("09127770011");
        driver.tapRow(mobileScreen->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return topScreen() == "BKVerifyViewController"; })) << topScreen();
        driver.advance(platform::kPushTransitionDuration);
        const auto code = bank.bank().lastVerificationCode(kNewMobile);
        ASSERT_TRUE(code) << "the bank sent no code to the new number";
        driver.type(*code);
    }

    // The change sent with the code typed while the cause keeps the store from saving: she reads why this
    // device has not kept it, on the passcode screen that follows.
    void changeTheNumberWhileTheCauseLasts() {
        ASSERT_NO_FATAL_FAILURE(typeTheCodeOfTheNewNumber());
        auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
        ASSERT_TRUE(verify);
        beginCause();
        driver.tapRow(verify->tableView(), {1, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        ASSERT_NE(bank.bank().data().findCustomer(kNewMobile), nullptr) << "the bank made the change";
        ASSERT_EQ(driver.visibleAlert()->message, notKeptWords());
    }

    // The words of the cause: the bank changed her number and this device has not kept it.
    std::string notKeptWords() const { return testing_support::shippedWords(GetParam().wordsKey); }

    // Every alert that comes now, in order, each closed as she closes one she has read: with its OK.
    std::vector<std::string> alertsReadWithOk() {
        std::vector<std::string> read;
        driver.advance(1);
        for (int shown = 0; shown < 10 && driver.visibleAlert(); ++shown) {
            const auto alert = *driver.visibleAlert();
            read.push_back(alert.message);
            const auto ok =
                std::find(alert.buttonTitles.begin(), alert.buttonTitles.end(), text("APPLICATION_UI_OK"));
            EXPECT_NE(ok, alert.buttonTitles.end()) << alert.message;
            if (ok == alert.buttonTitles.end())
                break;
            driver.tapAlertButton(static_cast<int>(ok - alert.buttonTitles.begin()));
            driver.advance(1);
        }
        return read;
    }

    // Away from the app for `seconds`, and back.
    void awayFor(double seconds) {
        driver.enterBackground();
        driver.advance(seconds);
        driver.enterForeground();
    }
};

// The alert of a number not kept: "Try again" the bold button, where an alert's bold button stands (last),
// OK the other.
void expectTryAgainIsTheBoldButton() {
    const auto alert = platform::AlertQueue::shared().visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->buttonTitles,
              (std::vector<std::string>{testing_support::shippedWords("APPLICATION_UI_TRYAGAIN"),
                                        testing_support::shippedWords("APPLICATION_UI_OK")}));
    const auto panel = platform::AlertQueue::shared().visiblePanel();
    EXPECT_EQ(panel->buttonAtIndex(0)->titleLabel()->font(), platform::Font::boldSystemFontOfSize(17));
    EXPECT_EQ(panel->buttonAtIndex(1)->titleLabel()->font(), platform::Font::systemFontOfSize(17));
    EXPECT_GT(panel->buttonAtIndex(0)->frame().minX(), panel->buttonAtIndex(1)->frame().minX())
        << "laid out last";
}

TEST_P(NewNumberNotKeptEndToEndTest, TheChangeIsToldDoneOnlyOnceTheFileHoldsItAndHerNotesMoveWithIt) {
    ASSERT_NO_FATAL_FAILURE(inHerLanguage());
    // A run killed with her transfer in flight left its note under her number.
    ASSERT_NO_FATAL_FAILURE(sara::leaveHerTransferInFlight(env));
    ASSERT_NO_FATAL_FAILURE(changeTheNumberWhileTheCauseLasts());
    // Not the bank's "changed": why this device has not kept it, and how to keep it.
    ASSERT_NO_FATAL_FAILURE(expectTryAgainIsTheBoldButton());
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKMainViewController", "BKSettingViewController",
                                        "BKMobileViewController", "BKPassCodeViewController"}));
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kNewMobile) << "this run logs in under it";

    // Tried again while the cause lasts: the same words, and still nothing in the file.
    driver.tapAlertButton(0);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, notKeptWords());
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());

    // Tried again once it has gone: the number and the note moved to it land together, and she reads once
    // that it is kept, not the bank's "Log in again".
    endCause();
    driver.tapAlertButton(0);
    EXPECT_EQ(alertsReadWithOk(),
              std::vector<std::string>{testing_support::shippedWords("MOBILE_NUMBER_KEPT")});
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile),
                ::testing::UnorderedElementsAre("Setting.mobilenumber", ::testing::StartsWith("OrderNote.")));
    EXPECT_THAT(testing_support::storeColumnsHolding(kMobile), ::testing::IsEmpty());

    // Later saves, a return to the front and her login tell it no more.
    EXPECT_THAT(testing_support::savedEntriesAfterAnUnrelatedSave(),
                ::testing::Contains(testing_support::kUnrelatedSavedEntry));
    awayFor(5);
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_THAT(alertsReadWithOk(),
                ::testing::Not(::testing::Contains(testing_support::shippedWords("MOBILE_NUMBER_KEPT"))));

    // Killed now, the next run logs in under the new number and tells her of the transfer cut off.
    driver.relaunchApplication();
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    const std::size_t before = bank.bank().requests().size();
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "nothing told";
    const std::string told = driver.visibleAlert()->message;
    if (!GetParam().persian) {
        EXPECT_THAT(told, ::testing::HasSubstr("5,000,000"));
        EXPECT_THAT(told, ::testing::HasSubstr("was cut off when the app closed"));
    }
    const auto requests = bank.bank().requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].rfind("mobile=" + kNewMobile + "&", 0), 0u) << requests[i];
}

// She taps OK and goes on. Each login that reaches the main menu and each return to the front while she is
// in try the save again and tell her again while the cause lasts, never over the lock; once the cause has
// gone, her next login keeps it and says so once. A relaunch logs her in under the new number.
TEST_P(NewNumberNotKeptEndToEndTest, AfterHerOkEachLoginAndReturnToTheFrontTellHerUntilASaveKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(inHerLanguage());
    ASSERT_NO_FATAL_FAILURE(changeTheNumberWhileTheCauseLasts());
    driver.tapAlertButton(1);
    EXPECT_FALSE(driver.visibleAlert());

    // Her next login, the cause still there: the main menu, and the words again with Try again.
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    ASSERT_TRUE(driver.visibleAlert());
    ASSERT_NO_FATAL_FAILURE(expectTryAgainIsTheBoldButton());
    EXPECT_THAT(alertsReadWithOk(), ::testing::Contains(notKeptWords()));
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());

    // A return to the front where she is in: again.
    awayFor(60);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    EXPECT_EQ(alertsReadWithOk(), std::vector<std::string>{notKeptWords()});

    // A return long enough for the lock: nothing over the passcode screen.
    awayFor(601);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile), ::testing::IsEmpty());

    // Room made (the lock let go): the next login keeps it and says so once, in words of its own.
    endCause();
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile),
                ::testing::Contains("Setting.mobilenumber"));
    const auto told = alertsReadWithOk();
    EXPECT_EQ(std::count(told.begin(), told.end(), testing_support::shippedWords("MOBILE_NUMBER_KEPT")), 1)
        << ::testing::PrintToString(told);
    EXPECT_THAT(told, ::testing::Not(::testing::Contains(notKeptWords())));
    awayFor(60);
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());

    driver.relaunchApplication();
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());
    EXPECT_EQ(bank.bank().requests().back().rfind("mobile=" + kNewMobile + "&", 0), 0u);
}

// Kept while the lock is up, or read by nobody before the lock came over it, her note waits for her login:
// never over the passcode screen, and told once she has read it.
TEST_P(NewNumberNotKeptEndToEndTest, TheNoteThatItIsKeptWaitsForHerLoginWhenTheLockIsUp) {
    ASSERT_NO_FATAL_FAILURE(inHerLanguage());
    ASSERT_NO_FATAL_FAILURE(changeTheNumberWhileTheCauseLasts());
    driver.tapAlertButton(1);
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_THAT(alertsReadWithOk(), ::testing::Contains(notKeptWords()));

    // The cause goes while she is away; back under the lock, the save keeps it and says nothing.
    driver.enterBackground();
    endCause();
    driver.advance(601);
    driver.enterForeground();
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_THAT(testing_support::storeColumnsHolding(kNewMobile),
                ::testing::Contains("Setting.mobilenumber"));
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());

    // Her login tells it; left unread, the lock takes it away, and her next login tells it again.
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    driver.advance(1);
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, testing_support::shippedWords("MOBILE_NUMBER_KEPT"));
    awayFor(601);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_EQ(alertsReadWithOk(),
              std::vector<std::string>{testing_support::shippedWords("MOBILE_NUMBER_KEPT")});
    awayFor(601);
    ASSERT_NO_FATAL_FAILURE(sara::logIn(driver, bank, kPasscode, kNewMobile));
    EXPECT_THAT(alertsReadWithOk(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Causes, NewNumberNotKeptEndToEndTest, ::testing::ValuesIn(kCauses),
                         [](const ::testing::TestParamInfo<Cause>& info) {
                             return std::string(info.param.failure == testing_support::SaveFailure::FullDisk
                                                    ? "FullDisk"
                                                    : "WriteLock") +
                                    (info.param.persian ? "InPersian" : "InEnglish");
                         });

} // namespace
} // namespace new_number_not_kept_end_to_end_test
