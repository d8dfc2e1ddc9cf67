// The charge codes bought on a day: the day it sends (today at once, any day picked, a future one
// too), the list it shows and the day the picker keeps afterwards.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "payments/BKBoughtChargeViewController.h"
#include "platform/view/PickerView.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKBoughtChargeCell.h"
#include "ui/VXDatePickerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bought_charge_screen_test {
namespace {

using Screen = BKBoughtChargeViewController;
using testing_support::ScriptedReply;

// 2024-03-20 09:30 UTC: 1 Farvardin 1403.
constexpr double kNowruz1403 = 1'710'927'000;
// The wheels: year (row 100 is the current year), month, day.
constexpr int kYearWheel = 0;
constexpr int kMonthWheel = 1;
constexpr int kDayWheel = 2;

class BoughtChargeScreenTest : public ScreenTest {
protected:
    BoughtChargeScreenTest() { env.clock().setWallDate(platform::Date{kNowruz1403}); }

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

    // Turns the picker wheel by wheel (-1 leaves a wheel).
    void turn(Screen& screen, int yearRow, int monthRow, int dayRow) {
        auto cell = std::dynamic_pointer_cast<BKBoughtChargeCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kDateSection, 0}));
        ASSERT_TRUE(cell && cell->datePickerView());
        const auto wheels = cell->datePickerView()->pickerView();
        for (const auto& [row, wheel] :
             {std::pair{yearRow, kYearWheel}, std::pair{monthRow, kMonthWheel}, std::pair{dayRow, kDayWheel}})
            if (row >= 0)
                driver.pickRow(wheels, row, wheel);
    }

    // Sends and answers with `reply`: the message of the alert shown, closed with its one button.
    std::string send(Screen& screen, const std::string& day, const std::string& reply) {
        network->expect(request("scd " + day), ScriptedReply::ok(reply));
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
        EXPECT_EQ(network->unmetExpectationCount(), 0u) << day;
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return alert->message;
    }
};

// An untouched picker sends today; a picked day goes in two-digit month and day; no day is refused.
TEST_F(BoughtChargeScreenTest, SendsTheDayThePickerShows) {
    struct Case {
        const char* what;
        int year, month, day; // wheel rows
        const char* sent;
    };
    const std::vector<Case> cases = {
        {"untouched: today", -1, -1, -1, "14030101"},
        {"the 7th of the 3rd month", -1, 2, 6, "14030307"},
        {"the 25th of the 12th month", -1, 11, 24, "14031225"},
        {"a future day", 101, -1, -1, "14040101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = show();
        ASSERT_TRUE(screen);
        turn(*screen, c.year, c.month, c.day);
        EXPECT_EQ(send(*screen, c.sent, "scd0|"), "") << "no charge codes: an empty text";
    }
}

// The list is shown in one alert, each code followed by a blank line; the table is filled again and
// the picker stays on its day, so the same day is asked again.
TEST_F(BoughtChargeScreenTest, ShowsTheListAndKeepsTheDay) {
    auto screen = show();
    ASSERT_TRUE(screen);
    turn(*screen, -1, 1, 19);
    const auto packed = [](const char* digits) { return *test_bank::packDigitPairs(digits); };
    const auto marked = [](const char* digits) { return *test_bank::packMarkedDigitPairs(digits); };
    const std::string irancell = "26" + packed("0220") + packed("090507") + marked("123") + marked("4567");
    const std::string mci = "01" + packed("0220") + packed("183000") + marked("88") + marked("90123");
    EXPECT_EQ(send(*screen, "14030220", "scd0charge|" + irancell + "|" + mci + "|"),
              "Irancell charge of 1,000,000 Rial, 02/20 at 09:05:07\nSerial: 123\nCharge code: 4567\n\n"
              "MCI charge of 20,000 Rial, 02/20 at 18:30:00\nSerial: 88\nCharge code: 90123\n\n");
    EXPECT_EQ(send(*screen, "14030220", "scd1charge.none"), BKLocalizedString("charge.none"));
}

} // namespace
} // namespace bought_charge_screen_test
