// The look the receipts share: the "receiptDataCell" row, its kind caption and logo, the value fitted to
// its band, and the header.
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/TextStyle.h"
#include "testing/TestEnvironment.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

namespace receipt_look_test {
namespace {

using platform::Rect;

bool isRgb255(const platform::ColorRef& color, int red, int green, int blue) {
    return color && color->hasSameComponents(*platform::Color::rgb255(red, green, blue));
}

testing_support::TestEnvironment::Options onDevice(platform::DeviceProfile device) {
    testing_support::TestEnvironment::Options options;
    options.device = std::move(device);
    return options;
}

struct LayoutCase {
    const char* name;
    int language;
    bool tablet;
    double rowHeight;
    Rect caption;
    Rect value;
    Rect logo;
};

class ReceiptLookTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    ReceiptLookTest()
        : env(onDevice(GetParam().tablet ? platform::DeviceProfile::tablet()
                                         : platform::DeviceProfile::phone())) {
        BKUtility::sharedUtility().setLanguage(GetParam().language);
    }
    testing_support::TestEnvironment env;
};

// The caption on the reading side, the value on its band beside it (twice as high on a tablet, but
// never past a lower row's insets) and the logo at the band's end away from where the value's text begins.
TEST_P(ReceiptLookTest, TheRowPutsTheCaptionOnTheReadingSideAndTheLogoAtTheBandsFarEnd) {
    const double rowHeight = GetParam().rowHeight;
    const auto cell = BKMakeReceiptCell(320, rowHeight, BKReceiptCellParts::WithKindAndLogo);
    EXPECT_EQ(cell->reuseIdentifier(), "receiptDataCell");
    const auto caption = cell->customTextLabel();
    const auto value = cell->textValue();
    const auto kind = cell->customTextLabel2();
    const auto logo = cell->bankIconImageView();
    ASSERT_TRUE(caption && value && kind && logo);
    EXPECT_EQ(caption->frame(), GetParam().caption);
    EXPECT_EQ(value->frame(), GetParam().value);
    EXPECT_EQ(logo->frame(), GetParam().logo);
    EXPECT_TRUE(isRgb255(value->backgroundColor(), 232, 243, 255));
    EXPECT_FALSE(value->isUserInteractionEnabled());
    EXPECT_TRUE(kind->isHidden());

    const std::string name = "Card";
    const auto image = platform::Image::named("604555.png");
    BKShowReceiptKind(*cell, &name, image);
    const Rect column = GetParam().caption;
    const double half = column.height() / 2;
    EXPECT_EQ(caption->frame(), Rect(column.origin.x, column.origin.y, column.width(), half));
    EXPECT_EQ(kind->frame(), Rect(column.origin.x, column.origin.y + half, column.width(), half));
    EXPECT_FALSE(kind->isHidden());
    EXPECT_EQ(kind->text(), "Card");
    EXPECT_TRUE(isRgb255(kind->textColor(), 68, 68, 68)); // her text colour
    EXPECT_EQ(logo->image(), image);
    // The value's text keeps off the logo's end of the band.
    const auto roomBesideLogo = [&] {
        return GetParam().language == 1 ? value->rightView() : value->leftView();
    };
    EXPECT_TRUE(roomBesideLogo());

    // A reused cell for a row without a kind name, none or an empty one, gets its full-height caption
    // back (a caption need not shrink to half a row) and keeps the logo it is given, clear of the value.
    const std::string noName;
    for (const std::string* none : {static_cast<const std::string*>(nullptr), &noName}) {
        BKShowReceiptKind(*cell, none, image);
        EXPECT_EQ(caption->frame(), column);
        EXPECT_TRUE(kind->isHidden());
        EXPECT_EQ(logo->image(), image);
        EXPECT_TRUE(roomBesideLogo());
    }
    BKShowReceiptKind(*cell, nullptr, nullptr);
    EXPECT_FALSE(logo->image());
    EXPECT_FALSE(roomBesideLogo());

    const auto plain = BKMakeReceiptCell(320, rowHeight, BKReceiptCellParts::CaptionAndValue);
    EXPECT_FALSE(plain->customTextLabel2());
    EXPECT_FALSE(plain->bankIconImageView());
    BKShowReceiptKind(*plain, &name, image); // nothing to show it in
    EXPECT_EQ(plain->customTextLabel()->frame(), column);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReceiptLookTest,
    ::testing::Values(LayoutCase{"EnglishPhone", 1, false, 44, Rect(10, 3, 95.15625, 38),
                                 Rect(115.15625, 7, 194.84375, 30), Rect(283, 10, 24, 24)},
                      LayoutCase{"PersianPhone", 0, false, 44, Rect(214.84375, 3, 95.15625, 38),
                                 Rect(10, 7, 194.84375, 30), Rect(13, 10, 24, 24)},
                      LayoutCase{"EnglishTablet", 1, true, 80, Rect(10, 3, 95.15625, 74),
                                 Rect(115.15625, 10, 194.84375, 60), Rect(253, 13, 54, 54)},
                      LayoutCase{"EnglishTabletInAPhonesRow", 1, true, 44, Rect(10, 3, 95.15625, 38),
                                 Rect(115.15625, 3, 194.84375, 38), Rect(275, 6, 32, 32)}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct FontCase {
    bool tablet;
    std::int64_t fontSize;
    double leastSize;
};

// The value takes the settings' size on every device and shrinks to its band's width down to the smallest
// size offered there.
TEST(ReceiptValueFontTest, TheValueTakesTheChosenSizeAndShrinksToTheSmallestOffered) {
    const FontCase cases[] = {{false, 20, 12}, {false, 12, 12}, {true, 27, 14}, {true, 14, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontSize) + (c.tablet ? " tablet" : " phone"));
        testing_support::TestEnvironment env(
            onDevice(c.tablet ? platform::DeviceProfile::tablet() : platform::DeviceProfile::phone()));
        BKUtility::sharedUtility().setFontSize(c.fontSize);
        const auto cell = BKMakeReceiptCell(320, 44, BKReceiptCellParts::CaptionAndValue);
        BKFitReceiptValue(*cell);
        const auto value = cell->textValue();
        EXPECT_EQ(value->font().pointSize, c.fontSize);
        EXPECT_TRUE(value->adjustsFontSizeToFitWidth());
        EXPECT_EQ(value->minimumFontSize(), c.leastSize);
    }
}

// A value that fits its band on one line at the smallest size offered stays on one line in a row of the
// usual height; a longer one wraps at that size, and its row and band grow to hold every line.
TEST(ReceiptValueFontTest, AValueTooLongForOneLineWrapsInARowGrownForIt) {
    testing_support::TestEnvironment env;
    BKUtility::sharedUtility().setLanguage(1);
    BKUtility::sharedUtility().setFontSize(20);
    const std::string amount = "987,654,321,098,765";
    const std::string name = "Seyed Mohammad Hossein Tabatabaei Nejad Esfahani Rezaei Karimi Mousavi";
    EXPECT_EQ(BKReceiptValueRowHeight(320, 44, amount, false), 44);
    const double grown = BKReceiptValueRowHeight(320, 44, name, false);
    EXPECT_GT(grown, 44);

    const auto cell = BKMakeReceiptCell(320, 44, BKReceiptCellParts::CaptionAndValue);
    const auto value = cell->textValue();
    value->setText(amount);
    BKFitReceiptValue(*cell);
    EXPECT_EQ(value->textStyle().numberOfLines, 1);

    value->setText(name);
    cell->setFrame(Rect(0, 0, 320, grown));
    cell->layoutIfNeeded();
    BKFitReceiptValue(*cell);
    const auto style = value->textStyle();
    EXPECT_EQ(style.numberOfLines, 0);
    EXPECT_EQ(style.font.pointSize, 12);
    const double lines =
        platform::TextMetrics::shared().measure(name, style.font, value->bounds().width(), 0).height;
    EXPECT_GE(value->bounds().height(), lines);
    EXPECT_LE(value->frame().maxY(), grown - 3);
    EXPECT_GE(value->frame().minY(), 3);
}

TEST(ReceiptHeaderTest, ACentredTwoLineLabelInHerTextColourOnAClearGround) {
    testing_support::TestEnvironment env;
    BKUtility::sharedUtility().setLanguage(0);
    const auto header = BKMakeReceiptHeader(Rect(0, 0, 320, 80), Rect(0, 10, 320, 80), "رسید", 15);
    EXPECT_EQ(header->frame(), Rect(0, 0, 320, 80));
    ASSERT_EQ(header->subviews().size(), 1u);
    const auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame(), Rect(0, 10, 320, 80));
    EXPECT_EQ(label->text(), "رسید");
    EXPECT_EQ(label->numberOfLines(), 2);
    EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Center);
    EXPECT_TRUE(isRgb255(label->textColor(), 68, 68, 68)); // her text colour
    EXPECT_EQ(label->font().name, "BHoma");
    EXPECT_EQ(label->font().pointSize, 15);

    const auto tall = BKMakeReceiptHeader(Rect(0, 0, 320, 120), Rect(0, 10, 320, 120), "رسید", 15, 6);
    ASSERT_EQ(tall->subviews().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Label>(tall->subviews()[0])->numberOfLines(), 6);
}

} // namespace
} // namespace receipt_look_test
