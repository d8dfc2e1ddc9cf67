#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/commands/BKLogoutService.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "ui/BKForm.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace form_test {
namespace {

enum Tag : int { kCode = 0, kAccount = 1, kCard = 2, kAmount = 3 };

// A code without a limit and an amount shown grouped by thousands, a 13-character account number and
// a 16-digit card number shown in groups of four, two sections and the send row in the third.
constexpr std::array<BKFormRow, 4> kRows = {{
    {0, 0, "APPLICATION_UI_VERIFICATIONCODE", "", kCode, true, false, 0, '\0'},
    {0, 1, "APPLICATION_UI_AMOUNT2", "", kAmount, true, false, 0, BKForm::kThousandsSeparator},
    {1, 0, "APPLICATION_UI_ACCOUNTNUMBER", "", kAccount, true, false, 13, '\0', BKFormNumber::Account},
    {1, 1, "APPLICATION_UI_CARDNUMBER", "", kCard, true, false, 16, '-', BKFormNumber::Card},
}};

class FormTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
    BKForm form{kRows, 2, "formCell"};
};

TEST_F(FormTest, TheTableHasTheDeclaredRowsAndTheSendRowLast) {
    EXPECT_EQ(form.numberOfSections(), 3);
    EXPECT_EQ(form.numberOfRows(0), 2);
    EXPECT_EQ(form.numberOfRows(1), 2);
    EXPECT_EQ(form.numberOfRows(2), 1);
    EXPECT_EQ(form.numberOfRows(3), 0);
    ASSERT_NE(form.rowAt({1, 1}), nullptr);
    EXPECT_EQ(form.rowAt({1, 1})->tag, kCard);
    EXPECT_EQ(form.rowAt({2, 0}), nullptr);
    EXPECT_TRUE(form.isSendRow({2, 0}));
    EXPECT_FALSE(form.isSendRow({1, 0}));

    // A form sent from elsewhere ends with its last field section.
    const BKForm noSendRow(kRows, BKForm::kNoSendRow, "formCell");
    EXPECT_EQ(noSendRow.numberOfSections(), 2);
}

// Each case is one change to the field of a row as it stands: what the field answers, what it shows
// afterwards and the value the form keeps.
TEST_F(FormTest, ChangesKeepTheValueWithinTheRowsRules) {
    struct Case {
        const char* name;
        int tag;
        std::string before;
        std::size_t location;
        std::size_t length;
        std::string replacement;
        bool accepted;
        std::string shown;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"typing into an empty field", kCode, "", 0, 0, "7", true, "", "7"},
        // Ranges count UTF-16 units: the emoji is two, so the range after it starts at 2.
        {"after a character outside the basic plane", kCode, "\xF0\x9F\x98\x80", 2, 0, "1", true,
         "\xF0\x9F\x98\x80",
         "\xF0\x9F\x98\x80"
         "1"},
        {"Persian digits replace a range", kCode, "1234", 1, 2, "\xDB\xB5", true, "1234",
         "1\xDB\xB5"
         "4"},
        {"the thirteenth character fits", kAccount, "123456789012", 12, 0, "3", true, "123456789012",
         "1234567890123"},
        {"a fourteenth is refused", kAccount, "1234567890123", 13, 0, "4", false, "1234567890123", ""},
        {"a paste too long is refused whole", kAccount, "", 0, 0, "12345678901234", false, "", ""},
        {"a paste that fits is one change", kAccount, "", 0, 0, "1234567890123", true, "", "1234567890123"},
        {"the card is regrouped", kCard, "6045-5", 6, 0, "5", false, "6045-55", "604555"},
        {"a pasted card is regrouped at once", kCard, "", 0, 0, "6045551234567890", false,
         "6045-5512-3456-7890", "6045551234567890"},
        {"a seventeenth card digit is refused", kCard, "6045-5512-3456-7890", 19, 0, "1", false,
         "6045-5512-3456-7890", ""},
        {"the amount is grouped by thousands", kAmount, "123,456", 7, 0, "7", false, "1,234,567", "1234567"},
        {"a deleted digit regroups the amount", kAmount, "1,234,567", 8, 1, "", false, "123,456", "123456"},
        {"a pasted amount keeps its digits", kAmount, "", 0, 0, "12,345", false, "12,345", "12345"},
        // Written with the Arabic thousands separator or the Arabic comma, as the field reads a Persian
        // paste: one grouping is shown.
        {"an amount's other separators go", kAmount, "", 0, 0, "1\u066C234\u066C000", false, "1,234,000",
         "1234000"},
        {"an Arabic comma goes too", kAmount, "9", 1, 0, "\u060C000", false, "9,000", "9000"},
        {"an amount is never capped", kAmount, "", 0, 0, "1234567890123456", false, "1,234,567,890,123,456",
         "1234567890123456"},
    };
    for (const auto& c : cases) {
        form.clear();
        auto field = platform::View::make<platform::TextField>(platform::Rect(0, 0, 100, 40));
        field->setTag(c.tag);
        field->setText(c.before);
        EXPECT_EQ(form.shouldChangeCharacters(*field, c.location, c.length, c.replacement), c.accepted)
            << c.name;
        EXPECT_EQ(field->text(), c.shown) << c.name;
        EXPECT_EQ(form.value(c.tag), c.value) << c.name;
    }
}

// An IBAN row capped at the IBAN's digits takes an IBAN pasted as it is printed or shown elsewhere: behind
// "IR", grouped by blanks or dashes, in Persian digits; its digits are the value, shown as printed.
TEST_F(FormTest, AnIBANIsPastedAsItIsPrinted) {
    constexpr int kIBANTag = 0;
    static constexpr std::array<BKFormRow, 1> kIBANRows = {{
        {0, 0, "APPLICATION_UI_DESTINATIONSHEBA", "", kIBANTag, true, false, BKIBAN::kDigitCount, ' ',
         BKFormNumber::IBAN},
    }};
    BKForm ibanForm{kIBANRows, 1, "formCell"};
    const std::string digits = "070900000000001234567890";
    const std::string shown = "IR07 0900 0000 0000 1234 5678 90";
    std::string persian;
    for (const char digit : digits)
        persian += platform::toUtf8(std::u16string(1, static_cast<char16_t>(u'\u06F0' + (digit - '0'))));
    for (const std::string& pasted : {digits, "IR" + digits, std::string("IR07 0900 0000 0000 1234 5678 90"),
                                      std::string("IR07-0900-0000-0000-1234-5678-90"), "IR" + persian,
                                      std::string("0709 0000 0000 0012 3456 7890")}) {
        SCOPED_TRACE(pasted);
        ibanForm.clear();
        auto field = platform::View::make<platform::TextField>(platform::Rect(0, 0, 100, 40));
        field->setTag(kIBANTag);
        ibanForm.shouldChangeCharacters(*field, 0, 0, pasted);
        EXPECT_EQ(ibanForm.value(kIBANTag), digits);
        EXPECT_EQ(field->text(), shown);
    }
}

// Text put into a field from elsewhere is read as typed text is (Persian digits, which a saved entry may
// hold, are the ASCII ones) and shown as the row shows its value.
TEST_F(FormTest, TextPutIntoAFieldFromElsewhereLosesOnlyItsRowsGroupMarks) {
    const struct {
        int tag;
        std::string put;
        std::string value;
        std::string shown;
    } cases[] = {
        {kCard, "6045-5512-3456", "604555123456", "6045-5512-3456"},
        {kCard, "604555123456", "604555123456", "6045-5512-3456"},
        {kAmount, "1,000", "1000", "1,000"},
        {kCode, "12-3,4", "12-3,4", "12-3,4"},
        {kAccount, "\u06F0\u06F1\u06F0\u06F0", "0100", "0100"},
    };
    for (const auto& c : cases) {
        auto field = platform::View::make<platform::TextField>(platform::Rect(0, 0, 100, 40));
        field->setTag(c.tag);
        form.takeFieldText(*field, c.put);
        EXPECT_EQ(form.value(c.tag), c.value) << c.put;
        EXPECT_EQ(field->text(), c.shown) << c.put;
    }
}

// An amount row is read through BKAmount, and a send screens the other rows only: the amount goes as
// its digits, so Persian digits typed in it are not refused. A bank number is read through its type and
// screened as the digits it reads; a plain row is screened as typed.
TEST_F(FormTest, AmountAndNumberRowsAreReadThroughTheirTypes) {
    form.setValue(kCode, "\u06F1\u06F2");
    form.setValue(kAmount, "\u06F1\u06F2,\u06F3\u06F4");
    form.setValue(kAccount, "\u06F0\u06F1\u06F0\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F0\u06F0\u06F0");
    form.setValue(kCard, "6045551012345670");
    ASSERT_TRUE(form.amount(kAmount));
    EXPECT_EQ(form.amount(kAmount)->digits(), "1234");
    EXPECT_EQ(form.accountNumber(kAccount).digits(), "0100123456000");
    EXPECT_EQ(form.cardNumber(kCard).digits(), "6045551012345670");
    EXPECT_EQ(form.values(), (std::vector<std::string>{"\u06F1\u06F2", "0100123456000", "6045551012345670"}));
    form.setValue(kAmount, "5e5");
    EXPECT_FALSE(form.amount(kAmount));
}

TEST_F(FormTest, AFieldOfNoRowIsLeftAlone) {
    auto field = platform::View::make<platform::TextField>(platform::Rect(0, 0, 100, 40));
    field->setTag(42);
    EXPECT_TRUE(form.shouldChangeCharacters(*field, 0, 0, "x"));
    EXPECT_EQ(form.value(42), "");
}

// --- The form screen base ---------------------------------------------------------------------------

using testing_support::ScriptedReply;
using testing_support::textFieldAt;

enum ScreenTag : int { kNumber = 0, kNote = 1 };

// An own row alone in section 0, two fields in section 1, the send row in section 2.
constexpr std::array<BKFormRow, 2> kScreenRows = {{
    {1, 0, "APPLICATION_UI_ACCOUNTNUMBER", "", kNumber, true, false, 13, '\0'},
    {1, 1, "APPLICATION_UI_CARDNUMBER", "", kNote, false, false, 0, '\0'},
}};

// A form screen that sends a logout with its values and one value of its own.
class ProbeFormScreen : public BKFormTableViewController {
public:
    ProbeFormScreen() : BKFormTableViewController(kScreenRows, 2, "probeCell") {}
    std::string className() const override { return "BKProbeFormViewController"; }
    using BKFormTableViewController::form;

    std::string extra;
    std::vector<BKSendResult> results;
    int ownRowTaps = 0;

protected:
    void sendForm() override {
        command_ = BKLogoutService::create();
        results.push_back(sendFormCommand(*command_, {extra}));
    }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_PLEASESELECTACCOUNT"; }
    int ownRowCount(int section) const override { return section == 0 ? 1 : 0; }
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& table,
                                                        platform::IndexPath) override {
        auto cell = defaultStyleCell(table, "ownCell");
        cell->textLabel()->setText("own row");
        return cell;
    }
    void ownRowSelected(platform::TableView&, platform::IndexPath) override { ++ownRowTaps; }

private:
    std::shared_ptr<BKLogoutService> command_;
};

class FormScreenTest : public ScreenTest {
protected:
    std::shared_ptr<ProbeFormScreen> show() {
        auto screen = platform::ViewController::make<ProbeFormScreen>();
        driver.showScreen(screen);
        return screen;
    }
};

TEST_F(FormScreenTest, TheTableIsTheFormWithTheScreensOwnRowsAndTheCaptionOnTop) {
    auto screen = show();
    auto table = screen->tableView();
    EXPECT_EQ(screen->numberOfSectionsInTableView(*table), 3);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*table, 0), 1);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*table, 1), 2);
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*table, 2), 1);
    EXPECT_TRUE(driver.findText("own row"));
    EXPECT_TRUE(driver.findText(BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT")));
    EXPECT_TRUE(driver.findText(BKLocalizedString("APPLICATION_UI_SENDDATA")));
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(*table, 1), 0);
    EXPECT_EQ(screen->tableViewViewForHeaderInSection(*table, 1), nullptr);

    // Typing goes through the form's rules: the number takes 13 characters at most.
    const auto number = textFieldAt(*screen, {1, 0});
    ASSERT_TRUE(number);
    driver.tap(number);
    driver.paste("1234567890123");
    EXPECT_EQ(screen->form().value(kNumber), "1234567890123");
    EXPECT_FALSE(number->insertText("4"));

    driver.tapRow(table, {0, 0});
    EXPECT_EQ(screen->ownRowTaps, 1);
    EXPECT_TRUE(screen->results.empty());
}

TEST_F(FormScreenTest, TheSendRowSendsTheFormsCommand) {
    network->expect(request("lgt"), ScriptedReply::ok("lgt0"));
    auto screen = show();
    driver.tapRow(screen->tableView(), {2, 0});
    EXPECT_EQ(screen->results, std::vector<BKSendResult>{BKSendResult::Sent});
    EXPECT_EQ(screen->ownRowTaps, 0);
    EXPECT_EQ(network->requestBodies().size(), 1u);
    driver.advance(1);
}

// Every typed value is screened, and the values the screen adds, with no list at the call site.
TEST_F(FormScreenTest, AValueARequestCannotCarryRefusesTheSendWithTheAlert) {
    struct Case {
        const char* name;
        std::string number;
        std::string note;
        std::string extra;
        std::string refused;
    };
    const std::vector<Case> cases = {
        {"a separator in a typed value", "1234567890123", "12&4", "", "&"},
        {"a separator in the screen's own value", "1234567890123", "1234", "a&b", "&"},
        {"a Persian letter in the first row", "\u0633", "", "", "\u0633"},
    };
    for (const auto& c : cases) {
        auto screen = show();
        screen->form().setValue(kNumber, c.number);
        screen->form().setValue(kNote, c.note);
        screen->extra = c.extra;
        driver.tapRow(screen->tableView(), {2, 0});
        EXPECT_EQ(screen->results, std::vector<BKSendResult>{BKSendResult::Refused}) << c.name;
        EXPECT_FALSE(testing_support::isCovered()) << c.name;
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << c.name;
        EXPECT_EQ(alert->message, BKScreeningRefusal(c.refused)) << c.name;
        driver.tapAlertButton(0);
    }
    EXPECT_TRUE(network->requestBodies().empty());
}

} // namespace
} // namespace form_test
