// The date row of the charge and bill reports, and the day it packs into a request field.
#include "core/BKUtility.h"
#include "platform/view/PickerView.h"
#include "platform/view/TableView.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKBoughtChargeCell.h"
#include "ui/BKPackedDate.h"
#include "ui/VXDatePickerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bought_charge_cell_test {
namespace {

TEST(PackedDateTest, TheYearTakesFourDigitsAndMonthAndDayTwoEach) {
    const std::vector<std::pair<VXDateRecord, std::string>> cases = {
        {{1398, 3, 7, 0, 0}, "13980307"},
        {{1403, 12, 25, 23, 59}, "14031225"},
        {{1403, 10, 9, 0, 0}, "14031009"},
        {{999, 1, 31, 0, 0}, "09990131"},
    };
    for (const auto& [date, packed] : cases)
        EXPECT_EQ(packDateYYYYMMDD(date), packed) << packed;
}

// Hears every day the picker reports.
class Listener : public VXDatePickerViewDelegate {
public:
    void datePickerViewDidSelectedDate(VXDatePickerView& picker, VXDateRecord date) override {
        heard.push_back({picker.tag(), date});
    }
    std::vector<std::pair<std::int64_t, VXDateRecord>> heard;
};

class BoughtChargeCellTest : public ::testing::Test {
protected:
    BoughtChargeCellTest() {
        env.clock().setWallDate(platform::Date{1'710'927'000}); // 1 Farvardin 1403
        BKUtility::sharedUtility().setLanguage(1);
        BKUtility::sharedUtility().setFontSize(15);
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
};

// The first configuration sets the calendar, font and delegate; later ones (a table reload) change the
// tag only and leave the picker on the day it shows, where a second setting of the font would have
// sent it back to today.
TEST_F(BoughtChargeCellTest, ConfiguringAgainKeepsThePickedDay) {
    auto table = platform::View::make<platform::TableView>(platform::Rect(0, 0, 320, 480));
    table->registerCellFactory(BKBoughtChargeCell::kReuseIdentifier,
                               [] { return BKBoughtChargeCell::makePrototype(); });
    auto cell = std::dynamic_pointer_cast<BKBoughtChargeCell>(
        table->dequeueReusableCellWithIdentifier(BKBoughtChargeCell::kReuseIdentifier));
    ASSERT_TRUE(cell && cell->datePickerView());
    const auto picker = cell->datePickerView();
    EXPECT_EQ(picker->frame().midX(), 160);
    EXPECT_EQ(picker->frame().midY(), BKBoughtChargeCell::kRowHeight / 2);

    const auto listener = std::make_shared<Listener>();
    const VXDateRecord today = cell->configureDatePicker(1, listener);
    EXPECT_EQ(packDateYYYYMMDD(today), "14030101");
    EXPECT_EQ(picker->type(), VXDatePickerView::kTypePersian);
    EXPECT_EQ(picker->mode(), VXDatePickerView::kModeDate);
    EXPECT_EQ(picker->fontName(), "Helvetica");
    EXPECT_EQ(picker->fontSize(), 15);

    driver.pickRow(picker->pickerView(), 2, 1);
    BKUtility::sharedUtility().setLanguage(0);
    const VXDateRecord kept = cell->configureDatePicker(0, nullptr);
    EXPECT_EQ(packDateYYYYMMDD(kept), "14030301");
    EXPECT_EQ(picker->tag(), 0);
    EXPECT_EQ(picker->fontName(), "Helvetica");
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(packDateYYYYMMDD(listener->heard[0].second), "14030301");
}

} // namespace
} // namespace bought_charge_cell_test
