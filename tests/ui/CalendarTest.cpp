/*
 * Tests the date converter between the Persian, Gregorian and tabular Hijri calendars. Small
 * helpers build dates and count month lengths without using the converter, so the long runs can
 * step a Gregorian day by hand and check each converted day in lockstep. Other tests cover known
 * dates, the leap-year tests, the instance and three-number call forms, dates far outside the
 * usual range, out-of-range days and months that roll over, and inputs so extreme that only the
 * all-zero record may come back.
 */
#include "ui/VXCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// Lets gtest's failure messages and PrintToString show a date as year/month/day hour:minutes.
void PrintTo(const VXDateRecord& d, std::ostream* out) {
    *out << d.year << "/" << d.month << "/" << d.day << " " << d.hour << ":" << d.minutes;
}

namespace calendar_test {
namespace {

using Conversion = VXDateRecord (*)(const VXDateRecord&);

// The time of day is zero, matching what the converters return.
VXDateRecord ymd(std::int32_t year, std::int32_t month, std::int32_t day) {
    return VXDateRecord{year, month, day, 0, 0};
}

// The first six months have 31 days and the next five have 30; Esfand has 30 in a leap year and 29
// otherwise.
int persianMonthLength(std::int32_t year, int month) {
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return VXCalendar::isLeap_persian(year) ? 30 : 29;
}

int gregorianMonthLength(std::int32_t year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The && binds before the conditional, so only February of a leap year gets 29; every other
    // month reads the table at month - 1.
    return month == 2 && VXCalendar::isleap_gregorian(year) ? 29 : lengths[month - 1];
}

// The tabular Hijri months alternate 30 and 29 days; the last month has 30 in a leap year.
int islamicMonthLength(std::int32_t year, int month) {
    if (month == 12)
        return VXCalendar::isleap_islamic(year) ? 30 : 29;
    // Odd months have 30 days and even ones 29, so month 1 has 30 and month 2 has 29.
    return month % 2 == 1 ? 30 : 29;
}

// The Gregorian day after `d`, counted without the converter.
VXDateRecord nextGregorianDay(VXDateRecord d) {
    // Rolls the day first, then the month, then the year: 2024/2/29 becomes 2024/3/1, and
    // 2024/12/31 becomes 2025/1/1.
    if (d.day < gregorianMonthLength(d.year, d.month))
        return ymd(d.year, d.month, d.day + 1);
    if (d.month < 12)
        return ymd(d.year, d.month + 1, 1);
    return ymd(d.year + 1, 1, 1);
}

TEST(CalendarTest, KnownDatesConvert) {
    struct Case {
        const char* what;
        Conversion convert;
        VXDateRecord from, to;
    };
    // Each case is one conversion in one direction; several pairs check the same day both ways,
    // such as Hijri 1445/12/30 and Gregorian 2024/7/7.
    const std::vector<Case> cases = {
        {"first day of 1403", VXCalendar::GregorianToPersian, ymd(2024, 3, 20), ymd(1403, 1, 1)},
        {"last day of 1402", VXCalendar::GregorianToPersian, ymd(2024, 3, 19), ymd(1402, 12, 29)},
        {"leap day 2024", VXCalendar::GregorianToPersian, ymd(2024, 2, 29), ymd(1402, 12, 10)},
        {"1 January 2000", VXCalendar::GregorianToPersian, ymd(2000, 1, 1), ymd(1378, 10, 11)},
        {"last day of 1403", VXCalendar::GregorianToPersian, ymd(2025, 3, 19), ymd(1403, 12, 29)},
        {"first day of 1404", VXCalendar::GregorianToPersian, ymd(2025, 3, 20), ymd(1404, 1, 1)},
        {"Esfand 30 that 1403 lacks", VXCalendar::PersianToGregorian, ymd(1403, 12, 30), ymd(2025, 3, 20)},
        {"first day of 1403 back", VXCalendar::PersianToGregorian, ymd(1403, 1, 1), ymd(2024, 3, 20)},
        {"Ramadan 1445", VXCalendar::GregorianToIslamic, ymd(2024, 3, 11), ymd(1445, 9, 1)},
        {"1 January 2000, Hijri", VXCalendar::GregorianToIslamic, ymd(2000, 1, 1), ymd(1420, 9, 24)},
        {"last day of 1445", VXCalendar::IslamicToGregorian, ymd(1445, 12, 30), ymd(2024, 7, 7)},
        {"last day of 1445 back", VXCalendar::GregorianToIslamic, ymd(2024, 7, 7), ymd(1445, 12, 30)},
        {"first day of 1403, Hijri", VXCalendar::PersianToIslamic, ymd(1403, 1, 1), ymd(1445, 9, 10)},
        {"last day of 1445, Persian", VXCalendar::IslamicToPersian, ymd(1445, 12, 30), ymd(1403, 4, 17)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.convert(c.from), c.to) << c.what;
}

TEST(CalendarTest, ThreeNumberFormsMatchTheRecordForms) {
    // The numbers 1403/7/15 also go to the Gregorian and Hijri converters; the test checks only
    // that the two call forms agree, not whether the date is valid in that calendar.
    const VXDateRecord date = ymd(1403, 7, 15);
    EXPECT_EQ(VXCalendar::PersianToGregorianWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::PersianToGregorian(date));
    EXPECT_EQ(VXCalendar::PersianToIslamicWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::PersianToIslamic(date));
    EXPECT_EQ(VXCalendar::GregorianToPersianWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::GregorianToPersian(date));
    EXPECT_EQ(VXCalendar::GregorianToIslamicWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::GregorianToIslamic(date));
    EXPECT_EQ(VXCalendar::IslamicToPersianWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::IslamicToPersian(date));
    EXPECT_EQ(VXCalendar::IslamicToGregorianWithYearAndMonthAndDay(1403, 7, 15),
              VXCalendar::IslamicToGregorian(date));
    // The same functions through an instance.
    const VXCalendar calendar;
    EXPECT_EQ(calendar.GregorianToPersian(ymd(2024, 3, 20)), ymd(1403, 1, 1));
}

TEST(CalendarTest, LeapYears) {
    struct Case {
        const char* what;
        bool (*isLeap)(std::int32_t);
        std::int32_t year;
        bool leap;
    };
    const std::vector<Case> cases = {
        {"Persian 1403", VXCalendar::isLeap_persian, 1403, false},
        {"Persian 1404", VXCalendar::isLeap_persian, 1404, true},
        {"Gregorian 1900", VXCalendar::isleap_gregorian, 1900, false},
        {"Gregorian 2000", VXCalendar::isleap_gregorian, 2000, true},
        {"Gregorian 2024", VXCalendar::isleap_gregorian, 2024, true},
        {"Hijri 1445", VXCalendar::isleap_islamic, 1445, true},
        {"Hijri 1444", VXCalendar::isleap_islamic, 1444, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.isLeap(c.year), c.leap) << c.what;
}

// Runs from year 474 over one whole 2820-year cycle and ten years beyond, checking each year's
// leap flag against the converter.
TEST(CalendarTest, ThePersianLeapTestGivesTheYearsOf366DaysOverAWholeCycle) {
    // Esfand 30 is a day of its year exactly in a leap year; otherwise it is Farvardin 1 of the next.
    for (std::int32_t year = 474; year < 474 + 2820 + 10; ++year) {
        const auto back = VXCalendar::GregorianToPersian(VXCalendar::PersianToGregorian(ymd(year, 12, 30)));
        const auto expected = VXCalendar::isLeap_persian(year) ? ymd(year, 12, 30) : ymd(year + 1, 1, 1);
        // ASSERT stops at the first bad year, so a single fault doesn't produce thousands of
        // failures.
        ASSERT_EQ(back, expected) << "Persian year " << year;
    }
}

TEST(CalendarTest, EveryPersianDayOfFiveCenturiesIsOneGregorianDayAndComesBack) {
    // The walk starts at Persian 1200/1/1, which is Gregorian 1821/3/21.
    VXDateRecord gregorian = VXCalendar::PersianToGregorian(ymd(1200, 1, 1));
    EXPECT_EQ(gregorian, ymd(1821, 3, 21));
    for (std::int32_t year = 1200; year <= 1699; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= persianMonthLength(year, month); ++day) {
                const VXDateRecord persian = ymd(year, month, day);
                ASSERT_EQ(VXCalendar::PersianToGregorian(persian), gregorian)
                    << year << "/" << month << "/" << day;
                ASSERT_EQ(VXCalendar::GregorianToPersian(gregorian), persian);
                // Each Persian day moves the Gregorian day on by exactly one, so a skipped or
                // doubled day anywhere in the 500 years breaks the lockstep from then on.
                gregorian = nextGregorianDay(gregorian);
            }
}

TEST(CalendarTest, EveryHijriDayOfThreeCenturiesIsOneGregorianDayAndComesBack) {
    // The starting day comes from the converter itself; the walk then checks every day of the 300
    // years after it.
    VXDateRecord gregorian = VXCalendar::IslamicToGregorian(ymd(1300, 1, 1));
    for (std::int32_t year = 1300; year <= 1599; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= islamicMonthLength(year, month); ++day) {
                const VXDateRecord islamic = ymd(year, month, day);
                ASSERT_EQ(VXCalendar::IslamicToGregorian(islamic), gregorian)
                    << year << "/" << month << "/" << day;
                ASSERT_EQ(VXCalendar::GregorianToIslamic(gregorian), islamic);
                gregorian = nextGregorianDay(gregorian);
            }
}

TEST(CalendarTest, PersianAndHijriMeetThroughTheSameDay) {
    // Every day from 1990/1/1 to 2059/12/31 must give the same pair of Persian and Hijri dates
    // when converted in either direction between those two calendars.
    for (VXDateRecord g = ymd(1990, 1, 1); g.year < 2060; g = nextGregorianDay(g)) {
        const auto persian = VXCalendar::GregorianToPersian(g);
        const auto islamic = VXCalendar::GregorianToIslamic(g);
        ASSERT_EQ(VXCalendar::PersianToIslamic(persian), islamic) << g.year << "/" << g.month << "/" << g.day;
        ASSERT_EQ(VXCalendar::IslamicToPersian(islamic), persian);
    }
}

// Julian day 8388607.5 (18255/2/16) is the last day start that a 32-bit float holds exactly; the
// day counts are integers, so the days after it convert as exactly.
TEST(CalendarTest, DaysBeyondTheReachOfAFloatJulianDayStillComeBack) {
    // The first two dates sit at and just after the float limit named above, and the third lies
    // far beyond it.
    for (const auto g : {ymd(18255, 2, 16), ymd(18255, 2, 17), ymd(250000, 12, 31)}) {
        EXPECT_EQ(VXCalendar::PersianToGregorian(VXCalendar::GregorianToPersian(g)), g);
        EXPECT_EQ(VXCalendar::IslamicToGregorian(VXCalendar::GregorianToIslamic(g)), g);
    }
}

TEST(CalendarTest, ResultsHaveNoTimeOfDay) {
    // The input carries 13:45, and every result must come back with zero hours and minutes.
    const VXDateRecord input{1403, 5, 9, 13, 45};
    for (const Conversion convert :
         {VXCalendar::PersianToGregorian, VXCalendar::PersianToIslamic, VXCalendar::GregorianToPersian,
          VXCalendar::GregorianToIslamic, VXCalendar::IslamicToPersian, VXCalendar::IslamicToGregorian}) {
        const auto result = convert(input);
        EXPECT_EQ(result.hour, 0);
        EXPECT_EQ(result.minutes, 0);
    }
}

TEST(CalendarTest, DaysAndMonthsOutsideTheirRangeRollOver) {
    struct Case {
        const char* what;
        Conversion convert;
        VXDateRecord from, sameAs;
    };
    // Day 0 is the last day of the previous month, an overlong day runs on into later months, and
    // month 13 is the first month of the next year; Gregorian 2023/1/400 is 399 days after
    // 2023/1/1, and 399 - 365 = 34 days after 2024/1/1 is 2024/2/4.
    const std::vector<Case> cases = {
        {"Gregorian day 0", VXCalendar::GregorianToPersian, ymd(2024, 3, 0), ymd(2024, 2, 29)},
        {"Gregorian 30 February", VXCalendar::GregorianToPersian, ymd(2024, 2, 30), ymd(2024, 3, 1)},
        {"Gregorian month 13", VXCalendar::GregorianToPersian, ymd(2023, 13, 1), ymd(2024, 1, 1)},
        {"Gregorian day 400", VXCalendar::GregorianToIslamic, ymd(2023, 1, 400), ymd(2024, 2, 4)},
        {"Persian day 0", VXCalendar::PersianToGregorian, ymd(1403, 1, 0), ymd(1402, 12, 29)},
        {"Persian Mehr 31", VXCalendar::PersianToGregorian, ymd(1403, 7, 31), ymd(1403, 8, 1)},
        // Month 13 counts 30 days for each month after the seventh and 6 more: 366 days in.
        {"Persian month 13", VXCalendar::PersianToGregorian, ymd(1403, 13, 1), ymd(1404, 1, 2)},
        {"Hijri day 0", VXCalendar::IslamicToGregorian, ymd(1446, 1, 0), ymd(1445, 12, 30)},
    };
    for (const auto& c : cases) {
        // The same calendar's converter for `sameAs` gives the day that `from` rolls over to.
        EXPECT_EQ(c.convert(c.from), c.convert(c.sameAs)) << c.what;
    }
}

TEST(CalendarTest, EveryInputGivesADateOrTheZeroRecord) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The limits of int32 are mixed across year, month and day, alongside the all-zero input.
    std::vector<VXDateRecord> inputs = {ymd(kMax, kMax, kMax), ymd(kMin, kMin, kMin), ymd(kMax, 1, 1),
                                        ymd(kMin, 1, 1),       ymd(1403, kMin, 1),    ymd(1403, 1, kMax),
                                        ymd(1403, kMax, kMin), ymd(0, 0, 0)};
    // Years before and around the epochs, where the quotients truncate instead of taking the floor.
    for (std::int32_t year = -3000; year <= 700; ++year)
        for (const std::int32_t month : {-1, 0, 1, 7, 12, 13})
            for (const std::int32_t day : {0, 1, 31})
                inputs.push_back(ymd(year, month, day));
    for (const auto& input : inputs)
        for (const Conversion convert :
             {VXCalendar::PersianToGregorian, VXCalendar::PersianToIslamic, VXCalendar::GregorianToPersian,
              VXCalendar::GregorianToIslamic, VXCalendar::IslamicToPersian, VXCalendar::IslamicToGregorian}) {
            const auto result = convert(input);
            // The all-zero record is the accepted answer for an input that gives no date, so it is
            // skipped.
            if (result == VXDateRecord{})
                continue;
            // Any other result must have a month from 1 to 12 and a day from 1 to 31; this bounds
            // only the fields and does not check the day against the month's length.
            ASSERT_TRUE(result.month >= 1 && result.month <= 12 && result.day >= 1 && result.day <= 31)
                << testing::PrintToString(input) << " gave " << testing::PrintToString(result);
        }
    // The Hijri count runs ahead of the Gregorian one: the last Gregorian years have no 32-bit Hijri
    // year; and some days before Hijri year 1 split into no date.
    EXPECT_EQ(VXCalendar::GregorianToIslamic(ymd(kMax, 1, 1)), VXDateRecord{});
    EXPECT_EQ(VXCalendar::GregorianToIslamic(ymd(608, 12, 18)), VXDateRecord{});
    // The leap tests compute in 64 bits: no overflow at the ends of the range.
    EXPECT_TRUE(VXCalendar::isleap_gregorian(kMin));
    EXPECT_TRUE(VXCalendar::isleap_islamic(kMax));
    // The Persian leap test repeats every 2820 years, so the top of the range must agree with the
    // year one cycle lower.
    EXPECT_EQ(VXCalendar::isLeap_persian(kMax), VXCalendar::isLeap_persian(kMax - 2820));
}

} // namespace
} // namespace calendar_test
