/*
 * Tests VXDatePickerView, which shows wheels for year, month and day, adds hour and minute in
 * date-and-time mode, and shows only hour and minute in time mode. It works in the Persian,
 * Gregorian or Hijri calendar against a simulated wall clock. Each wheel pick updates the selected
 * record and reports twice, first the VXDateRecord and then a platform date, and a delegate hears
 * only the messages it overrides. Cases fix the clock and device through TestEnvironment options,
 * turn wheels through the driver, and read back row counts, selected rows and the labels shown.
 */
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Date.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/PickerView.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/VXDatePickerView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace date_picker_test {
namespace {

using platform::Rect;

// Wall dates the tests start on (UTC).
constexpr double kNowruz1403At0930 = 1'710'927'000;     // 2024-03-20 09:30, Persian 1403/1/1
constexpr double kLeapDay2024At0930 = 1'709'199'000;    // 2024-02-29 09:30
constexpr double kHijri1445Dhu30At0930 = 1'720'344'600; // 2024-07-07 09:30, Hijri 1445/12/30
constexpr double kEsfand30Of1404At0930 = 1'773'999'000; // 2026-03-20 09:30, Persian 1404/12/30
constexpr double kNowruz1403At0015 = 1'710'893'700;     // 2024-03-20 00:15

// Year, month, day and hour are unpadded and minutes take two digits, so 9:30 reads "9:30".
std::string recordText(const VXDateRecord& d) {
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d", d.year, d.month, d.day, d.hour, d.minutes);
    return text;
}

// The platform date is printed through its Gregorian components with every field zero-padded.
std::string momentText(platform::Date date) {
    const auto c = platform::gregorianComponents(date);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    return text;
}

// Writes down both reports in the order they come: "record ..." and "moment ...".
class RecordingDelegate : public VXDatePickerViewDelegate {
public:
    void datePickerViewDidSelectedDate(VXDatePickerView&, VXDateRecord date) override {
        events.push_back("record " + recordText(date));
    }
    void datePickerViewDidSelectedNSDate(VXDatePickerView&, platform::Date date) override {
        events.push_back("moment " + momentText(date));
    }
    std::vector<std::string> events;
};

// Answers only the record message.
class RecordOnlyDelegate : public VXDatePickerViewDelegate {
public:
    // Overrides only the record message, so it shows that the other report is skipped for a
    // delegate that does not answer it.
    void datePickerViewDidSelectedDate(VXDatePickerView&, VXDateRecord date) override {
        events.push_back("record " + recordText(date));
    }
    std::vector<std::string> events;
};

// The text on the row a wheel stands on, or "<none>".
std::string shownText(VXDatePickerView& picker, int component) {
    auto& wheel = *picker.pickerView();
    auto label = std::dynamic_pointer_cast<platform::Label>(
        wheel.viewForRowForComponent(wheel.selectedRowInComponent(component), component));
    return label ? label->text() : "<none>";
}

std::vector<int> rowCounts(VXDatePickerView& picker) {
    std::vector<int> counts;
    auto& wheel = *picker.pickerView();
    for (int c = 0; c < wheel.numberOfComponents(); ++c)
        counts.push_back(wheel.numberOfRowsInComponent(c));
    return counts;
}

std::vector<int> selectedRows(VXDatePickerView& picker) {
    std::vector<int> rows;
    auto& wheel = *picker.pickerView();
    for (int c = 0; c < wheel.numberOfComponents(); ++c)
        rows.push_back(wheel.selectedRowInComponent(c));
    return rows;
}

// Combines a wall-clock start with a device, a phone unless one is given.
testing_support::TestEnvironment::Options
startingAt(double secondsSince1970, platform::DeviceProfile device = platform::DeviceProfile::phone()) {
    return testing_support::TestEnvironment::Options{std::move(device), platform::Date{secondsSince1970}};
}

class DatePickerTest : public ::testing::Test {
protected:
    explicit DatePickerTest(testing_support::TestEnvironment::Options options = startingAt(kNowruz1403At0930))
        : env(std::move(options)) {}

    // Defaults to a Persian date picker wired to the fixture's recording delegate.
    std::shared_ptr<VXDatePickerView> makePicker(std::int32_t type = VXDatePickerView::kTypePersian,
                                                 std::int32_t mode = VXDatePickerView::kModeDate) {
        auto picker =
            VXDatePickerView::initWithFrameAndPickerTypeAndPickerMode(Rect(0, 0, 320, 216), type, mode);
        picker->setDelegate(delegate);
        return picker;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

// The 200 year rows centre on the current year at row 100: 1403 − 100 = 1303 on row 0 and 1303 +
// 199 = 1502 on row 199.
TEST_F(DatePickerTest, BuiltOnNowruzItStandsOnTheFirstOfFarvardinAmongTwoHundredYears) {
    auto picker = VXDatePickerView::initWithFrame(Rect(0, 0, 320, 216));
    auto& wheel = *picker->pickerView();
    EXPECT_EQ(wheel.frame(), Rect(0, 0, 320, 216));
    EXPECT_TRUE(wheel.showsSelectionIndicator());
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{200, 12, 31}));
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 0}));
    EXPECT_EQ(wheel.pickerDataSource().get(), picker.get());

    EXPECT_EQ(picker->pickerViewTitleForRowForComponent(wheel, 0, 0), "1303");
    EXPECT_EQ(picker->pickerViewTitleForRowForComponent(wheel, 199, 0), "1502");
    EXPECT_EQ(shownText(*picker, 0), "1403");
    EXPECT_EQ(shownText(*picker, 1), BKLocalizedString("Farvardin"));
    EXPECT_EQ(shownText(*picker, 2), "1");
    EXPECT_EQ(recordText(picker->selectedDate()), "1403/1/1 9:30");
    EXPECT_EQ(picker->getDate(), picker->selectedDate());

    // Year and day wheels are 60 wide and the month wheel 120.
    EXPECT_EQ(wheel.rowSizeForComponent(0).width, 60);
    EXPECT_EQ(wheel.rowSizeForComponent(1).width, 120);
    EXPECT_EQ(wheel.rowSizeForComponent(2).width, 60);
    // No font given yet: the label's own default, centred.
    auto label = std::dynamic_pointer_cast<platform::Label>(wheel.viewForRowForComponent(100, 0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->font(), platform::Font{});
    EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Center);
}

// `days` is the day wheel's row count, `dayRow` its selected row and `month` the text shown on the
// month wheel.
struct BuildCase {
    const char* what;
    double wallStart;
    std::int32_t type;
    const char* record;
    int days;
    int dayRow;
    const char* month;
};

class DatePickerBuildTest : public ::testing::TestWithParam<BuildCase> {};

// Days that the lists lack are held as the month's last listed day.
TEST_P(DatePickerBuildTest, TheWheelsAndTheChoiceStartOnToday) {
    // Not derived from DatePickerTest, so each case builds its own environment with its start
    // time, and sets English for the month names.
    const auto& c = GetParam();
    testing_support::TestEnvironment env(startingAt(c.wallStart));
    BKUtility::sharedUtility().setLanguage(1);
    auto picker = VXDatePickerView::initWithFrameAndPickerTypeAndPickerMode(Rect(0, 0, 320, 216), c.type,
                                                                            VXDatePickerView::kModeDate);
    EXPECT_EQ(recordText(picker->selectedDate()), c.record);
    EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(2), c.days);
    EXPECT_EQ(picker->pickerView()->selectedRowInComponent(2), c.dayRow);
    EXPECT_EQ(picker->pickerView()->selectedRowInComponent(0), 100);
    EXPECT_EQ(shownText(*picker, 1), c.month);
}

// Feb 29 is held as the 28th (28 rows, row 27), and Hijri day 30 as the 29th. In the leap year
// 1404 Esfand keeps its 30th (30 rows, row 29). The name of each case comes from its `what` field.
INSTANTIATE_TEST_SUITE_P(
    Calendars, DatePickerBuildTest,
    ::testing::Values(BuildCase{"GregorianLeapDay", kLeapDay2024At0930, VXDatePickerView::kTypeGregorian,
                                "2024/2/28 9:30", 28, 27, "February"},
                      BuildCase{"HijriThirtieth", kHijri1445Dhu30At0930, VXDatePickerView::kTypeIslamic,
                                "1445/12/29 9:30", 29, 28, "ذو الحجه"},
                      BuildCase{"PersianLeapEsfand", kEsfand30Of1404At0930, VXDatePickerView::kTypePersian,
                                "1404/12/30 9:30", 30, 29, "Esfand"},
                      BuildCase{"PersianLeapDayOfGregorian", kLeapDay2024At0930,
                                VXDatePickerView::kTypePersian, "1402/12/10 9:30", 29, 9, "Esfand"}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.what); });

// Esfand (month row 11) has 29 days in 1403 and 30 in 1404. Going back to 1403 from the 30th
// clamps the day to the 29th. Each pick reports a record that keeps the 9:30 time and a moment at
// midnight.
TEST_F(DatePickerTest, EsfandOffersThirtyDaysOnlyInALeapYearAndFollowsTheYearWheel) {
    auto picker = makePicker();
    auto wheel = picker->pickerView();

    driver.pickRow(wheel, 11, 1);
    EXPECT_EQ(wheel->numberOfRowsInComponent(2), 29);
    driver.pickRow(wheel, 28, 2);
    driver.pickRow(wheel, 101, 0); // 1404, a leap year
    EXPECT_EQ(wheel->numberOfRowsInComponent(2), 30);
    driver.pickRow(wheel, 29, 2);
    driver.pickRow(wheel, 100, 0); // back to 1403: the 30th is gone, the wheel stands on the 29th
    EXPECT_EQ(wheel->numberOfRowsInComponent(2), 29);
    EXPECT_EQ(shownText(*picker, 2), "29");

    EXPECT_EQ(delegate->events, (std::vector<std::string>{
                                    "record 1403/12/1 9:30", "moment 2025-02-19 00:00",  // Esfand
                                    "record 1403/12/29 9:30", "moment 2025-03-19 00:00", // its last day
                                    "record 1404/12/29 9:30", "moment 2026-03-19 00:00", // a year on
                                    "record 1404/12/30 9:30", "moment 2026-03-20 00:00", // the leap day
                                    "record 1403/12/29 9:30", "moment 2025-03-19 00:00", // a year back
                                }));
}

// Moving from Farvardin 31 to Mehr (month row 6), which has 30 days, trims the day wheel and
// clamps the day to the 30th.
TEST_F(DatePickerTest, AMonthWithFewerDaysKeepsTheDayWheelOnItsLastDay) {
    auto picker = makePicker();
    auto wheel = picker->pickerView();
    driver.pickRow(wheel, 30, 2); // Farvardin 31
    driver.pickRow(wheel, 6, 1);  // Mehr has 30
    EXPECT_EQ(wheel->numberOfRowsInComponent(2), 30);
    EXPECT_EQ(recordText(picker->selectedDate()), "1403/7/30 9:30");
}

// Gregorian February always gets 28 rows, even in 2024, and every Hijri month 29.
TEST_F(DatePickerTest, GregorianFebruaryHasTwentyEightDaysAndEveryHijriMonthTwentyNine) {
    auto gregorian = makePicker(VXDatePickerView::kTypeGregorian);
    EXPECT_EQ(shownText(*gregorian, 0), "2024"); // a leap year
    driver.pickRow(gregorian->pickerView(), 1, 1);
    EXPECT_EQ(gregorian->pickerView()->numberOfRowsInComponent(2), 28);
    driver.pickRow(gregorian->pickerView(), 2, 1);
    EXPECT_EQ(gregorian->pickerView()->numberOfRowsInComponent(2), 31);

    auto islamic = makePicker(VXDatePickerView::kTypeIslamic);
    for (int month = 0; month < 12; ++month) {
        driver.pickRow(islamic->pickerView(), month, 1);
        EXPECT_EQ(islamic->pickerView()->numberOfRowsInComponent(2), 29) << month;
    }
    // Gregorian days go out unconverted; Hijri ones through the Gregorian calendar.
    delegate->events.clear();
    driver.pickRow(islamic->pickerView(), 8, 1); // Ramadan 1445
    driver.pickRow(islamic->pickerView(), 0, 2);
    EXPECT_EQ(delegate->events.back(), "moment 2024-03-11 00:00");
    // The Gregorian picker was left on March (row 2), so day row 0 gives 2024-03-01.
    driver.pickRow(gregorian->pickerView(), 0, 2);
    EXPECT_EQ(delegate->events.back(), "moment 2024-03-01 00:00");
}

// `setType` reports even when the type is unchanged. A font change rebuilds the wheels back onto
// today without reporting, discarding the earlier picks.
TEST_F(DatePickerTest, SettingTheTypeAlwaysReportsWhileFontChangesRebuildSilently) {
    auto picker = makePicker();
    auto wheel = picker->pickerView();
    picker->setType(VXDatePickerView::kTypePersian);
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"record 1403/1/1 9:30", "moment 2024-03-20 00:00"}));

    driver.pickRow(wheel, 120, 0);
    driver.pickRow(wheel, 4, 1);
    delegate->events.clear();
    picker->setFontName("BHoma");
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_EQ(recordText(picker->selectedDate()), "1403/1/1 9:30");
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 0}));

    driver.pickRow(wheel, 3, 2);
    // The same font name does not rebuild, so the day pick on row 3 survives. A new size does
    // rebuild and resets it.
    picker->setFontName("BHoma"); // the same name: no rebuild
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 3}));
    picker->setFontSize(18);
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 0}));
    EXPECT_EQ(delegate->events.size(), 2u); // only the pick of the day
    auto label = std::dynamic_pointer_cast<platform::Label>(wheel->viewForRowForComponent(0, 1));
    ASSERT_TRUE(label);
    // Rebuilt rows use the new name at the new size.
    EXPECT_EQ(label->font(), platform::Font::fontWithNameSize("BHoma", 18));
}

// The record-only delegate hears just the record message, and the replaced delegate hears nothing.
TEST_F(DatePickerTest, ADelegateHearsOnlyTheMessagesItAnswersAndNotAfterItIsGone) {
    auto picker = makePicker();
    auto recordOnly = std::make_shared<RecordOnlyDelegate>();
    picker->setDelegate(recordOnly);
    driver.pickRow(picker->pickerView(), 1, 2);
    EXPECT_EQ(recordOnly->events, std::vector<std::string>{"record 1403/1/2 9:30"});
    EXPECT_TRUE(delegate->events.empty());

    // A plain base delegate answers neither message, yet the pick still moves the wheel.
    const auto answersNeither = std::make_shared<VXDatePickerViewDelegate>();
    picker->setDelegate(answersNeither);
    driver.pickRow(picker->pickerView(), 2, 2);
    picker->setDelegate(delegate);
    // With the fixture's pointer dropped, the pick still updates the selection to day 4.
    delegate.reset();
    driver.pickRow(picker->pickerView(), 3, 2);
    EXPECT_EQ(recordText(picker->selectedDate()), "1403/1/4 9:30");
    EXPECT_EQ(recordOnly->events.size(), 1u);
}

// The hour wheel shows 1–24, so row 0 reads "1", and minutes are zero-padded here. The time wheels
// change only the moment, not the record's 9:30.
TEST_F(DatePickerTest, DateAndTimeModeReportsTheTimeWheelsInThePlatformDateOnly) {
    auto picker = makePicker(VXDatePickerView::kTypePersian, VXDatePickerView::kModeDateAndTime);
    auto wheel = picker->pickerView();
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{200, 12, 31, 24, 60}));
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 0, 0, 0}));
    EXPECT_EQ(wheel->rowSizeForComponent(3).width, 30);
    EXPECT_EQ(wheel->rowSizeForComponent(4).width, 30);
    EXPECT_EQ(shownText(*picker, 3), "1");
    EXPECT_EQ(shownText(*picker, 4), "00");

    driver.pickRow(wheel, 13, 3);
    driver.pickRow(wheel, 5, 4);
    EXPECT_EQ(shownText(*picker, 3), "14");
    EXPECT_EQ(shownText(*picker, 4), "05");
    driver.pickRow(wheel, 59, 4);
    EXPECT_EQ(shownText(*picker, 4), "59");
    // Hour row 23 reads 24, which rolls to 00:59 on the next day.
    driver.pickRow(wheel, 23, 3); // hour 24: midnight at the end of the day
    EXPECT_EQ(delegate->events, (std::vector<std::string>{
                                    "record 1403/1/1 9:30",
                                    "moment 2024-03-20 14:00",
                                    "record 1403/1/1 9:30",
                                    "moment 2024-03-20 14:05",
                                    "record 1403/1/1 9:30",
                                    "moment 2024-03-20 14:59",
                                    "record 1403/1/1 9:30",
                                    "moment 2024-03-21 00:59",
                                }));
}

// Hour row = hour − 1, so 9:30 selects rows 8 and 30. In this mode minutes are not padded, so row
// 5 reads "5".
TEST_F(DatePickerTest, TimeModeShowsHoursAndMinutesAndStartsOnTheCurrentTime) {
    auto picker = makePicker(VXDatePickerView::kTypePersian, VXDatePickerView::kModeTime);
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{24, 60}));
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{8, 30}));
    EXPECT_EQ(shownText(*picker, 0), "9");
    EXPECT_EQ(shownText(*picker, 1), "30");

    driver.pickRow(picker->pickerView(), 5, 1);
    EXPECT_EQ(shownText(*picker, 1), "5");
    // No date wheels: the time of day on the first day of year 1.
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"record 1403/1/1 9:30", "moment 0001-01-01 09:05"}));

    // Any other mode shows the same two wheels.
    picker->setMode(7);
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{24, 60}));
    // Returning to date mode rebuilds the date wheels on today.
    picker->setMode(VXDatePickerView::kModeDate);
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{200, 12, 31}));
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{100, 0, 0}));
}

class DatePickerAtMidnightTest : public DatePickerTest {
protected:
    DatePickerAtMidnightTest() : DatePickerTest(startingAt(kNowruz1403At0015)) {}
};

// At 00:15 the hour is shown as 24 on row 23, not as 0.
TEST_F(DatePickerAtMidnightTest, TheHourWheelStandsOnTwentyFour) {
    auto picker = makePicker(VXDatePickerView::kTypePersian, VXDatePickerView::kModeTime);
    EXPECT_EQ(selectedRows(*picker), (std::vector<int>{23, 15}));
    EXPECT_EQ(shownText(*picker, 0), "24");
}

// Type 5 is unknown: year and day wheels get no rows, and the 12 month rows have empty titles.
// Both `setType` and the month pick report the record, still on day 3, together with the current
// wall moment.
TEST_F(DatePickerTest, AnUnknownCalendarShowsEmptyWheelsAndReportsTheCurrentMoment) {
    auto picker = makePicker();
    driver.pickRow(picker->pickerView(), 2, 2);
    delegate->events.clear();
    picker->setType(5);
    EXPECT_EQ(rowCounts(*picker), (std::vector<int>{0, 12, 0}));
    EXPECT_EQ(shownText(*picker, 1), "");
    EXPECT_EQ(picker->pickerViewTitleForRowForComponent(*picker->pickerView(), 3, 1), "");
    driver.pickRow(picker->pickerView(), 3, 1);
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"record 1403/1/3 9:30", "moment 2024-03-20 09:30",
                                        "record 1403/1/3 9:30", "moment 2024-03-20 09:30"}));
    // Whether passed 12 or −1, the day wheel keeps no rows under the unknown type.
    picker->reloadDayesData(12);
    picker->reloadDayesData(-1);
    EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(2), 0);
}

// A picker built from a coder takes the font for the current language and the size from the
// settings, and defaults to Persian date mode.
TEST_F(DatePickerTest, StoryboardPickersTakeTheLanguageFontAtTheSettingsSize) {
    auto& settings = BKUtility::sharedUtility();
    settings.setFontSize(16);
    settings.setLanguage(1);
    auto english = VXDatePickerView::initWithCoder(Rect(0, 0, 320, 216));
    EXPECT_EQ(english->fontName(), "Helvetica");
    EXPECT_EQ(english->fontSize(), 16);
    settings.setLanguage(0);
    auto persian = VXDatePickerView::initWithCoder(Rect(0, 0, 320, 216));
    EXPECT_EQ(persian->fontName(), "BHoma");
    EXPECT_EQ(persian->type(), VXDatePickerView::kTypePersian);
    EXPECT_EQ(persian->mode(), VXDatePickerView::kModeDate);
    auto label =
        std::dynamic_pointer_cast<platform::Label>(persian->pickerView()->viewForRowForComponent(100, 0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->font(), platform::Font::fontWithNameSize("BHoma", 16));
}

// Tapping the centre of a visible row's frame in the window selects that row: row 101 is 1404, and
// the pick reports like a wheel turn.
TEST_F(DatePickerTest, ATapOnAVisibleRowTurnsTheWheel) {
    auto screen = platform::ViewController::make<platform::ViewController>();
    driver.showScreen(screen);
    auto picker = makePicker();
    screen->view()->addSubview(picker);
    // Layout must settle before the row's window frame can be read.
    driver.runUntilIdle();
    const auto row = picker->pickerView()->viewForRowForComponent(101, 0);
    ASSERT_TRUE(row);
    const Rect onScreen = row->frameInWindow();
    driver.tapAt(onScreen.origin.x + onScreen.size.width / 2, onScreen.origin.y + onScreen.size.height / 2);
    EXPECT_EQ(shownText(*picker, 0), "1404");
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"record 1404/1/1 9:30", "moment 2025-03-20 00:00"}));
}

// A tablet whose system version is "9.1.3", before the 9.2 that the second half of the test uses.
class EarlyTabletDatePickerTest : public DatePickerTest {
protected:
    static platform::DeviceProfile earlyTablet() {
        auto device = platform::DeviceProfile::tablet();
        device.systemVersion = "9.1.3";
        return device;
    }
    EarlyTabletDatePickerTest() : DatePickerTest(startingAt(kNowruz1403At0930, earlyTablet())) {}
};

// On this early tablet the picker drops its origin and doubles to 600 wide, and rows are wider and
// left-aligned. On 9.2 the frame is kept and the month row is 120 wide.
TEST_F(EarlyTabletDatePickerTest, TheWheelsDoubleInWidthWithLeftAlignedRows) {
    auto picker = VXDatePickerView::initWithFrame(Rect(20, 40, 300, 216));
    EXPECT_EQ(picker->pickerView()->frame(), Rect(0, 0, 600, 216));
    EXPECT_EQ(picker->frame(), Rect(0, 0, 600, 216));
    EXPECT_EQ(picker->pickerView()->rowSizeForComponent(1).width, 300);
    auto label =
        std::dynamic_pointer_cast<platform::Label>(picker->pickerView()->viewForRowForComponent(0, 1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Left);

    auto device = platform::DeviceProfile::current();
    device.systemVersion = "9.2";
    platform::DeviceProfile::setCurrent(device);
    auto current = VXDatePickerView::initWithFrame(Rect(20, 40, 300, 216));
    EXPECT_EQ(current->frame(), Rect(20, 40, 300, 216));
    EXPECT_EQ(current->pickerView()->rowSizeForComponent(1).width, 120);
}

} // namespace
} // namespace date_picker_test
