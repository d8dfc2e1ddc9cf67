// The two screens that block a lost card through an account: the account and passwords of the first,
// what its answer brings (the second step and an alert over it), the card tick of the second, its
// checks, its answer's text and its way back.
#include "tests/ui/ScreenTestSupport.h"

#include "cards/BKCardMissingWithAccountStepOneViewController.h"
#include "cards/BKCardMissingWithAccountStepTwoViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lost_card_through_account_screens_test {
namespace {

using testing_support::pasteIntoRow;
using testing_support::textFieldAt;

using StepOne = BKCardMissingWithAccountStepOneViewController;
using StepTwo = BKCardMissingWithAccountStepTwoViewController;
using testing_support::ScriptedReply;

const std::string kSaraRial = "0100123456000";
const std::string kFirstCard = "6037991234567890";
const std::string kSecondCard = "6037991234560001";

// Looks up the key in the app's localisation, so expected messages follow the loaded language
// table rather than fixed English strings.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// Packs card digits into the marked form the scripted replies carry them in; the result is
// dereferenced at once, so only digit strings the packer accepts belong here.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// Lays the table out before asking for the cell, so rows not yet built get a cell; ticks counts a
// cell that is still null as unticked.
std::shared_ptr<platform::TableViewCell> cellAt(platform::TableView& table, platform::IndexPath indexPath) {
    table.layoutIfNeeded();
    return table.cellForRowAtIndexPath(indexPath);
}

// Each test gets its own app delegate and store; accounts saved through storeAccount are the ones
// the screens list.
class LostCardThroughAccountScreensTest : public ScreenTest {
protected:
    // The member app is initialised before this body runs, so its context can be handed to the
    // shared utility before any screen is made.
    LostCardThroughAccountScreensTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Inserts and saves one Account row. An ASSERT here only leaves this helper, so the failure is
    // recorded but the calling test keeps running.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // Instantiates by identifier from the English storyboard. On a wrong type, the failure names
    // the class actually made (or "nothing"), and null goes back for the caller to assert on.
    template <class Screen> static std::shared_ptr<Screen> make(std::string_view identifier) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(identifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        return screen;
    }

    // The first step opened by its identifier, with the one stored account chosen.
    std::shared_ptr<StepOne> showStepOne() {
        auto screen = make<StepOne>(StepOne::kIdentifier);
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        // Takes row 0 of the account section, so a test must store an account first, or nothing
        // gets selected.
        driver.tapRow(screen->tableView(), {StepOne::kAccountSection, 0});
        return screen;
    }

    // The second step with `cards`, pushed above a screen it goes back to.
    std::shared_ptr<StepTwo> showStepTwo(const std::vector<std::string>& cards) {
        auto screen = make<StepTwo>(StepTwo::kIdentifier);
        if (!screen)
            return nullptr;
        // Cards are set before the push and layout, so the card section is built with one row per
        // card.
        screen->setAllCards(cards);
        // A probe table screen lies underneath so the second step has somewhere to go back to; the
        // last test expects the stack to hold only that probe.
        driver.showScreen(std::make_shared<ProbeTableScreen>());
        driver.rootNavigationController()->pushViewController(screen, false);
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    // Sends the screen's form and lets the scripted answer arrive.
    template <class Screen> void send(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        // Runs queued work so the scripted reply is handled, then waits out one push transition so
        // a step pushed by the answer is on top before anything is checked.
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        // Whatever the answer was, no cover may remain over the screen once it has been handled.
        EXPECT_FALSE(testing_support::isCovered());
    }

    // Checks the title key, the exact message and a single OK button, then taps it, so the next
    // case starts with no alert. With no alert at all, the ASSERT leaves the helper early.
    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
    }

    // One flag per card in allCards, in row order, true only for a cell showing a checkmark. For
    // example, {false, true} means only the second card is ticked.
    static std::vector<bool> ticks(StepTwo& screen) {
        std::vector<bool> ticked;
        for (int row = 0; row < static_cast<int>(screen.allCards().size()); ++row) {
            auto cell = cellAt(*screen.tableView(), {StepTwo::kCardSection, row});
            ticked.push_back(cell &&
                             cell->accessoryType() == platform::TableViewCellAccessoryType::Checkmark);
        }
        return ticked;
    }

    // A fresh delegate per fixture instance, so stored accounts never carry over from one test to
    // the next.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Each case opens a fresh first step, optionally picks the account, pastes both passwords and
// compares failedChecks. Lines join with "\n" in the order account, account password, card
// password. An empty password reports "please enter"; a wrong length reports the length rule. For
// example, {true, "739", ""} gives the account-password length line, then the card-password entry
// line.
TEST_F(LostCardThroughAccountScreensTest, TheFirstStepChecksTheAccountAndBothPasswordsInOneText) {
    const std::string noAccount = text("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    const std::string enterAccountPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string accountPasswordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string enterCardPassword = text("APPLICATION_UI_PLEASEENTERCARDPASSWORD");
    const std::string cardPasswordLength = text("APPLICATION_UI_FIRSTCARDNUMBERPASSWORDLENGHT");
    struct Case {
        bool chooseAccount;
        std::string accountPassword;
        std::string cardPassword;
        std::string failures;
    };
    const std::vector<Case> cases = {
        {false, "", "", noAccount + "\n" + enterAccountPassword + "\n" + enterCardPassword},
        {false, "7391", "4821", noAccount},
        {true, "739", "", accountPasswordLength + "\n" + enterCardPassword},
        {true, "", "482", enterAccountPassword + "\n" + cardPasswordLength},
        {true, "7391", "4", cardPasswordLength},
        {true, "7391", "4821", ""},
    };
    // The account is stored for every case: the two cases that do not tap the row still get the
    // no-account line.
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accountPassword + "/" + c.cardPassword);
        auto screen = make<StepOne>(StepOne::kIdentifier);
        ASSERT_TRUE(screen);
        driver.showScreen(screen);
        if (c.chooseAccount)
            driver.tapRow(screen->tableView(), {StepOne::kAccountSection, 0});
        pasteIntoRow(*screen->tableView(), {StepOne::kPasswordSection, StepOne::kAccountPasswordTag},
                     c.accountPassword);
        pasteIntoRow(*screen->tableView(), {StepOne::kPasswordSection, StepOne::kCardPasswordTag},
                     c.cardPassword);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }

    // Failed checks are one alert and nothing goes.
    auto screen = make<StepOne>(StepOne::kIdentifier);
    ASSERT_TRUE(screen);
    driver.showScreen(screen);
    send(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1",
                noAccount + "\n" + enterAccountPassword + "\n" + enterCardPassword);
    EXPECT_EQ(network->transferCount(), 0u);
}

// Both passwords are hidden as they are typed and take no fifth character; the row under the account
// has no caption.
TEST_F(LostCardThroughAccountScreensTest, ThePasswordsAreHiddenAndFourCharactersLong) {
    storeAccount(kSaraRial, "j1", "01");
    auto one = showStepOne();
    ASSERT_TRUE(one);
    // The account section has no header view at all.
    EXPECT_EQ(one->tableView()->headerViewForSection(StepOne::kAccountSection), nullptr);
    for (const int tag : {StepOne::kAccountPasswordTag, StepOne::kCardPasswordTag}) {
        SCOPED_TRACE(tag);
        auto field = textFieldAt(*one->tableView(), {StepOne::kPasswordSection, tag});
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->isSecureTextEntry());
        EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
        driver.tap(field);
        driver.type("1234");
        // With four characters typed, a fifth insert is refused and the text is unchanged.
        EXPECT_FALSE(field->insertText("5"));
        EXPECT_EQ(field->text(), "1234");
    }
    // The screen's accessors read back exactly what was typed into each field.
    EXPECT_EQ(one->accountpassword(), "1234");
    EXPECT_EQ(one->cardpassword(), "1234");

    // The second step's single password field follows the same hiding and four-character limit.
    auto two = showStepTwo({kFirstCard});
    ASSERT_TRUE(two);
    auto field = textFieldAt(*two->tableView(), {StepTwo::kPasswordSection, 0});
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isSecureTextEntry());
    driver.tap(field);
    driver.type("4321");
    EXPECT_FALSE(field->insertText("0"));
    EXPECT_EQ(two->cardpassword(), "4321");
}

// A data reply with two cards pushes the second step with both and shows the key's text over it. One
// field is no list, and a reply without fields is read as a text, so only the text shows for them, as
// for a refusal; the first step stays.
TEST_F(LostCardThroughAccountScreensTest, TheFirstStepsAnswerPushesTheCardsAndShowsItsTextOverThem) {
    struct Case {
        std::string reply;
        std::optional<std::vector<std::string>> pushed;
        std::string alert;
    };
    // The first case brings both cards in reply order. An empty list and a single marked card push
    // nothing and show only the key's text, just as the refusal does.
    const std::vector<Case> cases = {
        {"bc10bc1.cards|" + marked(kFirstCard) + "|" + marked(kSecondCard) + "|",
         std::vector<std::string>{kFirstCard, kSecondCard}, text("bc1.cards")},
        {"bc10bc1.cards|", std::nullopt, text("bc1.cards")},
        {"bc10bc1.cards|" + marked(kFirstCard) + "|", std::nullopt, text("bc1.cards")},
        {"bc11acc.wrongpassword", std::nullopt, text("acc.wrongpassword")},
    };
    storeAccount(kSaraRial, "j1", "01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = showStepOne();
        ASSERT_TRUE(screen);
        pasteIntoRow(*screen->tableView(), {StepOne::kPasswordSection, StepOne::kAccountPasswordTag}, "7391");
        pasteIntoRow(*screen->tableView(), {StepOne::kPasswordSection, StepOne::kCardPasswordTag}, "4821");
        // The request carries the chosen account's code ("j1"), not its number, then the account
        // password, then the card password.
        network->expect(request("bc1 j1 7391 4821"), ScriptedReply::ok(c.reply));
        send(*screen);
        // Each scripted exchange must be used up, so a request in any other form fails here.
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        // When cards are expected, the top screen is the second step holding those cards, one row
        // each; otherwise the first step is still on top.
        if (c.pushed) {
            auto two = std::dynamic_pointer_cast<StepTwo>(driver.visibleScreen());
            ASSERT_TRUE(two) << "the second step is on top";
            EXPECT_EQ(two->allCards(), *c.pushed);
            EXPECT_EQ(two->tableView()->numberOfRowsInSection(StepTwo::kCardSection),
                      static_cast<int>(c.pushed->size()));
        } else {
            EXPECT_EQ(driver.visibleScreen(), screen);
        }
        // Answers use the ATTENTION title, while the local checks use ATTENTION1.
        expectAlert("APPLICATION_UI_ATTENTION", c.alert);
        // The first step keeps what was typed for the next attempt.
        EXPECT_EQ(screen->accountpassword(), "7391");
        EXPECT_EQ(screen->cardpassword(), "4821");
        EXPECT_EQ(screen->selectedAccount()->accountcode(), "j1");
    }
}

TEST_F(LostCardThroughAccountScreensTest, OneCardIsTickedAtATimeAndTheLastTickedIsSent) {
    auto screen = showStepTwo({kFirstCard, kSecondCard});
    ASSERT_TRUE(screen);
    auto first = cellAt(*screen->tableView(), {StepTwo::kCardSection, 0});
    ASSERT_TRUE(first);
    // The row shows the number exactly as supplied, with no grouping or masking.
    EXPECT_EQ(first->textLabel()->text(), kFirstCard) << "the number as the bank gave it";
    EXPECT_EQ(ticks(*screen), (std::vector<bool>{false, false}));
    // Tapping a card moves the single tick to it. cardnumber follows the last tap, so the second
    // card is the one sent.
    driver.tapRow(screen->tableView(), {StepTwo::kCardSection, 0});
    EXPECT_EQ(ticks(*screen), (std::vector<bool>{true, false}));
    driver.tapRow(screen->tableView(), {StepTwo::kCardSection, 1});
    EXPECT_EQ(ticks(*screen), (std::vector<bool>{false, true}));
    EXPECT_EQ(screen->cardnumber(), kSecondCard);

    pasteIntoRow(*screen->tableView(), {StepTwo::kPasswordSection, 0}, "4321");
    // The request is the ticked card's number followed by the password. The reply is a refusal;
    // only its request is checked here.
    network->expect(request("bc2 " + kSecondCard + " 4321"), ScriptedReply::ok("bc21reset.wrongcard"));
    send(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// The cards stand under their caption and above the hint to type the card's first password, which
// reads the same in both languages; the other sections have neither.
TEST_F(LostCardThroughAccountScreensTest, TheCardsHaveACaptionAboveAndAHintBelow) {
    const auto labelOf = [](const std::shared_ptr<platform::View>& band) -> std::string {
        if (!band || band->subviews().empty())
            return "<none>";
        auto label = std::dynamic_pointer_cast<platform::Label>(band->subviews().front());
        return label ? label->text() : "<no label>";
    };
    auto screen = showStepTwo({kFirstCard});
    ASSERT_TRUE(screen);
    auto& table = *screen->tableView();
    EXPECT_EQ(labelOf(table.headerViewForSection(StepTwo::kCardSection)),
              text("APPLICATION_UI_PLEASESELECTCARD"));
    // The footer is compared with this fixed literal whatever the language, so it does not go
    // through the localisation table.
    EXPECT_EQ(labelOf(table.footerViewForSection(StepTwo::kCardSection)), "لطفا رمز اول کارت را وارد نمایید");
    EXPECT_EQ(table.rectForHeaderInSection(StepTwo::kCardSection).height(), StepTwo::kCardHeaderHeight);
    EXPECT_EQ(table.rectForFooterInSection(StepTwo::kCardSection).height(), StepTwo::kCardFooterHeight);
    // Neither the password nor the send section gets header or footer space.
    for (const int section : {StepTwo::kPasswordSection, StepTwo::kSendSection}) {
        EXPECT_EQ(table.rectForHeaderInSection(section).height(), 0);
        EXPECT_EQ(table.rectForFooterInSection(section).height(), 0);
    }
}

TEST_F(LostCardThroughAccountScreensTest, TheSecondStepChecksTheTickAndThePassword) {
    const std::string chooseCard = text("APPLICATION_UI_PLEASESELECTCARD");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERCARDPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_FIRSTCARDNUMBERPASSWORDLENGHT");
    struct Case {
        std::vector<std::string> cards;
        bool tick;
        std::string password;
        std::string failures;
    };
    // With no cards nothing can be ticked, so the choose-card line always comes first; a
    // 3-character password reports its length, and an empty one reports it missing.
    const std::vector<Case> cases = {
        {{}, false, "", chooseCard + "\n" + enterPassword},
        {{}, false, "4321", chooseCard},
        {{kFirstCard}, false, "432", chooseCard + "\n" + passwordLength},
        {{kFirstCard}, true, "432", passwordLength},
        {{kFirstCard}, true, "4321", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        auto screen = showStepTwo(c.cards);
        ASSERT_TRUE(screen);
        if (c.tick)
            driver.tapRow(screen->tableView(), {StepTwo::kCardSection, 0});
        // The password is pasted even when it is empty, so every case fills the field the same
        // way.
        pasteIntoRow(*screen->tableView(), {StepTwo::kPasswordSection, 0}, c.password);
        EXPECT_EQ(screen->failedChecks(), c.failures);
    }
    // An empty send makes no transfer, shows both failures in one ATTENTION1 alert, and leaves the
    // second step on top.
    auto screen = showStepTwo({});
    ASSERT_TRUE(screen);
    send(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", chooseCard + "\n" + enterPassword);
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_EQ(driver.visibleScreen(), screen);
}

// Whatever the bank answers is shown and the second step goes back; "[0]" becomes the localised text
// of the one message parameter, and stays with any other number of them.
TEST_F(LostCardThroughAccountScreensTest, TheSecondStepShowsAnyAnswerAndGoesBack) {
    const std::string blocked = text("bc2.done");
    // The template must contain "[0]"; otherwise the replacement cases below would pass without
    // testing anything.
    ASSERT_NE(blocked.find("[0]"), std::string::npos);
    struct Case {
        std::string reply;
        std::string alert;
    };
    // One parameter fills "[0]", and a parameter that is a key, such as "rial", is localised
    // first. Two parameters or none leave "[0]" as it is. A refusal shows its key's text, and a
    // reply carrying a marked card shows an empty message.
    const std::vector<Case> cases = {
        {"bc20bc2.done~0001~|", platform::replacingOccurrences(blocked, "[0]", "0001")},
        {"bc20bc2.done~rial~|", platform::replacingOccurrences(blocked, "[0]", text("rial"))},
        {"bc20bc2.done~0001~0002~|", blocked},
        {"bc20bc2.done", blocked},
        {"bc21reset.wrongcard", text("reset.wrongcard")},
        {"bc20bc2.done|" + marked(kSecondCard) + "|", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = showStepTwo({kFirstCard, kSecondCard});
        ASSERT_TRUE(screen);
        driver.tapRow(screen->tableView(), {StepTwo::kCardSection, 1});
        pasteIntoRow(*screen->tableView(), {StepTwo::kPasswordSection, 0}, "4321");
        network->expect(request("bc2 " + kSecondCard + " 4321"), ScriptedReply::ok(c.reply));
        send(*screen);
        // For every answer, refusal included, the second step is popped and only the probe screen
        // remains.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"});
        expectAlert("APPLICATION_UI_ATTENTION", c.alert);
    }
}

} // namespace
} // namespace lost_card_through_account_screens_test
