/*
 * Tests that the bank table cells restyle their captions and fields on awakeFromNib from the
 * language and font size held by the shared BKUtility, and that the picker and account cells also
 * set their geometry. Prototype factories build cells whose texts start in a font and alignment no
 * setting produces, so any change the test sees came from the cell. Most cells are loaded through
 * a one-row TableView, the way a prototype is instantiated; account rows are also built directly
 * and woken by hand. Each test writes the language and size first and loads afterwards, since the
 * cell reads them while loading. A tablet fixture reruns some checks under a tablet device
 * profile.
 */
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/PickerView.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewDataSource.h"
#include "platform/view/TextField.h"
#include "testing/TestEnvironment.h"
#include "ui/BKAccountManagementCell.h"
#include "ui/BKCheckMark.h"
#include "ui/BKPickerCell.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace table_cells_test {
namespace {

using platform::Font;
using platform::Rect;
using platform::TextAlignment;

// One row of one section, made from the prototype registered under "Cell". The table asks no
// height of anyone, so a prototype's own height shows as the row's.
class OneRowSource : public platform::TableViewDataSource {
public:
    // Every section reports one row; the tests only ever read row {0, 0}.
    int tableViewNumberOfRowsInSection(platform::TableView&, int) override { return 1; }
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView& table,
                                                                            platform::IndexPath) override {
        // The identifier must match the one load registers its factory under.
        return table.dequeueReusableCellWithIdentifier("Cell");
    }
};

// A caption or field as a prototype leaves it: centred, at a size no setting gives.
template <class T> std::shared_ptr<T> prototypeText(Rect frame) {
    auto view = platform::View::make<T>(frame);
    // The name "Prototype" and size 9 match no language case, so a test finding the language font
    // knows the cell set it.
    view->setFont(Font::fontWithNameSize("Prototype", 9));
    // Centre alignment is what lets the transfer and account tests tell that alignment was left
    // alone.
    view->setTextAlignment(TextAlignment::Center);
    return view;
}

class TableCellsTest : public ::testing::Test {
protected:
    // Options default to empty; the tablet fixture passes a tablet device profile here.
    explicit TableCellsTest(testing_support::TestEnvironment::Options options = {})
        : env(std::move(options)) {}

    // Makes the cell as the table does for a prototype: the factory, then awakeFromNib.
    template <class Cell> std::shared_ptr<Cell> load(std::function<std::shared_ptr<Cell>()> prototype) {
        // A fresh table on every call replaces the last one, so looping tests load each language
        // into a new table and `table` then holds the latest, whose row height the picker test
        // reads.
        table = platform::View::make<platform::TableView>(Rect(0, 0, 320, 480));
        table->setDataSource(source);
        // The lambda keeps its own copy of the std::function, so the factory stays callable after
        // load returns.
        table->registerCellFactory("Cell", [prototype] { return prototype(); });
        table->reloadData();
        // dynamic_pointer_cast yields null if the row holds some other cell type; the tests'
        // ASSERT_TRUE stops there.
        return std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath({0, 0}));
    }

    // Both values live on the shared utility and so carry over between tests; every test that
    // depends on them sets them before building a cell.
    static void setLanguage(int language, int fontSize) {
        BKUtility::sharedUtility().setLanguage(language);
        BKUtility::sharedUtility().setFontSize(fontSize);
    }

    // Declared before `source` and `table`, so the environment is set up before any view is made.
    testing_support::TestEnvironment env;
    std::shared_ptr<OneRowSource> source = std::make_shared<OneRowSource>();
    std::shared_ptr<platform::TableView> table;
};

struct LanguageCase {
    int language;
    int fontSize;
    Font font;
    TextAlignment alignment;
};
// Language 0 is the Persian case (BHoma, right-aligned) and 1 the English one (Helvetica,
// left-aligned); each expected font's size equals the setting's size.
const LanguageCase kLanguages[] = {
    {0, 16, Font::fontWithNameSize("BHoma", 16), TextAlignment::Right},
    {1, 13, Font::fontWithNameSize("Helvetica", 13), TextAlignment::Left},
};

// The caption sits on the right, the field on the left with the icon over its left end; the second
// pair repeats the first 33 points lower (y 40 against 7).
std::shared_ptr<BKTextFieldCell> textFieldPrototype(bool withSecondPair) {
    auto cell = platform::View::make<BKTextFieldCell>();
    auto caption = prototypeText<platform::Label>(Rect(190, 7, 120, 30));
    auto field = prototypeText<platform::TextField>(Rect(10, 7, 170, 30));
    auto icon = platform::View::make<platform::ImageView>(Rect(10, 7, 30, 30));
    // Each view is added as a subview and then handed to its outlet setter, as a loaded prototype
    // would have both.
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::View>>{caption, field, icon})
        cell->contentView()->addSubview(view);
    cell->setCustomTextLabel(caption);
    cell->setTextValue(field);
    cell->setBankIconImageView(icon);
    if (withSecondPair) {
        auto caption2 = prototypeText<platform::Label>(Rect(190, 40, 120, 30));
        auto field2 = prototypeText<platform::TextField>(Rect(10, 40, 170, 30));
        cell->contentView()->addSubview(caption2);
        cell->contentView()->addSubview(field2);
        cell->setCustomTextLabel2(caption2);
        cell->setTextValue2(field2);
    }
    return cell;
}

TEST_F(TableCellsTest, TextFieldCellStylesBothPairsForTheLanguage) {
    for (const auto& c : kLanguages) {
        setLanguage(c.language, c.fontSize);
        // Loaded after the settings change in this iteration, so its styling reflects this case.
        const auto cell = load<BKTextFieldCell>([] { return textFieldPrototype(true); });
        ASSERT_TRUE(cell);
        for (const auto& caption : {cell->customTextLabel(), cell->customTextLabel2()}) {
            EXPECT_EQ(caption->font(), c.font) << c.language;
            EXPECT_EQ(caption->textAlignment(), c.alignment) << c.language;
            EXPECT_TRUE(caption->adjustsFontSizeToFitWidth());
        }
        for (const auto& field : {cell->textValue(), cell->textValue2()}) {
            EXPECT_EQ(field->font(), c.font) << c.language;
            EXPECT_EQ(field->textAlignment(), c.alignment) << c.language;
            // A text too wide for the field, once left, shrinks as far as the smallest size offered.
            EXPECT_TRUE(field->adjustsFontSizeToFitWidth()) << c.language;
            EXPECT_EQ(field->minimumFontSize(), 12) << c.language;
        }
        // The icon keeps the prototype's frame: the styling touches texts and not the icon.
        EXPECT_EQ(cell->bankIconImageView()->frame(), Rect(10, 7, 30, 30));
    }
}

TEST_F(TableCellsTest, TextFieldCellWithoutTheSecondPairLoadsTheFirst) {
    // Size 15 appears in no language case, so BHoma 15 below can only come from this setting.
    setLanguage(0, 15);
    const auto cell = load<BKTextFieldCell>([] { return textFieldPrototype(false); });
    ASSERT_TRUE(cell);
    // With the second pair absent its outlets stay null, and loading still styles the first pair.
    EXPECT_EQ(cell->textValue2(), nullptr);
    EXPECT_EQ(cell->customTextLabel2(), nullptr);
    EXPECT_EQ(cell->customTextLabel()->font(), Font::fontWithNameSize("BHoma", 15));
    EXPECT_EQ(cell->textValue()->textAlignment(), TextAlignment::Right);
}

std::shared_ptr<BKPickerCell> pickerPrototype() {
    auto cell = platform::View::make<BKPickerCell>();
    // The prototype is 44 high; after loading both the cell and its table row are expected at 88,
    // twice that.
    cell->setFrame(Rect(0, 0, 320, 44));
    auto caption = prototypeText<platform::Label>(Rect(10, 5, 300, 20));
    auto picker = platform::View::make<platform::PickerView>(Rect(0, 25, 320, 60));
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(picker);
    cell->setCustomTextLabel(caption);
    cell->setListPicker(picker);
    return cell;
}

TEST_F(TableCellsTest, PickerCellStylesItsCaptionAndDoublesItsRow) {
    for (const auto& c : kLanguages) {
        setLanguage(c.language, c.fontSize);
        const auto cell = load<BKPickerCell>(pickerPrototype);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->customTextLabel()->font(), c.font) << c.language;
        EXPECT_EQ(cell->customTextLabel()->textAlignment(), c.alignment) << c.language;
        EXPECT_TRUE(cell->customTextLabel()->adjustsFontSizeToFitWidth());
        EXPECT_EQ(cell->frame(), Rect(0, 0, 320, 88));
        // The row height equals the cell's own, because the source supplies no height.
        EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 88);
    }
}

// Transfer labels get the language font but keep the prototype's centring and do not shrink to
// fit.
TEST_F(TableCellsTest, TransferCellSetsFontsOnlyAndKeepsThePrototypesAlignment) {
    for (const auto& c : kLanguages) {
        setLanguage(c.language, c.fontSize);
        const auto cell = load<BKTransferCell>([] {
            auto made = platform::View::make<BKTransferCell>();
            auto title = prototypeText<platform::Label>(Rect(10, 5, 140, 30));
            auto value = prototypeText<platform::Label>(Rect(160, 5, 150, 30));
            made->contentView()->addSubview(title);
            made->contentView()->addSubview(value);
            made->setTitleLabel(title);
            made->setValueLabel(value);
            return made;
        });
        ASSERT_TRUE(cell);
        for (const auto& label : {cell->titleLabel(), cell->valueLabel()}) {
            EXPECT_EQ(label->font(), c.font) << c.language;
            EXPECT_EQ(label->textAlignment(), TextAlignment::Center) << c.language;
            EXPECT_FALSE(label->adjustsFontSizeToFitWidth());
        }
    }
}

std::shared_ptr<BKAccountManagementCell> accountPrototype() {
    auto cell = platform::View::make<BKAccountManagementCell>();
    // Phone geometry 320 by 59: values at x 210, their titles at x 110, lines at y 5 and 30.
    cell->setFrame(Rect(0, 0, 320, 59));
    auto name = prototypeText<platform::Label>(Rect(210, 5, 100, 20));
    auto number = prototypeText<platform::Label>(Rect(210, 30, 100, 20));
    auto nameTitle = prototypeText<platform::Label>(Rect(110, 5, 90, 20));
    auto numberTitle = prototypeText<platform::Label>(Rect(110, 30, 90, 20));
    for (const auto& label : {name, number, nameTitle, numberTitle})
        cell->contentView()->addSubview(label);
    cell->setAccountNameLable(name);
    cell->setAccountNumberLable(number);
    cell->setAccountNameTitle(nameTitle);
    cell->setAccountNumberTitle(numberTitle);
    return cell;
}

// An account row as the prototype lays it out for a table `width` wide at a font size, with the mark: the
// caption column as wide as the wider caption ("Account number", 14 characters in English, 10 in Persian,
// half the point size each by the default metric) unless the row must share its room with the value (a
// whole account number, 13 digits), the two lines between the row's insets, and every text at the size
// its column holds.
struct AccountRowCase {
    const char* name;
    int language;
    int fontSize;
    double width;
    double captionX, captionWidth, valueX, valueWidth, markX, rowHeight, textSize;
};

void expectAccountRowLayout(const AccountRowCase& c) {
    BKUtility::sharedUtility().setLanguage(c.language);
    BKUtility::sharedUtility().setFontSize(c.fontSize);
    // Here the cell is built for the given width with a trailing mark and woken directly, outside
    // any table.
    const auto cell =
        BKAccountManagementCell::makePrototype(c.width, BKAccountManagementCell::Mark::Trailing);
    cell->awakeFromNib();
    EXPECT_EQ(BKAccountManagementCell::rowHeight(), c.rowHeight) << c.name;
    EXPECT_EQ(cell->frame(), Rect(0, 0, c.width, c.rowHeight)) << c.name;
    // Two lines share the row less 3-point insets top and bottom; for 59 each is (59 - 6) / 2 =
    // 26.5 high, the second starting at y 29.5.
    const double line = (c.rowHeight - 6) / 2;
    const struct {
        std::shared_ptr<platform::Label> label;
        double x, y, width;
    } expected[] = {{cell->accountNameTitle(), c.captionX, 3, c.captionWidth},
                    {cell->accountNumberTitle(), c.captionX, 3 + line, c.captionWidth},
                    {cell->accountNameLable(), c.valueX, 3, c.valueWidth},
                    {cell->accountNumberLable(), c.valueX, 3 + line, c.valueWidth}};
    for (const auto& e : expected) {
        ASSERT_TRUE(e.label) << c.name;
        // x and width are compared with a tolerance because proportional values such as 260 * 140
        // / 270 = 134.81 are not whole.
        EXPECT_NEAR(e.label->frame().origin.x, e.x, 0.01) << c.name << " " << e.label->text();
        EXPECT_NEAR(e.label->frame().width(), e.width, 0.01) << c.name << " " << e.label->text();
        EXPECT_EQ(e.label->frame().origin.y, e.y) << c.name;
        EXPECT_EQ(e.label->frame().height(), line) << c.name;
        EXPECT_NEAR(e.label->font().pointSize, c.textSize, 0.01) << c.name << " " << e.label->text();
    }
    ASSERT_TRUE(cell->checkMark()) << c.name;
    // The mark is 40 wide and as high as the row, at the column given per case.
    EXPECT_EQ(cell->checkMark()->frame(), Rect(c.markX, 0, 40, c.rowHeight)) << c.name;
}

TEST_F(TableCellsTest, AccountRowsTakeTheirCaptionsWidthAndShareATooNarrowRowInProportion) {
    // English at 20: caption 14 × 10 = 140 and value 13 × 10 = 130 need 270, but 320 less two
    // 10-point margins and the 40-point mark leaves 260; scaling by 260/270 gives widths 134.81
    // and 125.19 and text 19.26. Persian at 12: caption 10 × 6 = 60 fits, value takes 260 - 60 =
    // 200 from x 40, caption at 320 - 10 - 60 = 250.
    const AccountRowCase cases[] = {
        // 140 + 130 points do not fit the 260 between the margins and the mark: both columns and their
        // texts narrow alike.
        {"English at 20", 1, 20, 320, 10, 260 * 140.0 / 270, 20 + 260 * 140.0 / 270, 260 * 130.0 / 270, 280,
         59, 20 * 260.0 / 270},
        // Mirrored: the caption on the right, its value to its left, the mark at the left end.
        {"Persian at 12", 0, 12, 320, 250, 60, 40, 200, 0, 59, 12},
    };
    for (const auto& c : cases)
        expectAccountRowLayout(c);
}

TEST_F(TableCellsTest, AccountManagementCellKeepsThePhoneGeometryAndSetsFontsOnly) {
    for (const auto& c : kLanguages) {
        setLanguage(c.language, c.fontSize);
        // Built without the makePrototype route; here awakeFromNib is expected to change fonts
        // only and leave every frame as the prototype set it.
        const auto cell = accountPrototype();
        cell->awakeFromNib();
        EXPECT_EQ(cell->bounds(), Rect(0, 0, 320, 59));
        EXPECT_EQ(cell->accountNameLable()->frame(), Rect(210, 5, 100, 20));
        EXPECT_EQ(cell->accountNumberTitle()->frame(), Rect(110, 30, 90, 20));
        for (const auto& label : {cell->accountNameLable(), cell->accountNumberLable(),
                                  cell->accountNameTitle(), cell->accountNumberTitle()}) {
            EXPECT_EQ(label->font(), c.font) << c.language;
            EXPECT_EQ(label->textAlignment(), TextAlignment::Center) << c.language;
        }
    }
}

class TabletTableCellsTest : public TableCellsTest {
protected:
    // Same fixture under the tablet device profile, so load and the layout cases see the tablet
    // environment.
    TabletTableCellsTest()
        : TableCellsTest(testing_support::TestEnvironment::Options{platform::DeviceProfile::tablet()}) {}
};

// The tablet's table is wider and its rows higher; the captions keep their own width and the value takes
// the rest.
TEST_F(TabletTableCellsTest, AccountRowsLayOutForTheTabletsWidthAndFont) {
    // At 27 a character is 13.5 wide: caption 14 × 13.5 = 189, value 13 × 13.5 = 175.5, which fits
    // in 768 - 60 = 708, so the value takes 708 - 189 = 519 from x 10 + 189 + 10 = 209, the mark
    // sits at 728, and the text keeps size 27.
    expectAccountRowLayout({"English at 27", 1, 27, 768, 10, 189, 209, 519, 728, 80, 27});
}

TEST_F(TabletTableCellsTest, AccountManagementCellKeepsItsPrototypesGeometryAndSetsFontsOnly) {
    setLanguage(1, 14);
    const auto cell = accountPrototype();
    cell->awakeFromNib();

    // Even on the tablet a prototype-built cell keeps its 320 by 59 phone frames.
    EXPECT_EQ(cell->bounds(), Rect(0, 0, 320, 59));
    EXPECT_EQ(cell->accountNameLable()->frame(), Rect(210, 5, 100, 20));
    EXPECT_EQ(cell->accountNumberTitle()->frame(), Rect(110, 30, 90, 20));
    EXPECT_EQ(cell->accountNameTitle()->font(), Font::fontWithNameSize("Helvetica", 14));
}

TEST_F(TabletTableCellsTest, AccountManagementCellMadeInCodeHasNoLabelsToStyle) {
    // Made in code with a style and identifier, the cell has no label outlets; awakeFromNib must
    // then leave them null and the bounds unchanged.
    const auto cell = platform::View::make<BKAccountManagementCell>(platform::TableViewCellStyle::Default,
                                                                    "accountManagementCell");
    const auto before = cell->bounds();
    cell->awakeFromNib();
    EXPECT_EQ(cell->accountNameLable(), nullptr);
    EXPECT_EQ(cell->bounds(), before);
}

TEST_F(TabletTableCellsTest, PickerCellDoublesItsRowOnATabletToo) {
    const auto cell = load<BKPickerCell>(pickerPrototype);
    ASSERT_TRUE(cell);
    // The picker row doubles to 88 under the tablet profile as well, the same as on the phone.
    EXPECT_EQ(cell->frame().height(), 88);
}

} // namespace
} // namespace table_cells_test
