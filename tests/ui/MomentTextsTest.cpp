// The device's moments as receipts write them: every moment a stored row may hold, from the Gregorian
// year 1 to 9999 and beyond, gives a four-digit Persian year, in the order of the moments.
#include "ui/BKMomentTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace moment_texts_test {
namespace {

// The tests run in UTC.
platform::Date gregorian(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return platform::dateFromGregorianComponents({year, month, day, hour, minute, second});
}

std::string written(platform::Date when) {
    return BKPersianDateOf(when) + " " + BKTimeOfDayWithSecondsOf(when);
}

// "yyyy/mm/dd hh:mm:ss" with every place a digit.
bool hasTheReceiptForm(const std::string& text) {
    const std::string form = "0000/00/00 00:00:00";
    if (text.size() != form.size())
        return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (form[i] == '0' ? !digit : text[i] != form[i])
            return false;
    }
    return true;
}

TEST(MomentTextsTest, EveryMomentHasAFourDigitPersianYearWithinTheCalendar) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        platform::Date when;
        std::string expected;
    } cases[] = {
        {"infinitely early", platform::Date{-kInfinity}, "0001/01/01 00:00:00"},
        {"far before the year 1", platform::Date{-1e300}, "0001/01/01 00:00:00"},
        {"the first second of the Gregorian year 1", gregorian(1, 1, 1), "0001/01/01 00:00:00"},
        {"the last second before the Persian calendar", gregorian(622, 3, 21, 23, 59, 59),
         "0001/01/01 00:00:00"},
        {"the Persian calendar's first day", gregorian(622, 3, 22, 8, 30, 1), "0001/01/01 08:30:01"},
        {"within its first years", gregorian(626, 8, 15, 12, 0, 0), "0005/05/23 12:00:00"},
        {"the last second of its one-digit years", gregorian(631, 3, 21, 23, 59, 59), "0009/12/29 23:59:59"},
        {"its first two-digit year", gregorian(631, 3, 22), "0010/01/01 00:00:00"},
        {"its first three-digit year", gregorian(721, 3, 22), "0100/01/01 00:00:00"},
        {"a day of today", gregorian(2025, 3, 20, 9, 9, 6), "1404/01/01 09:09:06"},
        {"the last second of the Gregorian 9999", gregorian(9999, 12, 31, 23, 59, 59), "9378/10/12 23:59:59"},
        {"far after it", platform::Date{1e300}, "9378/10/12 23:59:59"},
        {"infinitely late", platform::Date{kInfinity}, "9378/10/12 23:59:59"},
        {"no number", platform::Date{std::numeric_limits<double>::quiet_NaN()}, "1348/10/11 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.when), c.expected) << c.what;

    // Each day of the year is written in its place: in the order of the moments, as the texts sort.
    std::string previous;
    for (int year = 1; year <= 9999; ++year) {
        for (const int month : {1, 3, 4, 12}) {
            const std::string text = written(gregorian(year, month, 21, 23, 59, 59));
            ASSERT_TRUE(hasTheReceiptForm(text)) << text;
            ASSERT_LE(previous, text) << year << "/" << month;
            previous = text;
        }
    }
}

} // namespace
} // namespace moment_texts_test
