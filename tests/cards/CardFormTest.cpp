// The card form in its four modes: what each shows and sends, the checks before a send, the two card
// passwords of the lost-card mode, the saved cards, and what becomes of the bank's answers.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKBillReceiptTableViewController.h"
#include "cards/BKCardBalanceViewController.h"
#include "cards/BKCardBillsService.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/PlainNumberPad.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace card_form_test {
namespace {

using Screen = BKCardBalanceViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldWithTag;
using testing_support::typeKeyByKey;

const std::string kCard = "6045551012345670";
const std::string kOtherBankCard = "6037991234567890";

std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

class CardFormTest : public ScreenTest {
protected:
    // The form as the card menu opens it: made from the storyboard, its mode set, pushed.
    std::shared_ptr<Screen> show(int mode) {
        auto screen = std::dynamic_pointer_cast<Screen>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("cardbalanceViewController"));
        if (!screen)
            return nullptr;
        screen->setCardServiceType(mode);
        driver.showScreen(screen);
        driver.runUntilIdle();
        return screen;
    }

    // Keys typed at the end of the card field one by one (the saved cards' list its focus opens is
    // closed at once); the field shows the grouping the form sets.
    void typeCard(Screen& screen, std::string_view keys) {
        auto field = screen.fieldWithTag(Screen::kCardNumberTag);
        ASSERT_TRUE(field);
        testing_support::appendKeys(*field, keys);
    }

    void tapSend(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
    }

    // The alert on screen, closed with its button; its title and message.
    std::pair<std::string, std::string> takeAlert() {
        const auto alert = driver.visibleAlert();
        EXPECT_TRUE(alert);
        if (!alert)
            return {"<no alert>", ""};
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return {alert->title, alert->message};
    }

    std::string captionAbove(Screen& screen, int section) {
        auto header = screen.tableViewViewForHeaderInSection(*screen.tableView(), section);
        if (!header)
            return "<none>";
        auto label = header->subviews().empty()
                         ? nullptr
                         : std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
        return label ? label->text() : "<no caption>";
    }

    std::string captionOf(Screen& screen, int row) {
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kInputSection, row}));
        return cell ? cell->customTextLabel()->text() : "<no row>";
    }
};

// Each mode: its title, its caption, its rows (the passwords hidden), the command it sends with the card
// and the password, and the bank's text in an alert.
TEST_F(CardFormTest, EachModeShowsItsRowsAndSendsItsCommand) {
    struct Case {
        int mode;
        std::string titleKey;
        std::string captionKey;
        std::vector<std::string> rowKeys;
        std::string word;
    };
    const std::vector<Case> cases = {
        {Screen::kBalance,
         "APPLICATION_UI_CARDBALANCE",
         "APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD",
         {"APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_SECONDCARDPASSWORD"},
         "blc"},
        {Screen::kStatement,
         "APPLICATION_UI_CARDSTATEMENT",
         "APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD",
         {"APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_SECONDCARDPASSWORD"},
         "cts"},
        {Screen::kLostCard,
         "APPLICATION_UI_CARDMISSINGCARD",
         "APPLICATION_UI_ENTERCARDNUMBERANDFIRSTORSECONDPASSWORD",
         {"APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_SECONDCARDPASSWORD", "APPLICATION_UI_CARDPASSWORD"},
         "lca"},
        {Screen::kRelatedAccounts,
         "APPLICATION_UI_CARDRELATION",
         "APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD",
         {"APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_SECONDCARDPASSWORD"},
         "cal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        auto screen = show(c.mode);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), text(c.titleKey));
        EXPECT_NE(text(c.titleKey), c.titleKey) << "the title is in the string table";
        auto& table = *screen->tableView();
        EXPECT_EQ(captionAbove(*screen, Screen::kInputSection), text(c.captionKey));
        EXPECT_NE(text(c.captionKey), c.captionKey);
        EXPECT_EQ(captionAbove(*screen, Screen::kSendSection), "<none>");
        ASSERT_EQ(screen->tableViewNumberOfRowsInSection(table, Screen::kInputSection),
                  static_cast<int>(c.rowKeys.size()));
        for (std::size_t row = 0; row < c.rowKeys.size(); ++row) {
            EXPECT_EQ(captionOf(*screen, static_cast<int>(row)), text(c.rowKeys[row]));
            EXPECT_EQ(screen->fieldWithTag(static_cast<Screen::FieldTag>(row))->isSecureTextEntry(), row > 0)
                << "passwords hide what they type";
        }
        EXPECT_EQ(table.cellForRowAtIndexPath({Screen::kSendSection, 0})->textLabel()->text(),
                  text("APPLICATION_UI_SENDDATA"));

        typeCard(*screen, kCard);
        EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6045-5510-1234-5670");
        EXPECT_EQ(screen->cardnumber(), kCard);
        typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625");
        network->expect(request(c.word + " " + kCard + " 84625"),
                        ScriptedReply::ok(c.word + "1card.blocked"));
        tapSend(*screen);
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION"), text("card.blocked")));
        EXPECT_EQ(driver.visibleScreen(), screen) << "a refusal stays on the form";
        if (c.mode == Screen::kStatement) {
            ASSERT_TRUE(screen->cardBillsService());
            EXPECT_TRUE(screen->cardBillsService()->receipt()) << "the statement goes to its receipt";
        }

        // The values stay, so the same card can be sent again, with a new command.
        network->expect(request(c.word + " " + kCard + " 84625"),
                        ScriptedReply::ok(c.word + "1card.blocked"));
        tapSend(*screen);
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        takeAlert();
    }
}

// The checks list every failure in one alert in the form's order; the bank's name is asked of a
// statement's card only, and only once the card has its 16 digits.
TEST_F(CardFormTest, ChecksListEveryFailureInOneAlertAndSendNothing) {
    const std::string noCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string wrongCard = text("APPLICATION_UI_WRONGCARDNUMBER");
    const std::string otherBank =
        platform::formatTemplate(text("APPLICATION_UI_BELONGCARDNUMBER"), {text("604555")});
    const std::string noPassword = text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const std::string pinLength = text("APPLICATION_UI_CARDPASSWORDMUSTBE");
    struct Case {
        int mode;
        std::string card;
        Screen::FieldTag passwordRow;
        std::string password;
        std::string message; // "" when the form sends
    };
    const std::vector<Case> cases = {
        {Screen::kBalance, "", Screen::kSecondPasswordTag, "", noCard + "\n" + noPassword},
        {Screen::kLostCard, "", Screen::kPinTag, "", noCard + "\n" + noPassword},
        {Screen::kBalance, kCard.substr(0, 15), Screen::kSecondPasswordTag, "84625", wrongCard},
        {Screen::kStatement, kCard + "1", Screen::kSecondPasswordTag, "84625", wrongCard},
        {Screen::kStatement, kOtherBankCard.substr(0, 15), Screen::kSecondPasswordTag, "1234",
         wrongCard + "\n" + passwordLength},
        {Screen::kStatement, kOtherBankCard, Screen::kSecondPasswordTag, "84625", otherBank},
        {Screen::kBalance, kOtherBankCard, Screen::kSecondPasswordTag, "84625", ""},
        {Screen::kLostCard, kOtherBankCard, Screen::kPinTag, "4821", ""},
        {Screen::kRelatedAccounts, kOtherBankCard, Screen::kSecondPasswordTag, "123456789012", ""},
        {Screen::kRelatedAccounts, kCard, Screen::kSecondPasswordTag, "1234", passwordLength},
        {Screen::kLostCard, kCard, Screen::kSecondPasswordTag, "1234", passwordLength},
        {Screen::kLostCard, kCard, Screen::kSecondPasswordTag, "12345", ""},
        {Screen::kLostCard, kCard, Screen::kPinTag, "482", pinLength},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.card + " " + c.password);
        auto screen = show(c.mode);
        ASSERT_TRUE(screen);
        typeCard(*screen, c.card);
        typeKeyByKey(driver, textFieldWithTag(*screen, c.passwordRow), c.password);
        static const char* const kWords[] = {"blc", "cts", "lca", "cal"};
        if (c.message.empty()) {
            network->expect(request(std::string(kWords[c.mode]) + " " + c.card + " " + c.password),
                            ScriptedReply::ok(std::string(kWords[c.mode]) + "1card.blocked"));
            ++sent;
        }
        tapSend(*screen);
        const auto [title, message] = takeAlert();
        EXPECT_EQ(title, text(c.message.empty() ? "APPLICATION_UI_ATTENTION" : "APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(message, c.message.empty() ? text("card.blocked") : c.message);
        EXPECT_EQ(network->transferCount(), sent);
    }
}

// A 13th character of the second password and a 5th of the PIN are refused. In the lost-card mode the
// two clear each other as they are typed, and the one typed last is sent.
TEST_F(CardFormTest, ThePasswordsKeepTheirLengthsAndTheLastTypedIsSent) {
    auto screen = show(Screen::kLostCard);
    ASSERT_TRUE(screen);
    typeCard(*screen, kCard);
    EXPECT_EQ(typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "1234567890123"),
              12);
    EXPECT_EQ(screen->password(), "123456789012");

    EXPECT_EQ(typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kPinTag), "48215"), 4);
    EXPECT_EQ(screen->fieldWithTag(Screen::kSecondPasswordTag)->text(), "") << "the PIN empties the other";
    EXPECT_EQ(screen->fieldWithTag(Screen::kPinTag)->text(), "4821");
    EXPECT_EQ(screen->password(), "4821");
    network->expect(request("lca " + kCard + " 4821"), ScriptedReply::ok("lca1lca.done"));
    tapSend(*screen);
    EXPECT_EQ(takeAlert().second, text("lca.done"));

    EXPECT_EQ(typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625"), 5);
    EXPECT_EQ(screen->fieldWithTag(Screen::kPinTag)->text(), "") << "the second password empties the PIN";
    EXPECT_EQ(screen->password(), "84625");
    network->expect(request("lca " + kCard + " 84625"), ScriptedReply::ok("lca1lca.done"));
    tapSend(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    takeAlert();
}

// A pasted card keeps its digits without the dashes; a card holding a character that is not a digit fails
// the card's rule, and nothing is sent.
TEST_F(CardFormTest, APastedCardLosesItsDashesAndACardWithABlankIsNotSent) {
    auto screen = show(Screen::kBalance);
    ASSERT_TRUE(screen);
    auto card = screen->fieldWithTag(Screen::kCardNumberTag);
    ASSERT_TRUE(card);
    EXPECT_FALSE(testing_support::pasteText(*card, "6045-5510-1234 567"));
    EXPECT_EQ(screen->cardnumber(), "604555101234 567");
    EXPECT_EQ(card->text(), "6045-5510-1234- 567");
    typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625");
    tapSend(*screen);
    EXPECT_EQ(takeAlert(),
              std::make_pair(text("APPLICATION_UI_ATTENTION1"), text("APPLICATION_UI_WRONGCARDNUMBER")));
    EXPECT_EQ(network->transferCount(), 0u);
}

// Persian digits typed into the card field (on the plain number pad of a system before 10) are the
// card's digits: the statement takes it as one of the bank's own cards, and the bank is sent the ASCII
// digits.
TEST_F(CardFormTest, PersianDigitsTypedIntoTheCardReachTheBankAsAsciiDigits) {
    const testing_support::PlainNumberPad persianKeys;
    auto screen = show(Screen::kStatement);
    ASSERT_TRUE(screen);
    typeCard(*screen, "۶۰۴۵۵۵۱۰۱۲۳۴۵۶۷۰");
    typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625");
    network->expect(request("cts " + kCard + " 84625"), ScriptedReply::ok("cts1card.blocked"));
    tapSend(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION"), text("card.blocked")));
}

// The first tap into the card field offers the saved cards; the card chosen there is kept without its
// dashes and the next tap does not bring the list back. The passwords offer nothing.
TEST_F(CardFormTest, TheCardFieldOffersTheSavedCardsOnce) {
    auto screen = show(Screen::kRelatedAccounts);
    ASSERT_TRUE(screen);
    driver.tap(screen->fieldWithTag(Screen::kCardNumberTag));
    driver.advance(platform::kModalTransitionDuration);
    auto navigation =
        std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
    ASSERT_TRUE(navigation) << "the saved cards are offered";
    auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->autocompleteType(), BKSearchTableViewController::kTypeCard);
    EXPECT_TRUE(screen->searchIsShown());
    driver.type(kCard);
    driver.tapText("OK");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(screen->cardnumber(), kCard);
    EXPECT_TRUE(screen->leavingSearchTable());

    driver.tap(screen->fieldWithTag(Screen::kCardNumberTag));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController()) << "not again right after a choice";
    typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController());
    network->expect(request("cal " + kCard + " 84625"), ScriptedReply::ok("cal1card.blocked"));
    tapSend(*screen);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    takeAlert();
}

// A statement opens the receipt with its movements and header, one without movements with the header
// and the words that say so; the form stays below it.
TEST_F(CardFormTest, AStatementOpensItsReceiptEvenWithoutMovements) {
    const std::string head = marked("6045");
    struct Case {
        std::string reply;
        std::vector<std::string> descriptions;
        std::size_t movements;
    };
    const std::vector<Case> cases = {
        {"cts0|" + marked("1500000") + "|c.201" + marked("0521250000") + "-|t.101" + marked("05227000") +
             "+|" + head + "|+|",
         {text("c.201"), text("t.101")},
         2},
        {"cts0|-|" + head + "|", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = show(Screen::kStatement);
        ASSERT_TRUE(screen);
        typeCard(*screen, kCard);
        typeKeyByKey(driver, textFieldWithTag(*screen, Screen::kSecondPasswordTag), "84625");
        network->expect(request("cts " + kCard + " 84625"), ScriptedReply::ok(c.reply));
        tapSend(*screen);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(driver.visibleScreen());
        ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
        const auto& command = *screen->cardBillsService();
        EXPECT_EQ(receipt->titleDesc(), command.hearderOfReceipt());
        EXPECT_NE(receipt->titleDesc().find("6045************"), std::string::npos) << receipt->titleDesc();
        EXPECT_EQ(receipt->descreptions(), c.descriptions);
        EXPECT_EQ(receipt->amounts(), command.amountsArray());
        EXPECT_EQ(receipt->times(), command.timesArray());
        EXPECT_EQ(receipt->amounts().size(), c.movements);
        // The header's section stays when there is no movement.
        EXPECT_EQ(receipt->numberOfSectionsInTableView(*receipt->tableView()),
                  std::max(1, static_cast<int>(c.movements)));
        receipt->navigationController()->popViewControllerAnimated(false);
        driver.runUntilIdle();
        EXPECT_EQ(driver.visibleScreen(), screen);
    }
}

} // namespace
} // namespace card_form_test
