// The paid-bills screen: the two days it sends, the range it refuses, the list it shows and the days it
// keeps afterwards.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "payments/BKBillPaidViewController.h"
#include "platform/view/PickerView.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKBoughtChargeCell.h"
#include "ui/VXDatePickerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bill_paid_screen_test {
namespace {

using Screen = BKBillPaidViewController;
using testing_support::ScriptedReply;

// 2024-03-20 09:30 UTC: 1 Farvardin 1403.
constexpr double kNowruz1403 = 1'710'927'000;
// The wheels: year (row 100 is the current year), month, day.
constexpr int kYearWheel = 0;
constexpr int kMonthWheel = 1;
constexpr int kDayWheel = 2;

std::string text(const char* key) {
    return BKLocalizedString(key);
}

class BillPaidScreenTest : public ScreenTest {
protected:
    BillPaidScreenTest() { env.clock().setWallDate(platform::Date{kNowruz1403}); }

    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    static std::shared_ptr<platform::PickerView> wheels(Screen& screen, int section) {
        auto cell = std::dynamic_pointer_cast<BKBoughtChargeCell>(
            screen.tableView()->cellForRowAtIndexPath({section, 0}));
        EXPECT_TRUE(cell && cell->datePickerView()) << section;
        return cell && cell->datePickerView() ? cell->datePickerView()->pickerView() : nullptr;
    }

    // The day on the picker of `section`, turned wheel by wheel (-1 leaves a wheel).
    void turn(Screen& screen, int section, int yearRow, int monthRow, int dayRow) {
        const auto picker = wheels(screen, section);
        ASSERT_TRUE(picker);
        for (const auto& [row, wheel] :
             {std::pair{yearRow, kYearWheel}, std::pair{monthRow, kMonthWheel}, std::pair{dayRow, kDayWheel}})
            if (row >= 0)
                driver.pickRow(picker, row, wheel);
    }

    void tapSend(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
    }

    static std::string pgs(const std::string& first, const std::string& last) {
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=pgs " + first + " " + last +
               "|4.0";
    }

    // The alert on screen, closed with its one button: its title and message.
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
};

// Untouched pickers ask for today to today; the same later day on both is sent too; a last day one day
// before the first alerts and sends nothing.
TEST_F(BillPaidScreenTest, SendsThePickedDaysUnlessTheLastComesFirst) {
    struct Case {
        const char* what;
        std::vector<int> first; // year, month and day rows
        std::vector<int> last;
        const char* sentFirst; // nullptr: the range alert
        const char* sentLast;
    };
    const std::vector<Case> cases = {
        {"untouched", {-1, -1, -1}, {-1, -1, -1}, "14030101", "14030101"},
        {"the same day", {-1, 11, 24}, {-1, 11, 24}, "14031225", "14031225"},
        {"a range", {99, 2, 6}, {-1, -1, 9}, "14020307", "14030110"},
        {"last one day before first", {-1, -1, 1}, {-1, -1, -1}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = show();
        ASSERT_TRUE(screen);
        turn(*screen, Screen::kFirstDaySection, c.first[0], c.first[1], c.first[2]);
        turn(*screen, Screen::kLastDaySection, c.last[0], c.last[1], c.last[2]);
        if (c.sentFirst)
            network->expect(pgs(c.sentFirst, c.sentLast), ScriptedReply::ok("pgs0|"));
        tapSend(*screen);
        if (c.sentFirst) {
            EXPECT_EQ(takeAlert(), (std::pair{text("APPLICATION_UI_ATTENTION"), std::string()}));
        } else {
            EXPECT_EQ(takeAlert(),
                      (std::pair{text("APPLICATION_UI_ATTENTION"), text("APPLICATION_UI_DATE_RANGE")}));
        }
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
    }
    EXPECT_EQ(network->requests().size(), 3u);
}

// The list is shown in one alert; the table is filled again and both pickers stay on their days, so
// the same range can be asked again.
TEST_F(BillPaidScreenTest, AfterAResultThePickersKeepTheirDays) {
    auto screen = show();
    ASSERT_TRUE(screen);
    turn(*screen, Screen::kFirstDaySection, -1, 0, 4);
    turn(*screen, Screen::kLastDaySection, -1, 1, 19);
    const std::string bill = std::string("01") + "14030105" + *test_bank::packMarkedDigitPairs("1234567") +
                             "#" + *test_bank::packMarkedDigitPairs("1250000");
    network->expect(pgs("14030105", "14030220"), ScriptedReply::ok("pgs0|" + bill + "|"));
    tapSend(*screen);
    const auto [title, message] = takeAlert();
    EXPECT_EQ(title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_NE(message.find("1,250,000"), std::string::npos) << message;

    screen->tableView()->reloadData();
    screen->tableView()->layoutIfNeeded();
    network->expect(pgs("14030105", "14030220"), ScriptedReply::ok("pgs0|"));
    tapSend(*screen);
    takeAlert();
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace bill_paid_screen_test
