// The first form of a card-to-card transfer: the fields, the checks that stop at the first failure, the
// saved cards each card field offers, and what the form does with the bank's answer to "ct3".
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKTransferCardToCardViewController.h"
#include "ui/BKSearchTableViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace card_to_card_form_test {
namespace {

using Screen = BKTransferCardToCardViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;

const std::string kSaraCard = "6045551012345670";
const std::string kNavaCard = "9900110000000017";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

// `digits` with each ASCII digit as the Persian one (U+06F0 to U+06F9) a Persian keyboard types.
std::string persianCardDigits(std::string_view digits) {
    std::string persian;
    for (char digit : digits)
        persian += std::string{'\xDB', static_cast<char>('\xB0' + (digit - '0'))};
    return persian;
}

// The confirmation screen as the form meets it: it keeps what it was handed.
class RecordingConfirmation : public BKTableViewController, public BKCardToCardConfirmationScreen {
public:
    std::string className() const override { return "RecordingConfirmation"; }
    void setConfirmation(BKCardToCardConfirmation values) override { received = std::move(values); }
    std::optional<BKCardToCardConfirmation> received;
};

// A registered English customer, the form as the card menu opens it, and a recording confirmation.
class CardToCardFormTest : public ScreenTest {
protected:
    CardToCardFormTest() {
        platform::Storyboard::registerScreenInAllLanguages(BKCardToCardConfirmationScreen::kIdentifier, [] {
            return platform::ViewController::make<RecordingConfirmation>();
        });
    }

    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("transferCardtoCardViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    // Pastes `value` over the field's text (testing_support::pasteText).
    static void enter(Screen& screen, Screen::FieldTag tag, const std::string& value) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    // Taps into the field and types `keys` one by one; the form regroups the field itself, so each key is
    // refused as a change of the field.
    void typeKeys(Screen& screen, Screen::FieldTag tag, std::string_view keys) {
        auto target = textFieldWithTag(screen, tag);
        ASSERT_TRUE(target);
        driver.tap(target);
        ASSERT_FALSE(screen.presentedViewController()) << "typing, not choosing a saved card";
        for (char key : keys)
            EXPECT_FALSE(target->insertText(std::string(1, key)));
    }

    // Opens the saved cards from the field; the list, when it opens.
    std::shared_ptr<BKSearchTableViewController> openList(Screen& screen, Screen::FieldTag tag) {
        driver.tap(textFieldWithTag(screen, tag));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen.presentedViewController());
        return navigation
                   ? std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController())
                   : nullptr;
    }

    // Types `card` into the open list's search bar and hands it back with OK.
    void pick(Screen& screen, const std::string& card) {
        driver.type(card);
        driver.tapText("OK");
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen.presentedViewController());
    }

    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // The check alert's text, after which it is closed: its one button is OK.
    std::string checkAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        return alert->message;
    }

    static std::string inquiryRequest(const std::string& source, const std::string& destination,
                                      const std::string& amount) {
        return request("ct3 " + source + " " + destination + " " + amount);
    }
};

TEST_F(CardToCardFormTest, OnlyTheFirstFailingCheckIsReportedAndNothingIsSent) {
    const std::string enterCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string wrongCard = text("APPLICATION_UI_WRONGCARDNUMBER");
    struct Case {
        std::string source;
        std::string destination;
        std::string amount;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "", "", enterCard},
        {"", kNavaCard, "", enterCard},
        {kSaraCard.substr(0, 15), "", "", wrongCard},
        {kSaraCard, "", "0", enterCard},
        {kSaraCard, kNavaCard + "1", "", wrongCard},
        {kSaraCard, kNavaCard, "", text("APPLICATION_UI_PLEASEENTERAMOUNT")},
        {kSaraCard, kNavaCard, "0123456789012345", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {kSaraCard, kNavaCard, "1234567890123456", text("APPLICATION_UI_AMOUNTLENGTH")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " to " + c.destination + ", " + c.amount);
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kSourceCardTag, c.source);
        enter(*screen, Screen::kDestinationCardTag, c.destination);
        enter(*screen, Screen::kAmountTag, c.amount);
        tapSend(*screen);
        EXPECT_EQ(checkAlert(), c.message);
        EXPECT_FALSE(screen->transferCardtoCardStepOneService());
    }
    EXPECT_EQ(network->transferCount(), 0u);
}

// Fifteen amount digits and the same card twice pass: the bank decides about the cards.
TEST_F(CardToCardFormTest, WhatPassesTheChecksGoesAsBareDigits) {
    struct Case {
        std::string destination;
        std::string amount;
    };
    for (const auto& c : std::vector<Case>{{kNavaCard, "123456789012345"}, {kSaraCard, "5000"}}) {
        SCOPED_TRACE(c.destination + " " + c.amount);
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kSourceCardTag, kSaraCard);
        enter(*screen, Screen::kDestinationCardTag, c.destination);
        enter(*screen, Screen::kAmountTag, c.amount);
        network->expect(inquiryRequest(kSaraCard, c.destination, c.amount), ScriptedReply::silence());
        tapSend(*screen);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_TRUE(testing_support::isCovered()) << "the overlay covers the window while the request runs";
        ASSERT_TRUE(screen->transferCardtoCardStepOneService());
        network->lastTransfer()->cancel();
        driver.runUntilIdle();
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// The card fields take any number of digits while typing and show them by fours; the send refuses a
// seventeenth. The amount field, once it holds sixteen digits, refuses more but still takes deletions.
TEST_F(CardToCardFormTest, TheFieldsGroupWhatIsTypedAndOnlyTheAmountIsCapped) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kSourceCardTag, kSaraCard);
    // The saved-entry list's search bar holds sixteen digits; the field itself, after the pick, takes more.
    ASSERT_TRUE(openList(*screen, Screen::kDestinationCardTag));
    pick(*screen, kNavaCard);
    typeKeys(*screen, Screen::kDestinationCardTag, "4");
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kSourceCardTag)->text(), "6045-5510-1234-5670");
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kDestinationCardTag)->text(), "9900-1100-0000-0017-4");
    EXPECT_EQ(screen->destCardNumber(), kNavaCard + "4");
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->keyboardType(),
              platform::KeyboardType::ASCIICapableNumberPad);

    auto amount = textFieldWithTag(*screen, Screen::kAmountTag);
    typeKeys(*screen, Screen::kAmountTag, "12345678901234567");
    EXPECT_EQ(screen->amount(), "1234567890123456");
    EXPECT_EQ(amount->text(), "1,234,567,890,123,456");
    EXPECT_FALSE(amount->deleteBackward());
    EXPECT_EQ(screen->amount(), "123456789012345");
    EXPECT_EQ(amount->text(), "123,456,789,012,345");
    typeKeys(*screen, Screen::kAmountTag, "98");
    EXPECT_EQ(screen->amount(), "1234567890123459");

    tapSend(*screen);
    EXPECT_EQ(checkAlert(), text("APPLICATION_UI_WRONGCARDNUMBER"));
    enter(*screen, Screen::kDestinationCardTag, kNavaCard);
    tapSend(*screen);
    EXPECT_EQ(checkAlert(), text("APPLICATION_UI_AMOUNTLENGTH"));
}

// Each card field opens the saved cards at its first tap; the card picked, without "-", becomes that
// field's number, and the list does not reopen at once for the next card field.
TEST_F(CardToCardFormTest, EachCardFieldTakesASavedCardForItself) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto list = openList(*screen, Screen::kDestinationCardTag);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeCard);
    EXPECT_FALSE(screen->isSourceCard());
    pick(*screen, kNavaCard);
    EXPECT_EQ(screen->destCardNumber(), kNavaCard);
    EXPECT_EQ(screen->srcCardNumber(), "");

    EXPECT_FALSE(openList(*screen, Screen::kSourceCardTag)) << "right after a pick the list stays closed";
    EXPECT_FALSE(openList(*screen, Screen::kAmountTag)) << "the amount offers nothing";
    list = openList(*screen, Screen::kSourceCardTag);
    ASSERT_TRUE(list);
    EXPECT_TRUE(screen->isSourceCard());
    pick(*screen, kSaraCard);
    EXPECT_EQ(screen->srcCardNumber(), kSaraCard);
    EXPECT_EQ(screen->destCardNumber(), kNavaCard);
    ASSERT_FALSE(env.sounds().played().empty());
    EXPECT_EQ(env.sounds().played().back().filename(), "tap.mp3");
}

TEST_F(CardToCardFormTest, TheInquiryHandsTheBanksCardsToTheConfirmation) {
    const std::string token = "9955000000000001";
    const auto marked = [](const std::string& digits) { return *test_bank::packMarkedDigitPairs(digits); };
    for (const std::string& duplicate : std::vector<std::string>{"", "0|", "1" + marked("7001") + "|"}) {
        SCOPED_TRACE(duplicate);
        auto screen = show();
        ASSERT_TRUE(screen);
        enter(*screen, Screen::kSourceCardTag, kSaraCard);
        enter(*screen, Screen::kDestinationCardTag, kNavaCard);
        enter(*screen, Screen::kAmountTag, "5000000");
        // The bank books another amount than was typed.
        network->expect(inquiryRequest(kSaraCard, kNavaCard, "5000000"),
                        ScriptedReply::ok("ct30|" + marked("4999000") + "|Nava Tehrani|" + marked(token) +
                                          "|" + marked(kNavaCard) + "|" + duplicate));
        tapSend(*screen);
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
        ASSERT_TRUE(confirmation) << "the confirmation is pushed";
        ASSERT_TRUE(confirmation->received);
        const auto& values = *confirmation->received;
        EXPECT_EQ(values.srcCard, kSaraCard);
        EXPECT_EQ(values.srcCardToken, token);
        EXPECT_EQ(values.destCard, kNavaCard);
        EXPECT_EQ(values.amount.digits(), "4999000");
        EXPECT_EQ(values.DestinationCardOwner, "Nava Tehrani");
    }
}

// Cards pasted in Persian digits are read as the cards they name: they pass the checks and go
// to the bank, and on to the confirmation, as ASCII digits.
TEST_F(CardToCardFormTest, PersianDigitsInTheCardFieldsGoAsAsciiDigits) {
    auto screen = show();
    ASSERT_TRUE(screen);
    enter(*screen, Screen::kSourceCardTag, persianCardDigits(kSaraCard));
    enter(*screen, Screen::kDestinationCardTag, persianCardDigits(kNavaCard));
    enter(*screen, Screen::kAmountTag, "5000000");
    const auto marked = [](const std::string& digits) { return *test_bank::packMarkedDigitPairs(digits); };
    network->expect(inquiryRequest(kSaraCard, kNavaCard, "5000000"),
                    ScriptedReply::ok("ct30|" + marked("5000000") + "|Nava Tehrani|" + marked(kSaraCard) +
                                      "|" + marked(kNavaCard) + "|"));
    tapSend(*screen);
    driver.runUntilIdle();
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(driver.visibleAlert());
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    auto confirmation = std::dynamic_pointer_cast<RecordingConfirmation>(driver.visibleScreen());
    ASSERT_TRUE(confirmation) << "the confirmation is pushed";
    ASSERT_TRUE(confirmation->received);
    EXPECT_EQ(confirmation->received->srcCard, kSaraCard);
}

TEST_F(CardToCardFormTest, ABankTextIsShownOverTheFormWhichKeepsItsValues) {
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), text("MESSAGECOMMAND_CT3_TITLE"));
    enter(*screen, Screen::kSourceCardTag, kSaraCard);
    enter(*screen, Screen::kDestinationCardTag, kNavaCard);
    enter(*screen, Screen::kAmountTag, "5000");
    network->expect(inquiryRequest(kSaraCard, kNavaCard, "5000"), ScriptedReply::ok("ct31ct.card.same"));
    tapSend(*screen);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("ct.card.same"));
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
    driver.tapAlertButton(0);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferCardToCardViewController"});
    EXPECT_EQ(screen->srcCardNumber(), kSaraCard);
    EXPECT_EQ(textFieldWithTag(*screen, Screen::kAmountTag)->text(), "5,000");
}

} // namespace
} // namespace card_to_card_form_test
