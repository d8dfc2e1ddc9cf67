// A run ends (a real process, killed) with a note of an order in the store, in flight or with an outcome
// she has not seen; then each road into the main menu: she is told of it once, from the store, and the
// same order then asks first while she may not know that it was booked.
#include "tests/ui/ProbeOrder.h"
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAddAccountViewController.h"
#include "core/BKLocalization.h"
#include "core/BKStoreChange.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKNewResetPasscodeViewController.h"
#include "onboarding/BKPassCodeViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ChildProcess.h"
#include "testing/FormTyping.h"
#include "testing/TableCells.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testing_support::ScriptedReply;

namespace orders_left_in_flight_roads_test {
namespace {

using testing_support::ProbeOrder;

// Typed on the passcode road, stored as the Touch ID item on the fingerprint road, and typed into
// both passcode rows on the verification road, so each road logs in or resets with the same
// secret.
constexpr const char* kPasscode = "Sara5820x";
// The order's source, destination and amount: the child process notes exactly these and
// ProbeOrder::create(kRent) later makes "the same order" from them, so both must keep reading this
// one value for the second send to count as a repeat.
const BKOrderParties kRent{"j1", "0100987654002", "5000000"};

// A registered English customer with a keychain for her fingerprint, at 09:41.
class OrdersLeftInFlightRoadsTest : public ScreenTest {
protected:
    // Installs a shared keychain over an in-memory key and a fake biometric prompt so the
    // fingerprint road can store and read its item, and sets the clock so each told text can say
    // "sent at 09:41".
    OrdersLeftInFlightRoadsTest() {
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
    }
    // Clears the shared keychain so it does not outlive this fixture's key and prompt.
    ~OrdersLeftInFlightRoadsTest() override { platform::Keychain::setShared(nullptr); }

    // Makes the screen from the English storyboard and shows it only when one was made; callers
    // catch a null or wrong class with ASSERT_TRUE after their dynamic cast.
    std::shared_ptr<platform::ViewController> showStoryboardScreen(const std::string& identifier) {
        auto screen =
            platform::Storyboard::named("Storyboard_en")->instantiateViewControllerWithIdentifier(identifier);
        if (screen)
            driver.showScreen(screen);
        return screen;
    }
    // With code "Nw8Kd2x5" this gives "mobile=" + kMobile + "&user=Nw8Kd2x5&msg="; each expected
    // request appends its command to it.
    static std::string signedIn(const std::string& code = kCode) {
        return std::string("mobile=") + kMobile + "&user=" + code + "&msg=";
    }
    // The main menu's background refresh of the accounts, under the user code she has then.
    void expectTheMenusRefresh(const std::string& code = kCode) {
        // Each road registers this before the tap that reaches the menu, under the code it leaves
        // behind.
        network->expect(signedIn(code) + "lif|4.0", ScriptedReply::silence());
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so a missing field marks the test
    // failed while the road goes on.
    void replaceText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        testing_support::replaceTextOf(driver, field, text);
    }

    // One way into the main menu: travel shows its first screen, registers the requests it will
    // send and makes the last tap; the test then requires BKMainViewController alone on the stack.
    struct Road {
        const char* name;
        std::function<void()> travel;
    };
    // The lambdas capture this, so they run only while the fixture lives; the list is rebuilt on
    // each call.
    std::vector<Road> roads() {
        return {
            {"passcode",
             [this] {
                 auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(
                     showStoryboardScreen("passcodeView"));
                 ASSERT_TRUE(screen);
                 // Registered before typing so the login that the tap on the send row {1, 0} sends
                 // is an expected request.
                 network->expect(signedIn() + "lgn " + kPasscode, ScriptedReply::ok("OK"));
                 expectTheMenusRefresh();
                 testing_support::typeInto(driver, screen->passcodeField(0), kPasscode);
                 driver.tapRow(screen->tableView(), {1, 0});
             }},
            {"fingerprint",
             [this] {
                 // The item is stored asynchronously; running the loop until idle lets it land
                 // before the passcode screen offers the fingerprint login.
                 BKUtility::sharedUtility().addItemAsync(kPasscode);
                 env.runLoop().runUntilIdle();
                 showStoryboardScreen("passcodeView");
                 network->expect(signedIn() + "lgn " + kPasscode, ScriptedReply::ok("OK"));
                 expectTheMenusRefresh();
                 driver.tapText(BKLocalizedString("APPLICATION_UI_FINGERPRINTLOGIN"));
             }},
            {"SIM card",
             [this] {
                 auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(
                     showStoryboardScreen("passcodeView"));
                 ASSERT_TRUE(screen);
                 // This road sends "mssplgn" with no passcode; goToDigitalSignatureLogin is called
                 // on the screen instead of tapping a row.
                 network->expect(signedIn() + "mssplgn", ScriptedReply::ok("OK"));
                 expectTheMenusRefresh();
                 screen->goToDigitalSignatureLogin();
             }},
            {"passcode reset",
             [this] {
                 auto screen = std::dynamic_pointer_cast<BKNewResetPasscodeViewController>(
                     showStoryboardScreen("newResetPasscodeViewController"));
                 ASSERT_TRUE(screen);
                 // The request below joins these values with '+' in row order: 48213,
                 // 0100123456000, 6045551012345670, 84625, Sara7391k; the confirmation at {2, 1}
                 // is not sent, so a changed value must change both places.
                 const std::vector<std::pair<platform::IndexPath, std::string>> typed = {
                     {{0, 0}, "48213"}, {{1, 0}, "0100123456000"}, {{1, 1}, "6045551012345670"},
                     {{1, 2}, "84625"}, {{2, 0}, "Sara7391k"},     {{2, 1}, "Sara7391k"}};
                 for (const auto& [row, text] : typed)
                     replaceText(testing_support::textFieldShownAt(*screen, row), text);
                 network->expect(signedIn() +
                                     "rstfin+48213+0100123456000+6045551012345670+84625+Sara7391k|4.0",
                                 ScriptedReply::ok("Nw8Kd2x5"));
                 // The reset's reply body becomes the user code, so the menu's refresh is expected
                 // under "Nw8Kd2x5" and not kCode.
                 expectTheMenusRefresh("Nw8Kd2x5");
                 driver.tapRow(screen->tableView(), {3, 0});
             }},
            {"reset by verification",
             [this] {
                 auto screen = std::dynamic_pointer_cast<BKVerifyViewController>(
                     platform::Storyboard::named("Storyboard_en")
                         ->instantiateViewControllerWithIdentifier("verifyController"));
                 ASSERT_TRUE(screen);
                 // The mobile type is set before the screen is shown.
                 screen->setMobileType(BKVerifyViewController::kMobileTypeReset);
                 driver.showScreen(screen);
                 // Only the two passcode rows and the code row are filled, so the request carries
                 // empty account, card and PIN fields: "rstfin+48213++++" followed by the
                 // passcode.
                 for (const auto& [row, text] : std::vector<std::pair<platform::IndexPath, std::string>>{
                          {{1, 0}, kPasscode}, {{1, 1}, kPasscode}, {{0, 0}, "48213"}}) {
                     auto field = testing_support::textFieldAt(*screen, row);
                     ASSERT_TRUE(field);
                     field->setKeyboardType(platform::KeyboardType::Default);
                     replaceText(field, text);
                 }
                 network->expect(signedIn() + "rstfin+48213++++" + kPasscode + "|4.0",
                                 ScriptedReply::ok("NewCode9"));
                 expectTheMenusRefresh("NewCode9");
                 // The send row is the first row of the last section, whatever the section count
                 // for this mobile type.
                 driver.tapRow(screen->tableView(), {screen->tableView()->numberOfSections() - 1, 0});
             }},
            {"first registration",
             [this] {
                 // This road registers no request: tapping End on the initial account list is all
                 // it does.
                 showStoryboardScreen("initialSettingsAccList");
                 driver.tapText(BKLocalizedString("APPLICATION_UI_END"));
             }},
            {"add account",
             [this] {
                 auto screen = std::dynamic_pointer_cast<BKAddAccountViewController>(
                     platform::Storyboard::named("Storyboard_en")
                         ->instantiateViewControllerWithIdentifier("addaccountViewController"));
                 ASSERT_TRUE(screen);
                 // Marked as part of the initial settings before showing, so its End leads to the
                 // main menu and the menu's refresh is expected.
                 screen->setInitialSettings(true);
                 driver.showScreen(screen);
                 expectTheMenusRefresh();
                 driver.tapText(BKLocalizedString("APPLICATION_UI_END"));
             }},
        };
    }

    // Member initialisers run before the constructor body, so the keychain built there already has
    // this key and prompt.
    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
};

TEST_F(OrdersLeftInFlightRoadsTest, EachRoadIntoTheMainMenuTellsWhatAnEndedRunLeftOnce) {
    // Every told text starts with this sentence, built from kRent and the 09:41 clock; check ends
    // the two outcomes where the booking is uncertain.
    const std::string order = "An order of 5,000,000 Rial to 0100987654002, sent at 09:41, ";
    const std::string check = "\nCheck the account's balance before sending it again.";
    struct Left {
        const char* outcome;
        const char* text;
        // What she is told on the main menu ("" for nothing), and whether the same order then asks first.
        std::string told;
        bool asks;
    };
    // Only "booked" and "refused" give a known outcome, so only they let the repeat order go
    // straight out; "seen" tells nothing on the menu yet still asks.
    const std::vector<Left> lefts = {
        {"inflight", "", order + "was cut off when the app closed and may have been booked." + check, true},
        {"booked", "700912", order + "was booked under trace number 700912.", false},
        {"refused", "Not enough balance.", order + "was not booked. The bank answered: Not enough balance.",
         false},
        {"unknown", "", order + "may have been booked: the bank's answer never reached the app." + check,
         true},
        {"seen", "", "", true},
    };
    // The note store's context; its notes are deleted before each case so only the child's note is
    // there at launch.
    auto& context = *noteStore->managedObjectContext();
    for (const auto& road : roads()) {
        for (const auto& left : lefts) {
            SCOPED_TRACE(std::string(road.name) + ", " + left.outcome);
            // Restored each case because the reset roads store a new user code and the driver has
            // advanced the clock.
            BKUtility::sharedUtility().setCode(kCode);
            env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
            ASSERT_TRUE(BKDeleteEveryRowOnItsOwn(context, {OrderNote::kEntityName}));
            {
                // A real process writes the note into the same data folder, with the 09:41 time as
                // seconds since 1970, and prints "noted"; it is killed, not ended, so the note
                // stays as a cut-off run leaves it.
                testing_support::ChildProcess child(
                    {ROVANTA_ORDER_IN_FLIGHT_CHILD, env.dataFolder().string(), "ProbeOrder", kRent.source,
                     kRent.destination, kRent.amount, std::to_string(env.clock().wallNow().secondsSince1970),
                     kMobile, left.outcome, left.text});
                ASSERT_TRUE(child.running());
                // Waits at most 30 seconds; no line read is compared as nothing and stops the
                // case.
                const auto line = child.readLine(std::chrono::steady_clock::now() + std::chrono::seconds(30));
                ASSERT_EQ(line, std::optional<std::string>("noted"));
                child.kill();
            }
            // The next run's launch.
            BKOrderNotes::resetShared();
            // Replacing the shared instance first drops what the previous case left in memory, so
            // lookAtLaunch can go only on the store.
            BKOrderNotes::shared().lookAtLaunch();

            road.travel();
            // Advancing lets the main menu appear and raise its alert; answerAlert gives its text,
            // or "" when there is none.
            driver.advance(1);
            ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
            EXPECT_EQ(driver.answerAlert(), left.told);
            // A second alert still showing would mean the note was told more than once.
            EXPECT_FALSE(driver.visibleAlert()) << "one alert";

            // Back on the menu later in the run: nothing more; the same order asks first if she may not
            // know that it was booked.
            auto screen = platform::ViewController::make<ProbePlainScreen>();
            // A plain screen over the menu sends the repeat from later in the run, after the menu
            // has told its note.
            driver.rootNavigationController()->pushViewController(screen, false);
            driver.runUntilIdle();
            auto again = ProbeOrder::create(kRent);
            // Only a known outcome lets the order go out, so only then is "ord" expected, signed
            // with whatever code the road left (a reset road's new one).
            if (!left.asks)
                network->expect(signedIn(BKUtility::sharedUtility().Code()) + "ord " + kRent.amount + "|4.0",
                                ScriptedReply::ok("ord0|ok|"));
            // For "inflight": asks is true, so sendCommand gives AwaitingAnswer, and the alert
            // answered with button 0 must contain "may already have been booked".
            EXPECT_EQ(screen->sendCommand(*again),
                      left.asks ? BKSendResult::AwaitingAnswer : BKSendResult::Sent);
            driver.advance(1);
            if (left.asks) {
                EXPECT_NE(driver.answerAlert(0).find("may already have been booked"), std::string::npos);
            }
            // Returning to the menu must raise no alert: the note is told once per launch.
            driver.rootNavigationController()->popViewControllerAnimated(false);
            driver.advance(1);
            EXPECT_FALSE(driver.visibleAlert());
        }
    }
}

} // namespace
} // namespace orders_left_in_flight_roads_test
