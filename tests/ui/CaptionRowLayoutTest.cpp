// How a form's caption-and-value row lays itself out for its caption and its longest number, measured
// with the fixed estimate (a character half the point size wide, a line 1.2 times it high, rounded up):
// a 320-point phone's row keeps 10 points at each end and between its columns, so the caption's share of
// 0.4 is 116 points and the value's 174.
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "testing/TestEnvironment.h"
#include "ui/BKCaptionRowLayout.h"
#include "ui/BKForm.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace caption_row_layout_test {
namespace {

constexpr double kShare = 0.4;
// "IR" and 24 digits in seven groups, as printed: 32 characters.
const std::string kIBAN = "IR44 4444 4444 4444 4444 4444 44";

struct Row {
    const char* what;
    std::int64_t fontSize;
    const char* caption;
    std::string longestValue;
    // What the layout gives: the value column's width, whether the caption stands above it, the height.
    double valueWidth;
    bool stacked;
    double height;
};

class CaptionRowLayoutTest : public ::testing::Test {
protected:
    explicit CaptionRowLayoutTest(testing_support::TestEnvironment::Options options = {})
        : env(std::move(options)) {
        BKUtility::sharedUtility().setLanguage(1);
    }

    void expectLayouts(double rowWidth, const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            BKUtility::sharedUtility().setFontSize(row.fontSize);
            const BKCaptionRowLayout layout =
                BKLayCaptionRow(rowWidth, 44, kShare, row.caption, row.longestValue);
            EXPECT_DOUBLE_EQ(layout.columns.valueWidth, row.valueWidth) << row.what;
            EXPECT_EQ(layout.stacked, row.stacked) << row.what;
            EXPECT_EQ(layout.height, row.height) << row.what;
            // The caption and the value never overlap, the value never passes the row's far margin.
            if (!layout.stacked) {
                EXPECT_LE(layout.columns.captionX + layout.columns.captionWidth, layout.columns.valueX)
                    << row.what;
            }
            EXPECT_LE(layout.columns.valueX + layout.columns.valueWidth, rowWidth - 10) << row.what;
        }
    }

    testing_support::TestEnvironment env;
};

TEST_F(CaptionRowLayoutTest, ANumbersColumnHoldsItWholeAndACaptionTakesASecondLineBeforeShrinkingFar) {
    expectLayouts(
        320, {
                 // 13 digits at 20 points, 130 points: its share holds it.
                 {"an account number", 20, "Account", "0144444444444", 174, false, 44},
                 // 224 points at 14, 194 at 12: its share holds neither, and "Loan IBAN" fits beside the IBAN
                 // at its own size.
                 {"an IBAN at 14 points", 14, "Loan IBAN", kIBAN, 226, false, 44},
                 // 320 points at 20 are more than the row: the IBAN takes what it needs at 12, the caption
                 // the rest on two lines, shrunk a little within the row.
                 {"an IBAN at 20 points", 20, "Destination IBAN", kIBAN, 194, false, 44},
                 // A caption whose word does not fit beside the IBAN stands above it, both across the row.
                 {"a caption of a long word", 20, "Settlementidentifier", kIBAN, 300, true, 70},
                 // Three lines at three quarters of the size: the row grows for two at the chosen size.
                 {"a long caption", 20, "Settlement identifier or description", "", 174, false, 54},
                 // Two lines at three quarters of the size fit the row: it keeps its height.
                 {"a caption of two lines", 20, "Settlement ID or description", "", 174, false, 44},
             });
}

// Whether two layouts place a row's caption and value alike and give it the same height.
bool sameLayout(const BKCaptionRowLayout& a, const BKCaptionRowLayout& b) {
    return a.columns.captionX == b.columns.captionX && a.columns.captionWidth == b.columns.captionWidth &&
           a.columns.valueX == b.columns.valueX && a.columns.valueWidth == b.columns.valueWidth &&
           a.stacked == b.stacked && a.captionHeight == b.captionHeight && a.height == b.height;
}

std::string describe(const BKCaptionRowLayout& layout) {
    return "caption at " + std::to_string(layout.columns.captionX) + " (" +
           std::to_string(layout.columns.captionWidth) + " wide), value at " +
           std::to_string(layout.columns.valueX) + " (" + std::to_string(layout.columns.valueWidth) +
           " wide), " + (layout.stacked ? "stacked, " : "") + std::to_string(layout.height) + " high";
}

// A form keeps each row's layout, measured once, for as long as what the row was laid out for stays, and
// lays the row out again when that changes: each step below changes one thing, and with it the row's
// layout, and the form's answer of the row's height and the layout of the cell it fills are those of the
// row laid out anew.
TEST_F(CaptionRowLayoutTest, AFormLaysItsRowOutAgainWhenWhatItWasLaidOutForChanges) {
    static constexpr BKFormRow kIBANRow = {.section = 0,
                                           .row = 0,
                                           .captionKey = "APPLICATION_UI_DESTINATIONSHEBA",
                                           .tag = 0,
                                           .numeric = true,
                                           .digitGroupSeparator = ' ',
                                           .number = BKFormNumber::IBAN};
    const BKForm form(std::span<const BKFormRow>(&kIBANRow, 1), BKForm::kNoSendRow, "field");
    struct Step {
        const char* what;
        int language;
        std::int64_t fontSize;
        bool realFonts;
        bool tablet;
        double width;
        double rowHeight;
    };
    const Step steps[] = {
        {"English at 14 points", 1, 14, false, false, 320, 44},
        {"a larger size", 1, 20, false, false, 320, 44},
        {"Persian", 0, 20, false, false, 320, 44},
        {"the real fonts", 0, 20, true, false, 320, 44},
        {"a tablet", 0, 20, true, true, 320, 44},
        {"a wider table", 0, 20, true, true, 768, 44},
        {"higher rows", 0, 20, true, true, 768, 60},
    };
    std::optional<BKCaptionRowLayout> before;
    bool realFonts = false;
    for (const auto& step : steps) {
        BKUtility::sharedUtility().setLanguage(step.language);
        BKUtility::sharedUtility().setFontSize(step.fontSize);
        if (step.realFonts != realFonts)
            platform::TextMetrics::setShared(step.realFonts ? std::make_shared<platform::PangoTextMetrics>()
                                                            : nullptr);
        realFonts = step.realFonts;
        platform::DeviceProfile::setCurrent(step.tablet ? platform::DeviceProfile::tablet()
                                                        : platform::DeviceProfile::phone());
        auto table = platform::View::make<platform::TableView>(platform::Rect(0, 0, step.width, 480));
        table->setRowHeight(step.rowHeight);
        form.registerCells(*table);

        BKFieldRow anew;
        anew.caption = BKLocalizedString(kIBANRow.captionKey);
        anew.longestText = BKForm::longestShownText(kIBANRow);
        const BKCaptionRowLayout expected = BKFieldRowLayout(step.width, step.rowHeight, anew);
        if (before) {
            EXPECT_FALSE(sameLayout(*before, expected))
                << step.what << " changes nothing: " << describe(expected);
        }
        before = expected;

        EXPECT_EQ(form.fieldRowHeight(*table, kIBANRow), expected.height) << step.what;
        const auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(form.fieldCell(*table, {0, 0}, nullptr));
        ASSERT_TRUE(cell && cell->captionRowLayout()) << step.what;
        EXPECT_TRUE(sameLayout(*cell->captionRowLayout(), expected))
            << step.what << ": " << describe(*cell->captionRowLayout()) << " rather than "
            << describe(expected);
    }
    platform::TextMetrics::setShared(nullptr);
}

class TabletCaptionRowLayoutTest : public CaptionRowLayoutTest {
protected:
    TabletCaptionRowLayoutTest()
        : CaptionRowLayoutTest(testing_support::TestEnvironment::Options{platform::DeviceProfile::tablet()}) {
    }
};

// A tablet's caption keeps the chosen size: where it would shrink at all, its row grows.
TEST_F(TabletCaptionRowLayoutTest, ACaptionKeepsTheChosenSizeAndItsRowGrows) {
    // A row 768 points wide: the caption's share is 295.2 points, the value's 442.8.
    expectLayouts(
        768, {
                 {"a caption of one line", 27, "Account number", "", 442.8, false, 44},
                 {"a caption of two lines", 27, "Settlement identifier or description", "", 442.8, false, 72},
             });
}

} // namespace
} // namespace caption_row_layout_test
