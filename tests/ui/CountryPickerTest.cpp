/*
 * Tests VXCountryPicker, a single-wheel picker whose rows read "<calling code>+ <country name>",
 * and BKTextFieldNCountry, a form cell that hosts one. The country tables are class-wide and are
 * built the first time they are read, from the language setting and the device locale. For that
 * reason the fixture resets them before and after every case, and cases change the language or
 * locale before anything reads them. A selection made by turning the wheel through the driver
 * reports name and bare calling code to the delegate, while the programmatic setters move the
 * wheel silently.
 */
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/TestEnvironment.h"
#include "ui/BKTextFieldNCountry.h"
#include "ui/VXCountryPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace country_picker_test {
namespace {

using platform::Rect;

// Writes down every selection the picker reports, as "name|code".
class RecordingCountryDelegate : public VXCountryPickerDelegate {
public:
    // Name and calling code are joined with '|' so a whole report compares as one string; a
    // country without a calling code ends in a bare '|'.
    void countryPickerDidSelectCountryWithNameCode(VXCountryPicker&, const std::string& name,
                                                   const std::string& code) override {
        reports.push_back(name + "|" + code);
    }
    std::vector<std::string> reports;
};

// Returns −1 when the entry is absent, so ASSERT_GE can flag it with a message.
int rowOf(const std::vector<std::string>& list, const std::string& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// A missing code yields a marker text rather than an exception, so a failing EXPECT_EQ shows which
// code was absent.
std::string nameOf(const std::string& code) {
    const auto& names = VXCountryPicker::countryNamesByCode();
    const auto found = names.find(code);
    return found == names.end() ? std::string("<missing " + code + ">") : found->second;
}

// Each case starts as a new run would: the country tables are built again from the settings the
// case sets, English on a US-English device unless it says otherwise.
class CountryPickerTest : public ::testing::Test {
protected:
    explicit CountryPickerTest(testing_support::TestEnvironment::Options options = {})
        : env(std::move(options)) {
        // The reset comes first so the tables are rebuilt from this case's environment and
        // language, not from a previous case's.
        VXCountryPicker::resetCountryTablesForTesting();
        // Language 1 is English here; language 0 is used below for Persian.
        BKUtility::sharedUtility().setLanguage(1);
    }
    // Resetting again keeps names built under this case's settings from leaking into the next
    // case.
    ~CountryPickerTest() override { VXCountryPicker::resetCountryTablesForTesting(); }

    // Only the profile changes; tables already built keep their names until they are reset.
    static void setDeviceLocale(const std::string& identifier) {
        auto profile = platform::DeviceProfile::current();
        profile.localeIdentifier = identifier;
        platform::DeviceProfile::setCurrent(profile);
    }

    std::shared_ptr<VXCountryPicker> makePicker() {
        auto picker = platform::View::make<VXCountryPicker>();
        // Every picker points at the fixture's delegate, so dropping the fixture's pointer later
        // affects all of them.
        picker->setDelegate(delegate);
        return picker;
    }

    // The label and flag of the row view the picker shows for a code's row.
    struct RowParts {
        std::shared_ptr<platform::View> container;
        std::shared_ptr<platform::Label> label;
        std::shared_ptr<platform::ImageView> flag;
    };
    // The row index comes from `countryCodes()`. Inside the row view, tag 1 is the label and tag 2
    // the flag, and either comes back empty if the cast fails.
    static RowParts rowFor(VXCountryPicker& picker, const std::string& code) {
        const int row = rowOf(VXCountryPicker::countryCodes(), code);
        RowParts parts;
        parts.container = picker.viewForRowForComponent(row, 0);
        if (parts.container) {
            parts.label = std::dynamic_pointer_cast<platform::Label>(parts.container->viewWithTag(1));
            parts.flag = std::dynamic_pointer_cast<platform::ImageView>(parts.container->viewWithTag(2));
        }
        return parts;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<RecordingCountryDelegate> delegate = std::make_shared<RecordingCountryDelegate>();
};

// Runs the same fixture on a tablet profile, whose wider screen changes the row label width.
class TabletCountryPickerTest : public CountryPickerTest {
protected:
    TabletCountryPickerTest()
        : CountryPickerTest(testing_support::TestEnvironment::Options{platform::DeviceProfile::tablet()}) {}
};

// Names and codes are parallel lists, and the code "IL" appears in neither them nor the lookup
// tables.
TEST_F(CountryPickerTest, WheelRunsInCharacterOrderOfTheWholeDisplayTextWithoutIsrael) {
    const auto& names = VXCountryPicker::countryNames();
    const auto& codes = VXCountryPicker::countryCodes();
    ASSERT_EQ(names.size(), codes.size());
    EXPECT_EQ(rowOf(codes, "IL"), -1);
    EXPECT_EQ(VXCountryPicker::countryNamesByCode().count("IL"), 0u);
    EXPECT_EQ(VXCountryPicker::countryCallingCodeeByCode().count("IL"), 0u);
    for (std::size_t row = 0; row < names.size(); ++row)
        EXPECT_EQ(nameOf(codes[row]), names[row]) << row;

    // The first row carries calling code 1.
    EXPECT_EQ(names.front().substr(0, 3), "1+ ");
    // Each pair: the first row comes before the second.
    const std::vector<std::pair<std::string, std::string>> before = {
        {"1+ Canada", "1+ United States"}, // same calling code: by name
        {"1+ United States", "20+ Egypt"},
        {"20+ Egypt", "211+ South Sudan"},
        {"211+ South Sudan", "212+ Morocco"},
        {"359+ Bulgaria", "36+ Hungary"},
        {"7+ Russia", "77+ Kazakhstan"},
        {"998+ Uzbekistan", "XKKosovo"}, // without a row: the code in place of the calling code
    };
    // Ordering is by characters of the whole display text, not numerically. "359+" comes before
    // "36+" because '5' < '6'. "7+" comes before "77+" because '+' < '7'. "998+" comes before "XK"
    // because '9' < 'X'.
    for (const auto& [first, second] : before) {
        const int a = rowOf(names, first), b = rowOf(names, second);
        ASSERT_GE(a, 0) << first;
        ASSERT_GE(b, 0) << second;
        EXPECT_LT(a, b) << first << " / " << second;
    }
}

// Each case checks the display name, then picks its row. The delegate must receive the same name
// with only the digits of the calling code, or an empty code.
TEST_F(CountryPickerTest, TurningTheWheelReportsTheDisplayNameAndTheBareCallingCode) {
    struct Case {
        std::string code;
        std::string name;
        std::string callingCode;
    };
    const std::vector<Case> cases = {
        {"IR", "98+ Iran", "98"},
        {"US", "1+ United States", "1"},
        {"RU", "7+ Russia", "7"},
        {"CY", "537+ Cyprus", "537"},   // the product's own code, not the international one
        {"KZ", "77+ Kazakhstan", "77"}, // likewise
        {"LI", "LILiechtenstein", ""},  // its row is keyed by the country's name, so it has none
        {"XK", "XKKosovo", ""},         // the platform lists it, the calling-code table does not
        {"PS", "970+ " + BKLocalizedString("APPLICATION_UI_PS"), "970"},
    };
    auto picker = makePicker();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        const int row = rowOf(VXCountryPicker::countryCodes(), c.code);
        ASSERT_GE(row, 0) << c.code;
        EXPECT_EQ(nameOf(c.code), c.name);
        // Every pick goes through the driver, so each row produces exactly one report, in case
        // order.
        driver.pickRow(picker, row, 0);
        EXPECT_EQ(picker->selectedCountryCode(), c.code);
        EXPECT_EQ(picker->selectedCountryName(), c.name);
        expected.push_back(c.name + "|" + c.callingCode);
    }
    EXPECT_EQ(delegate->reports, expected);

    // A delegate that is gone hears nothing, and the wheel still turns.
    delegate.reset();
    driver.pickRow(picker, 0, 0);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
}

// The setters move the wheel but never report. Codes, names and locales without a row on the wheel
// leave the selection unchanged.
TEST_F(CountryPickerTest, SelectingFromCodeNeverTellsTheDelegateAndIgnoresWhatIsNotOnTheWheel) {
    auto picker = makePicker();
    picker->setSelectedCountryCode("IR");
    EXPECT_EQ(picker->selectedCountryCode(), "IR");
    // The locale for a selected country is its code after an underscore, with no language part.
    ASSERT_EQ(picker->selectedLocale(), std::optional<std::string>("_IR"));

    const int iran = picker->selectedRowInComponent(0);
    // "IL" has no row; neither does "ZZ", nor the name without its prefix, nor a locale ending in
    // IL or without a region.
    picker->setSelectedCountryCodeAnimated("IL", true);
    picker->setSelectedCountryCode("ZZ");
    picker->setSelectedCountryName("Iran"); // a name without its calling code is not on the wheel
    picker->setSelectedLocale("he_IL");
    picker->setSelectedLocale("en"); // no country at all
    EXPECT_EQ(picker->selectedRowInComponent(0), iran);

    picker->setSelectedCountryNameAnimated("49+ Germany", true);
    EXPECT_EQ(picker->selectedCountryCode(), "DE");
    // Both "fr_FR" and "ja-JP" forms are read for their region part.
    picker->setSelectedLocale("fr_FR");
    EXPECT_EQ(picker->selectedCountryCode(), "FR");
    picker->setSelectedLocaleAnimated("ja-JP", false);
    EXPECT_EQ(picker->selectedCountryCode(), "JP");

    EXPECT_TRUE(delegate->reports.empty());
}

// An attempt to swap in another data source leaves the picker as its own data source and platform
// delegate, with one component and one row per code.
TEST_F(CountryPickerTest, StaysItsOwnDataSourceAndPlatformDelegate) {
    auto picker = makePicker();
    struct OtherSource : platform::PickerViewDataSource {
        int numberOfComponentsInPickerView(platform::PickerView&) override { return 3; }
    };
    const auto other = std::make_shared<OtherSource>();
    picker->setDataSource(other);

    EXPECT_EQ(picker->pickerDataSource().get(), static_cast<platform::PickerViewDataSource*>(picker.get()));
    EXPECT_EQ(picker->pickerDelegate().get(), static_cast<platform::PickerViewDelegate*>(picker.get()));
    EXPECT_EQ(picker->delegate(), delegate);
    EXPECT_EQ(picker->numberOfComponents(), 1);
    EXPECT_EQ(picker->numberOfRowsInComponent(0), static_cast<int>(VXCountryPicker::countryCodes().size()));
}

// With language 0 the names are Persian even though the device locale is German.
TEST_F(CountryPickerTest, PersianNamesComeFromPersianWhateverTheDeviceLocale) {
    BKUtility::sharedUtility().setLanguage(0);
    setDeviceLocale("de_DE");
    EXPECT_EQ(nameOf("IR"), "98+ ایران");
    EXPECT_EQ(nameOf("DE"), "49+ آلمان");
    EXPECT_EQ(nameOf("PS"), "970+ " + platform::Bundle::main().localizedString("APPLICATION_UI_PS", "fa"));
}

// In English the names follow the device locale; a locale that lacks a country's name falls back
// to US English for that country.
TEST_F(CountryPickerTest, EnglishNamesFollowTheDeviceLocaleAndFallBackToUSEnglish) {
    setDeviceLocale("de_DE");
    EXPECT_EQ(nameOf("DE"), "49+ Deutschland");
    EXPECT_EQ(nameOf("PS"), "970+ " + platform::Bundle::main().localizedString("APPLICATION_UI_PS", "en"));

    // The tables were already built for "de_DE", so they must be reset before the new locale can
    // take effect.
    VXCountryPicker::resetCountryTablesForTesting();
    setDeviceLocale("haw"); // names Germany, but not Iran
    EXPECT_EQ(nameOf("DE"), "49+ Kelemānia");
    EXPECT_EQ(nameOf("IR"), "98+ Iran");
}

// The first picker builds the tables in English. Switching to Persian afterwards does not rebuild
// them, so a later picker still shows the English name.
TEST_F(CountryPickerTest, NamesKeepTheLanguageOfTheirFirstUseForTheRestOfTheRun) {
    auto picker = makePicker();
    picker->setSelectedCountryCode("IR");
    BKUtility::sharedUtility().setLanguage(0);

    auto laterPicker = makePicker();
    laterPicker->setSelectedCountryCode("IR");
    EXPECT_EQ(laterPicker->selectedCountryName(), "98+ Iran");
    EXPECT_EQ(rowFor(*laterPicker, "IR").label->text(), "98+ Iran");
}

// The label sits at x = 50 and takes a third of the 320-point width (≈106.67). Because that width
// is fractional, x and width are compared within a tolerance.
TEST_F(CountryPickerTest, RowShowsTheFlagBesideTheDisplayNameAndReusesItsViews) {
    auto picker = makePicker();
    picker->setSelectedCountryCode("IR");
    const auto iran = rowFor(*picker, "IR");
    ASSERT_TRUE(iran.label);
    ASSERT_TRUE(iran.flag);
    EXPECT_EQ(iran.label->text(), "98+ Iran");
    // A third of the width: the frame holds it as a centre and a size, so compare to the eye.
    const Rect labelFrame = iran.label->frame();
    EXPECT_NEAR(labelFrame.origin.x, 50, 1e-9);
    EXPECT_NEAR(labelFrame.size.width, 320.0 / 3, 1e-9);
    EXPECT_EQ(labelFrame.origin.y, 5);
    EXPECT_EQ(labelFrame.size.height, 24);
    EXPECT_EQ(iran.label->font(), platform::Font::fontWithNameSize("Helvetica", 14));
    EXPECT_EQ(iran.label->numberOfLines(), 2);
    EXPECT_EQ(iran.label->textAlignment(), platform::TextAlignment::Left);
    ASSERT_TRUE(iran.label->backgroundColor());
    EXPECT_TRUE(iran.label->backgroundColor()->hasSameComponents(*platform::Color::white()));
    // The flag is a 32×24 image at (3, 3), scaled to fit and loaded as
    // "VXCountryPicker.bundle/<code>".
    EXPECT_EQ(iran.flag->frame(), Rect(3, 3, 32, 24));
    EXPECT_EQ(iran.flag->contentMode(), platform::ContentMode::ScaleAspectFit);
    ASSERT_TRUE(iran.flag->image());
    EXPECT_EQ(iran.flag->image()->name(), "VXCountryPicker.bundle/IR");

    // Far away, the rows come back in the views that left, with their own text and flag.
    std::set<const platform::View*> shownAroundIran;
    for (const auto& view : picker->subviews())
        shownAroundIran.insert(view.get());
    picker->setSelectedCountryCode("US");
    const auto us = rowFor(*picker, "US");
    ASSERT_TRUE(us.container);
    // US's row container must be one of those views, now carrying the US text and flag.
    EXPECT_TRUE(shownAroundIran.count(us.container.get()));
    EXPECT_EQ(us.label->text(), nameOf("US"));
    ASSERT_TRUE(us.flag->image());
    EXPECT_EQ(us.flag->image()->name(), "VXCountryPicker.bundle/US");
}

// In Persian the row font is BHoma at a fixed 14 whatever the settings size, and the label stays
// left-aligned.
TEST_F(CountryPickerTest, RowNameUsesThePersianFontAtAFixedSize) {
    BKUtility::sharedUtility().setLanguage(0);
    BKUtility::sharedUtility().setFontSize(20);
    auto picker = makePicker();
    picker->setSelectedCountryCode("IR");
    EXPECT_EQ(rowFor(*picker, "IR").label->font(), platform::Font::fontWithNameSize("BHoma", 14));
    EXPECT_EQ(rowFor(*picker, "IR").label->textAlignment(), platform::TextAlignment::Left);
}

// On the tablet the label is 256 wide, a third of the screen width, at the same x and height.
TEST_F(TabletCountryPickerTest, RowNameTakesAThirdOfTheScreenWidth) {
    auto picker = makePicker();
    picker->setSelectedCountryCode("IR");
    EXPECT_EQ(rowFor(*picker, "IR").label->frame(), Rect(50, 5, 256, 24));
}

// The form row with a caption, a field and the picker, made as its prototype makes it.
class TextFieldNCountryTest : public CountryPickerTest {
protected:
    // The factory builds the cell the way its prototype would: caption, field and picker are added
    // to the content view and then handed to the cell's setters. Dequeuing calls the factory.
    std::shared_ptr<BKTextFieldNCountry> loadCell() {
        table = platform::View::make<platform::TableView>(Rect(0, 0, 320, 480));
        table->registerCellFactory("countryCell", [this] {
            auto cell = platform::View::make<BKTextFieldNCountry>();
            auto caption = platform::View::make<platform::Label>(Rect(10, 5, 120, 30));
            auto field = platform::View::make<platform::TextField>(Rect(140, 5, 170, 30));
            auto picker = makePicker();
            cell->contentView()->addSubview(caption);
            cell->contentView()->addSubview(field);
            cell->contentView()->addSubview(picker);
            cell->setCustomTextLabel(caption);
            cell->setTextValue(field);
            cell->setCountryPicker(picker);
            return cell;
        });
        // The cast yields null if the factory's cell is not a BKTextFieldNCountry, which the test
        // then asserts against.
        return std::dynamic_pointer_cast<BKTextFieldNCountry>(
            table->dequeueReusableCellWithIdentifier("countryCell"));
    }
    std::shared_ptr<platform::TableView> table;
};

// Each language must style the caption and field at the settings size: BHoma right-aligned for 0,
// Helvetica left-aligned for 1. The caption also shrinks to fit, and the picker starts on IR
// without telling the delegate.
TEST_F(TextFieldNCountryTest, LoadingStylesForTheLanguageAndPreselectsIranSilently) {
    struct Case {
        int language;
        const char* font;
        platform::TextAlignment alignment;
    };
    for (const Case c : {Case{0, "BHoma", platform::TextAlignment::Right},
                         Case{1, "Helvetica", platform::TextAlignment::Left}}) {
        // The language and font size are set before loading, because the cell is styled when it is
        // built.
        BKUtility::sharedUtility().setLanguage(c.language);
        BKUtility::sharedUtility().setFontSize(17);
        const auto cell = loadCell();
        ASSERT_TRUE(cell);
        const auto font = platform::Font::fontWithNameSize(c.font, 17);
        EXPECT_EQ(cell->customTextLabel()->font(), font) << c.language;
        EXPECT_EQ(cell->textValue()->font(), font) << c.language;
        EXPECT_EQ(cell->customTextLabel()->textAlignment(), c.alignment) << c.language;
        EXPECT_EQ(cell->textValue()->textAlignment(), c.alignment) << c.language;
        EXPECT_TRUE(cell->customTextLabel()->adjustsFontSizeToFitWidth());
        EXPECT_EQ(cell->countryPicker()->selectedCountryCode(), "IR");
    }
    EXPECT_TRUE(delegate->reports.empty());
}

} // namespace
} // namespace country_picker_test
