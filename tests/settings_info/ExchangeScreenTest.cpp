// The exchange-rate screen: a currency button or a typed code, the currency's name, the checks before
// "cur" goes, the code sent as typed, and the rates shown in an alert (the third before the second).
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "settings_info/BKExchangeRateService.h"
#include "settings_info/BKExchangeViewController.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKExchangeCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exchange_screen_test {
namespace {

using Screen = BKExchangeViewController;
using testing_support::ScriptedReply;

std::string text(const char* key) {
    return BKLocalizedString(key);
}

// Rate, day and time of the first, second and third rate.
std::string ratesReply(const std::string& code) {
    return "cur0|" + code + "|" +
           *test_bank::packDigitPairs("000000030521103015"
                                      "012345030520103000"
                                      "123456030519093000") +
           "|";
}

class ExchangeScreenTest : public ScreenTest {
protected:
    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen)
            driver.showScreen(screen);
        return screen;
    }

    static std::shared_ptr<platform::TextField> codeField(Screen& screen) {
        return testing_support::textFieldAt(*screen.tableView(), {Screen::kCodeSection, 0});
    }

    static std::shared_ptr<platform::Button> currencyButton(Screen& screen, const std::string& code) {
        const auto cell = screen.tableView()->cellForRowAtIndexPath({Screen::kCurrencySection, 0});
        if (!cell)
            return nullptr;
        for (const auto& view : cell->contentView()->subviews())
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
                button && button->currentTitle() == code)
                return button;
        return nullptr;
    }

    void typeCode(Screen& screen, const std::string& code) {
        driver.tap(codeField(screen));
        driver.type(code);
    }

    void tapSend(Screen& screen) { driver.tapRow(screen.tableView(), {Screen::kSendSection, 0}); }

    // The alert on screen, closed: "title / message", or "<no alert>".
    std::string takeAlert() {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->title + " / " + alert->message;
    }
};

// The 28 buttons in order; "EUR" fills the field and names the euro, and the send row sends it. The
// rates come first, third, second.
TEST_F(ExchangeScreenTest, TheEuroButtonFillsTheCodeAndSendsIt) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), text("BKExchangeViewController_Title"));
    const auto cell = screen->tableView()->cellForRowAtIndexPath({Screen::kCurrencySection, 0});
    ASSERT_TRUE(std::dynamic_pointer_cast<BKExchangeCell>(cell));
    std::vector<std::string> titles;
    for (const auto& view : cell->contentView()->subviews())
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
            titles.push_back(button->currentTitle());
    EXPECT_EQ(titles,
              std::vector<std::string>(kBKExchangeCurrencyCodes.begin(), kBKExchangeCurrencyCodes.end()));

    driver.tap(currencyButton(*screen, "EUR"));
    EXPECT_EQ(codeField(*screen)->text(), "EUR");
    EXPECT_EQ(screen->exchangecode(), "EUR");
    ASSERT_TRUE(screen->exchangeLable());
    EXPECT_EQ(screen->exchangeLable()->text(), text("EUR"));

    network->expect(request("cur EUR"), ScriptedReply::ok(ratesReply("EUR")));
    tapSend(*screen);
    driver.runUntilIdle();
    const std::string alert = takeAlert();
    EXPECT_EQ(alert.rfind(text("APPLICATION_UI_ATTENTION") + " / ", 0), 0u) << alert;
    const auto first = alert.find("03/05/21");
    const auto third = alert.find("123,456");
    const auto second = alert.find("12,345");
    EXPECT_NE(alert.find(text("EUR")), std::string::npos) << alert;
    EXPECT_TRUE(first < third && third < second && second != std::string::npos) << alert;
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKExchangeViewController"}) << "it stays";
}

// A typed code goes as typed, lower case included, by the send row or the return key; a code the string
// tables cannot name leaves the label empty.
TEST_F(ExchangeScreenTest, ATypedCodeIsSentAsTyped) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    typeCode(*screen, "eur");
    EXPECT_EQ(screen->exchangecode(), "eur");
    EXPECT_EQ(screen->exchangeLable()->text(), "");
    EXPECT_EQ(codeField(*screen)->returnKeyType(), platform::ReturnKeyType::Send);
    network->expect(request("cur eur"), ScriptedReply::ok("cur1cur.unknown"));
    driver.pressReturn();
    driver.runUntilIdle();
    EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION") + " / " + text("cur.unknown"));
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// Nothing goes for an empty code or one with a blank or an ampersand; the code stays in the field.
TEST_F(ExchangeScreenTest, BlankAmpersandAndEmptyCodesAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", text("APPLICATION_UI_ENTERCURRENCYCODE")},
        {"US D", BKScreeningRefusal(" ")},
        {"U&D", BKScreeningRefusal("&")},
    };
    for (const auto& [code, refusal] : cases) {
        SCOPED_TRACE(code);
        const auto screen = show();
        ASSERT_TRUE(screen);
        if (!code.empty())
            typeCode(*screen, code);
        tapSend(*screen);
        driver.runUntilIdle();
        EXPECT_EQ(takeAlert(), text("APPLICATION_UI_ATTENTION1") + " / " + refusal);
        EXPECT_FALSE(screen->exchangeRateService()) << "nothing sent";
        EXPECT_EQ(codeField(*screen)->text(), code);
    }
}

} // namespace
} // namespace exchange_screen_test
