// The IBAN row on the narrowest phone, drawn with the real fonts: at every font size the settings
// offer, in both languages, the whole IBAN as printed and the caption (on up to two lines) are drawn
// untruncated, the IBAN no smaller than the smallest size offered, and neither overlaps the other.
#include "app/BKApplicationAssembly.h"
#include "core/BKUtility.h"
#include "platform/render/DisplayList.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/TextLayout.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "testing/TestEnvironment.h"
#include "ui/BKCaptionRowLayout.h"
#include "ui/BKForm.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace iban_field_row_fit_test {
namespace {

constexpr double kPhoneWidth = 320;
// The widest value the row shows: "IR" and 24 digits in seven groups, as printed, 4 the widest digit.
const std::string kGroupedIBAN = "IR44 4444 4444 4444 4444 4444 44";
// The IBAN row as a form declares it.
constexpr BKFormRow kIBANRow = {.section = 0,
                                .row = 0,
                                .captionKey = "APPLICATION_UI_DESTINATIONSHEBA",
                                .tag = 0,
                                .numeric = true,
                                .maximumLength = BKIBAN::kDigitCount,
                                .digitGroupSeparator = ' ',
                                .number = BKFormNumber::IBAN};

struct Row {
    int language;
    std::int64_t fontSize;
    const char* caption; // the longest IBAN caption of the language
};

std::string describe(const Row& row) {
    return (row.language == 1 ? std::string("en ") : std::string("fa ")) + std::to_string(row.fontSize);
}

class IBANFieldRowFitTest : public ::testing::Test {
protected:
    IBANFieldRowFitTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
    }
    ~IBANFieldRowFitTest() override { platform::TextMetrics::setShared(nullptr); }

    // `command` draws its text whole (no ellipsis, within its lines) at `smallestSize` points or more.
    static void expectDrawnWhole(const platform::display::DrawText& command, double smallestSize,
                                 const std::string& context) {
        const platform::TextLayout drawn(command.text, command.rect.size, command.style);
        EXPECT_GE(drawn.fontSize(), smallestSize - 0.01) << context << ": " << command.text;
        ASSERT_FALSE(drawn.lines().empty()) << context << ": " << command.text;
        ASSERT_LE(drawn.lines().size(), static_cast<std::size_t>(std::max(1, command.style.numberOfLines)))
            << context << ": " << command.text;
        EXPECT_FALSE(pango_layout_is_ellipsized(drawn.lines()[0].line->layout))
            << context << ": " << command.text << " is cut";
    }

    testing_support::TestEnvironment env;
};

TEST_F(IBANFieldRowFitTest, TheWholeGroupedIBANShowsAtEveryFontSizeInBothLanguages) {
    const Row rows[] = {
        {0, 12, "شبای تسهیلات"},     {0, 14, "شبای تسهیلات"},     {0, 17, "شبای تسهیلات"},
        {0, 20, "شبای تسهیلات"},     {1, 12, "Destination IBAN"}, {1, 14, "Destination IBAN"},
        {1, 17, "Destination IBAN"}, {1, 20, "Destination IBAN"},
    };
    for (const Row& row : rows) {
        const std::string context = describe(row);
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(row.language);
        utility.setFontSize(row.fontSize);
        // Made and filled as the forms make it: registered on a phone-wide table whose rows are as high as
        // a caption of one line needs, dequeued (and so woken) by it, framed to the height the form gives
        // the row.
        auto table = platform::View::make<platform::TableView>(platform::Rect(0, 0, kPhoneWidth, 480));
        table->setRowHeight(BKCaptionRowLeastHeight());
        const BKForm form(std::span<const BKFormRow>(&kIBANRow, 1), BKForm::kNoSendRow, "transferCell");
        form.registerCells(*table);
        auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(form.fieldCell(*table, {0, 0}, nullptr));
        ASSERT_TRUE(cell) << context;
        cell->setFrame(platform::Rect(0, 0, kPhoneWidth, form.fieldRowHeight(*table, kIBANRow)));
        // The cell lays the row out as the form measured its height: for the same rows.
        ASSERT_TRUE(cell->captionRowLayout()) << context;
        EXPECT_EQ(cell->captionRowLayout()->height, cell->frame().height()) << context;
        auto caption = cell->customTextLabel();
        auto field = cell->textValue();
        ASSERT_TRUE(caption && field) << context;
        caption->setText(row.caption);
        field->setText(kGroupedIBAN);
        cell->layoutIfNeeded();

        const auto drawing = platform::renderViewTree(*cell);
        int found = 0;
        for (const auto* text : drawing.all<platform::display::DrawText>()) {
            if (text->text == kGroupedIBAN) {
                expectDrawnWhole(*text, static_cast<double>(BKOfferedFontSizes().front()), context);
            } else if (text->text == row.caption) {
                expectDrawnWhole(*text, static_cast<double>(row.fontSize) / 2, context);
            } else {
                continue;
            }
            ++found;
        }
        EXPECT_EQ(found, 2) << context;

        // The caption keeps to the reading side, the IBAN beside it.
        const auto digits = field->frame();
        const auto label = caption->frame();
        if (row.language == 1)
            EXPECT_LE(label.maxX(), digits.minX()) << context;
        else
            EXPECT_LE(digits.maxX(), label.minX()) << context;
        for (const auto& frame : {digits, label}) {
            EXPECT_GE(frame.minX(), 0) << context;
            EXPECT_LE(frame.maxX(), kPhoneWidth) << context;
        }
    }
}

} // namespace
} // namespace iban_field_row_fit_test
