/*
 * Drives the mobile-number screen through a scripted driver. Each test loads the screen from the
 * storyboard in a mode: 0 for a first-run registration, 2 for a number change by a registered
 * customer. It then types into the screen's fields, taps the Next row, and checks the alert, the
 * request the fake network expects, the navigation stack and the number kept by the shared
 * utility. The shared utility is process-wide, so the fixture empties it and loops set it again
 * per case. A request must be expected before Next is tapped, and driver.advance lets its scripted
 * reply arrive.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "onboarding/BKMobileViewController.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/Window.h"
#include "testing/FailingReads.h"
#include "testing/RefusedStoreWrites.h"
#include "testing/SaveFailures.h"
#include "testing/ScreenCover.h"
#include "testing/ShippedStrings.h"
#include "testing/StoreFileSearch.h"
#include "ui/BKTheme.h"
#include "ui/VXCountryPicker.h"

#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace mobile_number_screen_test {
namespace {

using testing_support::ScriptedReply;

// The full number of a registered customer, country code 98 included; change requests name it as
// the sender beside kCode.
constexpr const char* kRegisteredNumber = "989121110001";
// Appended to every registration request after msg=register, while change requests end without it;
// its IMEI1 matches the IMEI the fixture sets.
constexpr const char* kDeviceText = "+IMEI1+10.0LinuxPhonePhone1Rovanta#device";

using testing_support::isCovered;

// The mobile-number screen from the storyboard, in a navigation controller, with the focus in its
// number field. A first run unless a test turns it into a registered customer.
class MobileNumberScreenTest : public ScreenTest {
protected:
    // Empties the shared code and number so every test starts as a first run, and pins the IMEI
    // that registration requests carry.
    explicit MobileNumberScreenTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {
        auto& utility = BKUtility::sharedUtility();
        utility.setCode("");
        utility.setMobileNumber("");
        utility.setIMEI("IMEI1");
    }

    // Sets the mode before the screen is shown, so it appears already in that mode, then advances
    // one step so it has appeared before the caller types.
    std::shared_ptr<BKMobileViewController> show(std::int32_t type) {
        auto screen = std::dynamic_pointer_cast<BKMobileViewController>(
            platform::Storyboard::named(BKLanguageStoryboardName())
                ->instantiateViewControllerWithIdentifier("mobileViewController"));
        EXPECT_TRUE(screen);
        screen->setMobileType(type);
        driver.showScreen(screen);
        driver.advance(1);
        return screen;
    }

    // A screen shown after this in mode 2 builds its change request from this number and this
    // code.
    void becomeRegisteredCustomer() {
        BKUtility::sharedUtility().setMobileNumber(kRegisteredNumber);
        BKUtility::sharedUtility().setCode(kCode);
    }

    // Next is row 0 of section 1 of the screen's table; the const_cast only lets callers pass the
    // screen by const reference.
    void tapNext(const BKMobileViewController& screen) {
        driver.tapRow(const_cast<BKMobileViewController&>(screen).tableView(), {1, 0});
    }

    // Sends a registration of this number and answers it.
    std::shared_ptr<BKMobileViewController> registerNumber(const std::string& number, ScriptedReply reply) {
        // Always mode 0 with the default +98, so the expected request prefixes 98 to the typed
        // digits; the final advance lets the reply be delivered before the caller checks.
        auto screen = show(0);
        driver.type(number);
        network->expect("mobile=98" + number + "&user=&msg=register" + kDeviceText, std::move(reply));
        tapNext(*screen);
        driver.advance(1);
        return screen;
    }
};

// Every case must stop at an alert with no row selected. The cases are an empty field, a 9 typed
// then erased, nine digits, ten digits led by a 0 (nine once the zero is dropped), a space, and a
// valid number while the network is unreachable. Only after all six does the test check that
// nothing was sent and nothing stored.
TEST_F(MobileNumberScreenTest, NextRefusesWhatCannotBeAMobileNumberAndSendsNothing) {
    struct Case {
        std::string typed;
        bool eraseAll;
        bool reachable;
        std::string messageKey;
    };
    const std::vector<Case> cases = {
        {"", false, true, "APPLICATION_UI_ENTERTRUEMOBILENUMBER"},
        {"9", true, true, "APPLICATION_UI_ENTERNONEZEROMOBILENUMBER"},
        {"912123456", false, true, "APPLICATION_UI_ENTERTRUEMOBILENUMBER"},
        {"0912123456", false, true, "APPLICATION_UI_ENTERTRUEMOBILENUMBER"},
        {"91212 3456", false, true, ""}, // the screening's refusal
        {"9121234567", false, false, "APPLICATION_UI_NOCONNECTION"},
    };
    for (const auto& c : cases) {
        auto screen = show(0);
        reachability->setFlags(c.reachable ? platform::ReachabilityFlagReachable
                                           : platform::ReachabilityFlags{0});
        screen->numberField()->setKeyboardType(platform::KeyboardType::Default);
        if (!c.typed.empty())
            driver.type(c.typed);
        if (c.eraseAll)
            driver.deleteBackward();
        tapNext(*screen);

        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << c.typed;
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
        // An empty key stands for the screening's refusal, whose words BKScreeningRefusal builds
        // from the refused space rather than from a localized key.
        EXPECT_EQ(alert->message,
                  c.messageKey.empty() ? BKScreeningRefusal(" ") : BKLocalizedString(c.messageKey))
            << "typed \"" << c.typed << "\"";
        EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow());
        // Dismissing the alert lets the next case's screen start with nothing shown over it.
        driver.tapAlertButton(0);
    }
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), "");
}

// With a leading 0 the field takes eleven characters and the screen's number drops the zero;
// without one, ten is the limit.
TEST_F(MobileNumberScreenTest, TheNumberFieldDropsALeadingZeroAndRefusesAnythingLonger) {
    auto screen = show(0);
    auto field = screen->numberField();
    ASSERT_TRUE(field);
    // Before anything is typed the screen reports no number at all.
    EXPECT_FALSE(screen->mobileNumber());

    driver.type("09121234567");
    EXPECT_EQ(field->text(), "09121234567");
    EXPECT_EQ(screen->mobileNumber(), "9121234567");
    EXPECT_FALSE(field->insertText("8")) << "a twelfth character";

    field->setText("");
    driver.type("9121234567");
    EXPECT_FALSE(field->insertText("8")) << "an eleventh character after ten that do not begin with 0";
    EXPECT_EQ(screen->mobileNumber(), "9121234567");
}

TEST_F(MobileNumberScreenTest, TheCountryCodeFieldKeepsItsPlusAndAtMostThreeDigits) {
    auto screen = show(0);
    auto code = screen->countryCodeField();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->text(), "+98");
    driver.tap(code);
    // After +98 a single digit fits, making three, so a fourth digit and a letter are both
    // refused.
    EXPECT_TRUE(code->insertText("1"));
    EXPECT_FALSE(code->insertText("2")) << "a fourth digit";
    EXPECT_FALSE(code->insertText("a"));
    // Three deletions take the 1, the 8 and the 9, leaving the plus; the code it yields is then
    // empty, not absent.
    code->deleteBackward();
    code->deleteBackward();
    code->deleteBackward();
    EXPECT_EQ(code->text(), "+");
    EXPECT_EQ(screen->countryCode(), "");
    EXPECT_FALSE(code->deleteBackward()) << "the plus stays";

    // A picker's code is taken when it is one; an empty or overlong one leaves the code as it was.
    auto picker = platform::View::make<VXCountryPicker>();
    // Only the code argument matters here: "1" is taken, while an empty code and a five-digit one
    // leave it at "1".
    screen->countryPickerDidSelectCountryWithNameCode(*picker, "1+ Canada", "1");
    EXPECT_EQ(screen->countryCode(), "1");
    screen->countryPickerDidSelectCountryWithNameCode(*picker, "Nowhere", "");
    screen->countryPickerDidSelectCountryWithNameCode(*picker, "Far away", "12345");
    EXPECT_EQ(screen->countryCode(), "1");
}

TEST_F(MobileNumberScreenTest, NextSendsTheCountryCodeAndTheNumberOfTheMode) {
    struct Case {
        std::int32_t type;
        std::string countryDigits;
        std::string typed;
        std::string request;
        std::string storedNumber;
    };
    // The start of every change request: the registered number and user code as sender, then cm1
    // and a space, followed by the new full number and |4.0.
    const std::string change = std::string("mobile=") + kRegisteredNumber + "&user=" + kCode + "&msg=cm1 ";
    const std::vector<Case> cases = {
        {0, "98", "09121234567", "mobile=989121234567&user=&msg=register", "989121234567"},
        {0, "1", "9121234567", "mobile=19121234567&user=&msg=register", "19121234567"},
        {0, "", "9121234567", "mobile=9121234567&user=&msg=register", "9121234567"},
        {2, "98", "09357770000", change + "989357770000|4.0", kRegisteredNumber},
        {2, "1", "9357770000", change + "19357770000|4.0", kRegisteredNumber},
    };
    for (const auto& c : cases) {
        // Each case sets the state its mode needs, since an earlier registration case leaves a
        // stored number behind.
        if (c.type == 0) {
            BKUtility::sharedUtility().setCode("");
            BKUtility::sharedUtility().setMobileNumber("");
        } else {
            becomeRegisteredCustomer();
        }
        auto screen = show(c.type);
        driver.type(c.typed);
        // Two deletions clear the default 98, so the case's digits become the whole code. With no
        // digits only the plus is left, and the request carries the bare number, as in the third
        // case.
        driver.tap(screen->countryCodeField());
        driver.deleteBackward();
        driver.deleteBackward();
        if (!c.countryDigits.empty())
            driver.type(c.countryDigits);
        const std::string request = c.type == 0 ? c.request + kDeviceText : c.request;
        // A silent reply never arrives, so the screen stays covered and the row selected while the
        // checks below run.
        network->expect(request, ScriptedReply::silence());
        tapNext(*screen);
        // A registration stores the full number as soon as Next is tapped, before any reply, while
        // a change keeps the registered number.
        EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), c.storedNumber) << request;
        EXPECT_TRUE(isCovered());
        EXPECT_TRUE(screen->tableView()->indexPathForSelectedRow()) << "the row stays selected while sending";
        EXPECT_EQ(network->unmetExpectationCount(), 0u) << request;
    }
}

// The screen's cover must come off after each of three outcomes. Plain OK pushes verification. A
// reply starting w.code01 shows the text after that prefix as the alert. A 400 with body
// password.locked shows the words of the key password.locked.forever.inRegister.
TEST_F(MobileNumberScreenTest, EachRegistrationOutcomeUncoversTheScreen) {
    struct Case {
        ScriptedReply reply;
        std::vector<std::string> stack;
        std::string alert;
    };
    const std::vector<Case> cases = {
        {ScriptedReply::ok("OK"), {"BKMobileViewController", "BKVerifyViewController"}, ""},
        {ScriptedReply::ok("w.code01Blocked by the firewall"),
         {"BKMobileViewController"},
         "Blocked by the firewall"},
        {ScriptedReply::status(400, "password.locked"),
         {"BKMobileViewController"},
         BKLocalizedString("password.locked.forever.inRegister")},
    };
    for (const auto& c : cases) {
        auto screen = registerNumber("9121234567", c.reply);
        EXPECT_FALSE(isCovered()) << c.alert;
        EXPECT_EQ(driver.navigationStack(), c.stack);
        const auto alert = driver.visibleAlert();
        // An empty expected alert means no alert may be visible.
        EXPECT_EQ(alert ? alert->message : "", c.alert);
        if (alert)
            driver.tapAlertButton(0);
    }
}

TEST_F(MobileNumberScreenTest, AnAcceptedRegistrationOpensTheVerificationOfAFirstRun) {
    registerNumber("9121234567", ScriptedReply::ok("OK"));
    auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->MobileType(), BKVerifyViewController::kMobileTypeRegistration);
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), "989121234567");
}

// A registration's number is saved on its own before anything is sent under it: a number the store
// cannot keep is told by its cause and nothing leaves, since the user code the bank gives at the end would
// have no number beside it at the next launch. Memory keeps what the file holds, so every Next tries the
// save again, the same number too.
class RegistrationNumberNotStoredTest : public testing_support::SaveFailures, public MobileNumberScreenTest {
protected:
    // Lets saves through after every test, so a case that failed midway leaves no failing saves
    // for later tests.
    void TearDown() override { letSavesThrough(); }
};

TEST_F(RegistrationNumberNotStoredTest, NothingIsSentAndEveryNextTriesTheSaveAgain) {
    const std::string storePath = testing_support::applicationStoreFile().string();
    struct Case {
        const char* cause;
        std::string typed;
        const char* wordsKey;
        std::function<void()> begin;
        std::function<void()> end;
    };
    // Each cause is paired with its undo and a number of its own, so the store search cannot find
    // an earlier case's number.
    const std::vector<Case> cases = {
        {"another program holds the write lock", "9121234561", "REGISTRATION_NUMBER_NOT_STORED_BUSY",
         [&] { makeSavesFail(testing_support::SaveFailure::WriteLock); }, [&] { letSavesThrough(); }},
        {"the disk is full", "9121234562", "REGISTRATION_NUMBER_NOT_STORED",
         [&] { makeSavesFail(testing_support::SaveFailure::FullDisk); }, [&] { letSavesThrough(); }},
        {"the store refuses the row", "9121234563", "REGISTRATION_NUMBER_NOT_STORED_OTHER",
         [&] { testing_support::refuseStoreWrites(storePath, "Setting", "UPDATE"); },
         [&] { testing_support::allowStoreWrites(storePath, "Setting", "UPDATE"); }},
        {"the row cannot be read, the store busy", "9121234564", "REGISTRATION_NUMBER_NOT_STORED_BUSY",
         [&] { testing_support::makeReadsFail(*noteStore->managedObjectContext(), "Setting"); },
         [&] { testing_support::letReadsThrough(*noteStore->managedObjectContext()); }},
    };
    // The number the previous case stored, since memory keeps what the file holds and a failed
    // save must leave that number in place.
    std::string kept = "";
    for (const auto& c : cases) {
        const std::size_t sentBefore = network->transferCount();
        SCOPED_TRACE(c.cause);
        auto screen = show(0);
        driver.type(c.typed);
        c.begin();
        // The second Next must fail just like the first, which shows the save is tried again
        // rather than skipped once it has failed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            tapNext(*screen);
            const auto alert = driver.visibleAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message, testing_support::shippedWords(c.wordsKey));
            driver.tapAlertButton(0);
            EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow());
            EXPECT_FALSE(isCovered());
            EXPECT_EQ(network->transferCount(), sentBefore) << "nothing sent";
            EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kept) << "what the file holds";
            // The refused number appears in no column of the store file, and the managed context
            // keeps no pending change of it.
            EXPECT_THAT(testing_support::storeColumnsHolding("98" + c.typed), ::testing::IsEmpty());
            EXPECT_FALSE(noteStore->managedObjectContext()->hasChanges()) << "nothing of it left pending";
        }
        // Once the cause is undone, the same screen's Next saves, sends the registration and opens
        // verification.
        c.end();
        network->expect("mobile=98" + c.typed + "&user=&msg=register" + kDeviceText, ScriptedReply::ok("OK"));
        tapNext(*screen);
        driver.advance(1);
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMobileViewController", "BKVerifyViewController"}));
        kept = "98" + c.typed;
        EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kept);
        // The stored number appears in one column only, Setting.mobilenumber.
        EXPECT_THAT(testing_support::storeColumnsHolding(kept),
                    ::testing::ElementsAre("Setting.mobilenumber"));
    }
}

// The first reply, beginning cm11, shows the localized words of cm1.taken and keeps the screen.
// The second, beginning cm10, opens verification of the new number without storing it.
TEST_F(MobileNumberScreenTest, AChangeRequestOpensTheVerificationOfTheNewNumberOrShowsTheRefusal) {
    becomeRegisteredCustomer();
    // The new number is the default 98 followed by the typed digits.
    const std::string request =
        std::string("mobile=") + kRegisteredNumber + "&user=" + kCode + "&msg=cm1 989357770000|4.0";

    auto screen = show(2);
    driver.type("9357770000");
    network->expect(request, ScriptedReply::ok("cm11cm1.taken"));
    tapNext(*screen);
    driver.advance(1);
    EXPECT_FALSE(isCovered());
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(driver.visibleAlert()->message, BKLocalizedString("cm1.taken"));
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMobileViewController"});

    network->expect(request, ScriptedReply::ok("cm10cm1.sent"));
    tapNext(*screen);
    driver.advance(1);
    EXPECT_FALSE(isCovered());
    EXPECT_FALSE(driver.visibleAlert());
    auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(driver.visibleScreen());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->MobileType(), BKVerifyViewController::kMobileTypeChange);
    EXPECT_EQ(verify->MobileNumber(), "989357770000");
    EXPECT_EQ(BKUtility::sharedUtility().MobileNumber(), kRegisteredNumber) << "nothing stored before cm2";
}

TEST_F(MobileNumberScreenTest, AFirstRunIsTitledAsTheInitialSettingsAndFocusesTheNumber) {
    auto screen = show(0);
    EXPECT_EQ(screen->title(), BKLocalizedString("BKInitialSettingsContinue_Title"));
    EXPECT_TRUE(screen->numberField()->isEditing());
    // A first run shows no imgmenu; the second half checks that mode 2 for a registered customer
    // takes the other title.
    EXPECT_FALSE(screen->imgmenu()) << "no drop-down menu";

    becomeRegisteredCustomer();
    EXPECT_EQ(show(2)->title(), BKLocalizedString("BKMobileViewController_Title"));
}

// The note under the number ("... sent to this number by SMS.") takes two lines in English at the larger
// text sizes; at every size of the phone's theme screen, in both languages, it ends clear of Next.
TEST_F(MobileNumberScreenTest, TheNoteUnderTheNumberStaysClearOfNext) {
    // Margin in points that the note must keep from Next below it and from Next's left and right
    // edges.
    constexpr double kLeastGap = 5;
    // Language 1 is English and 0 Persian, as the trace labels them; both are tried at each theme
    // size.
    for (const int language : {0, 1}) {
        for (const std::int64_t size : {12, 14, 17, 20}) {
            SCOPED_TRACE((language == 1 ? "English, " : "Persian, ") + std::to_string(size) + " points");
            BKUtility::sharedUtility().setLanguage(language);
            BKUtility::sharedUtility().setFontSize(size);
            auto screen = show(0);
            const auto note = driver.findText(BKLocalizedString("APPLICATION_UI_WILLSENDVERIFICATIONCODE"));
            const auto next = screen->tableView()->cellForRowAtIndexPath({1, 0});
            ASSERT_TRUE(note && next);
            // Both frames are converted into the same root coordinates, so views in different
            // parents can be compared.
            const auto noteFrame = note->convertRectToView(note->bounds(), nullptr);
            const auto nextFrame = next->convertRectToView(next->bounds(), nullptr);
            EXPECT_LE(noteFrame.maxY() + kLeastGap, nextFrame.minY());
            EXPECT_GE(noteFrame.minX(), nextFrame.minX() + kLeastGap) << "the note keeps off the left edge";
            EXPECT_LE(noteFrame.maxX(), nextFrame.maxX() - kLeastGap) << "the note keeps off the right edge";
        }
    }
}

// The country code and the number read as one line at every size: on a tablet the row is resized after it
// was made, which must move both fields alike, and the code keeps its whole width at the largest size.
class MobileNumberScreenOnATabletTest : public MobileNumberScreenTest {
protected:
    // Options that build the test environment with a tablet device profile; they must reach the
    // base constructor because the environment is made there.
    static testing_support::TestEnvironment::Options onATablet() {
        testing_support::TestEnvironment::Options options;
        options.device = platform::DeviceProfile::tablet();
        return options;
    }
    MobileNumberScreenOnATabletTest() : MobileNumberScreenTest(onATablet()) {}
};

TEST_F(MobileNumberScreenOnATabletTest, TheCountryCodeStandsBesideTheNumberAtEverySize) {
    for (const int language : {0, 1}) {
        for (const std::int64_t size : {14, 20, 25, 27}) {
            SCOPED_TRACE((language == 1 ? "English, " : "Persian, ") + std::to_string(size) + " points");
            BKUtility::sharedUtility().setLanguage(language);
            BKUtility::sharedUtility().setFontSize(size);
            auto screen = show(0);
            // Forces layout so that the frames read below come after the row has been resized.
            screen->view()->layoutIfNeeded();
            const auto code = screen->countryCodeField();
            const auto number = screen->numberField();
            ASSERT_TRUE(code && number);
            const auto codeFrame = code->convertRectToView(code->bounds(), nullptr);
            const auto numberFrame = number->convertRectToView(number->bounds(), nullptr);
            // Equal tops and bottoms keep the two fields on one line, and the code ends before the
            // number begins.
            EXPECT_DOUBLE_EQ(codeFrame.minY(), numberFrame.minY());
            EXPECT_DOUBLE_EQ(codeFrame.maxY(), numberFrame.maxY());
            EXPECT_LT(codeFrame.maxX(), numberFrame.minX());
            // "+998" is a plus and three digits, the longest text the code field allows, measured
            // in the field's own font.
            const double codeWidth =
                platform::TextMetrics::shared().measure("+998", code->font(), 0, 1).width;
            EXPECT_GE(code->currentTextRect().width(), codeWidth);
        }
    }
}

} // namespace
} // namespace mobile_number_screen_test
