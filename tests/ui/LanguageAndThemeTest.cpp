/*
 * Drives the language, theme and colour-selection settings screens through a test driver and
 * checks what their table rows show. BilingualStrings writes two small string tables into a
 * temporary folder and points the main bundle at it for its lifetime, so each row's text reveals
 * the language it was built in. Language tests run on LaunchedApp, which supplies the environment,
 * the shared utility and a counter of rows written. Theme tests instead build a Session for each
 * device profile. The cellAt and markedRows helpers lay a table out before reading its cells,
 * since cells are read only as they are on screen.
 */
#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/TemporaryFolder.h"
#include "tests/core/LaunchedApp.h"
#include "ui/BKChangeLanguageViewController.h"
#include "ui/BKChangeThemeViewController.h"
#include "ui/BKColorSelectionViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace language_and_theme_test {
namespace {

using platform::IndexPath;
using platform::TableViewCellAccessoryType;
using platform::TextAlignment;

// String tables of the test's own in both languages, so that a row shows which language it was
// dressed in; the bundle goes back to its earlier folder afterwards.
class BilingualStrings {
public:
    // The titles are kept as constants so tests can compare the screen title and the bar title
    // with each language's text.
    static constexpr const char* kPersianTitle = "تغییر زبان";
    static constexpr const char* kEnglishTitle = "Change language";

    // previous_ is read before the constructor body points the bundle elsewhere, so the destructor
    // can put the earlier folder back.
    BilingualStrings() : previous_(platform::Bundle::main().resourcePath()) {
        std::filesystem::create_directories(folder_.path() / "strings");
        write("fa", {{"APPLICATION_UI_PERSIAN", "فارسی"},
                     {"APPLICATION_UI_ENGLISH", "انگلیسی"},
                     {"CHANGELANGUAGE_TITLE", kPersianTitle}});
        write("en", {{"APPLICATION_UI_PERSIAN", "Persian"},
                     {"APPLICATION_UI_ENGLISH", "English"},
                     {"CHANGELANGUAGE_TITLE", kEnglishTitle}});
        platform::Bundle::setMainResourcesPath(folder_.path());
    }
    // The destructor body runs before folder_ is destroyed, so the bundle points back at its
    // earlier folder before the tables are deleted.
    ~BilingualStrings() { platform::Bundle::setMainResourcesPath(previous_); }
    // A copy would run the destructor's restore a second time.
    BilingualStrings(const BilingualStrings&) = delete;
    BilingualStrings& operator=(const BilingualStrings&) = delete;

private:
    void write(const std::string& table, const std::map<std::string, std::string>& strings) {
        // Each table is a file named after its language in the strings subfolder, with one "key" =
        // "value"; line per entry.
        std::ofstream out(folder_.path() / "strings" / (table + ".strings"));
        for (const auto& [key, value] : strings)
            out << '"' << key << "\" = \"" << value << "\";\n";
    }

    testing_support::TemporaryFolder folder_;
    std::filesystem::path previous_;
};

// The visible cell of a row, after the table has laid itself out.
std::shared_ptr<platform::TableViewCell> cellAt(platform::TableView& table, IndexPath indexPath) {
    // Laying out first creates the cells for visible rows; without it, the lookup could return
    // null for a row that would be shown.
    table.layoutIfNeeded();
    return table.cellForRowAtIndexPath(indexPath);
}

// The rows of a section that carry the checkmark.
std::vector<int> markedRows(platform::TableView& table, int section) {
    std::vector<int> marked;
    for (int row = 0; row < table.numberOfRowsInSection(section); ++row) {
        auto cell = cellAt(table, {section, row});
        // An off-screen row fails the test but is skipped rather than dereferenced, so the result
        // lists only rows that were actually checked.
        EXPECT_TRUE(cell) << "row " << section << "." << row << " is not on screen";
        if (cell && cell->accessoryType() == TableViewCellAccessoryType::Checkmark)
            marked.push_back(row);
    }
    return marked;
}

// --- Language screen -----------------------------------------------------------------------------

class LanguageScreenTest : public LaunchedApp {
protected:
    // How both rows of the language screen look.
    struct Look {
        TextAlignment alignment;
        std::string fontName;
        std::vector<std::string> texts;
        // The one row expected to carry the checkmark.
        int markedRow;
    };

    std::shared_ptr<BKChangeLanguageViewController> showLanguageScreen() {
        auto screen = platform::ViewController::make<BKChangeLanguageViewController>();
        driver.showScreen(screen);
        return screen;
    }

    // ASSERT failures here return from this helper only, so the calling test carries on after a
    // failed check.
    void expectLook(platform::TableView& table, const Look& look) {
        ASSERT_EQ(table.numberOfSections(), 1);
        ASSERT_EQ(table.numberOfRowsInSection(0), 2);
        for (int row = 0; row < 2; ++row) {
            auto cell = cellAt(table, {0, row});
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->reuseIdentifier(), "Cell");
            const auto& label = *cell->textLabel();
            EXPECT_EQ(label.text(), look.texts[static_cast<std::size_t>(row)]) << "row " << row;
            EXPECT_EQ(label.textAlignment(), look.alignment) << "row " << row;
            EXPECT_EQ(label.font().name, look.fontName) << "row " << row;
            // The font size follows the user's stored size rather than a fixed value.
            EXPECT_EQ(label.font().pointSize, static_cast<double>(utility().FontSize())) << "row " << row;
        }
        EXPECT_EQ(markedRows(table, 0), std::vector<int>{look.markedRow});
    }

    BilingualStrings strings;
    testing_support::Driver driver{env};
};

TEST_F(LanguageScreenTest, EnglishRowsTurnPersianWhenPersianIsChosen) {
    // Language 1 shows the English look; tapping row 0 chooses language 0, so row index and
    // language number match, and the marked row is the language in force.
    utility().setLanguage(1);
    auto screen = showLanguageScreen();
    auto table = screen->tableView();
    expectLook(*table, {TextAlignment::Left, "Helvetica", {"Persian", "English"}, 1});

    driver.tapRow(table, {0, 0});

    EXPECT_EQ(utility().Language(), 0);
    expectLook(*table, {TextAlignment::Right, "BHoma", {"فارسی", "انگلیسی"}, 0});
    // The screen's title switches along with the rows and is read from the Persian table that
    // BilingualStrings wrote.
    EXPECT_EQ(screen->title(), BilingualStrings::kPersianTitle);
}

// The bar's title is drawn in the chosen language's font as soon as she chooses it, not only once she
// has left the screen: a Persian title in the English font shows in a small font of the fallback.
TEST_F(LanguageScreenTest, TheBarTitleTakesTheChosenLanguagesFontAtOnce) {
    struct Case {
        int from;
        std::string title;
        std::string fontName;
    };
    // Each case starts in one language and taps the other's row, 1 - from, so both directions are
    // covered.
    for (const auto& c : {Case{1, BilingualStrings::kPersianTitle, "BHoma"},
                          Case{0, BilingualStrings::kEnglishTitle, "Helvetica"}}) {
        SCOPED_TRACE(c.title);
        utility().setLanguage(c.from);
        auto screen = showLanguageScreen();

        driver.tapRow(screen->tableView(), {0, 1 - c.from});

        // The title is looked up by its new text, so finding it at all shows the bar was redrawn
        // in the chosen language.
        const auto title = std::dynamic_pointer_cast<platform::BarTitleView>(driver.findText(c.title));
        ASSERT_TRUE(title) << "the bar shows the new title";
        EXPECT_EQ(title->textStyle().font.name, c.fontName);
        EXPECT_EQ(title->textStyle().font.pointSize, static_cast<double>(utility().FontSize()));
    }
}

TEST_F(LanguageScreenTest, ChoosingTheLanguageInForceWritesNothingButSetsTheTitle) {
    struct Case {
        int language;
        Look look;
        std::string title;
    };
    const std::vector<Case> cases = {
        {0, {TextAlignment::Right, "BHoma", {"فارسی", "انگلیسی"}, 0}, BilingualStrings::kPersianTitle},
        {1, {TextAlignment::Left, "Helvetica", {"Persian", "English"}, 1}, BilingualStrings::kEnglishTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        utility().setLanguage(c.language);
        auto screen = showLanguageScreen();
        auto table = screen->tableView();
        // Before any tap, the title differs from the one expected afterwards, so the later check
        // shows that the tap set it.
        EXPECT_NE(screen->title(), c.title);
        // The count starts here, so rows written while the screen was being shown are not counted.
        countRowsWritten();

        // This taps the row of the language already in force.
        driver.tapRow(table, {0, c.language});

        EXPECT_EQ(rowsWritten, 0);
        EXPECT_EQ(utility().Language(), c.language);
        expectLook(*table, c.look);
        EXPECT_EQ(screen->title(), c.title);

        // The other language is a change, and the counter sees it.
        driver.tapRow(table, {0, 1 - c.language});
        EXPECT_GT(rowsWritten, 0);
    }
}

// --- What the three settings screens share -------------------------------------------------------

TEST_F(LanguageScreenTest, SettingsScreensAreGroupedTablesThatKeepTheBackButtonAndCloseTheKeyboard) {
    // The three screens are held as BKTableViewController, so the checks below use only what they
    // share.
    const std::vector<std::shared_ptr<BKTableViewController>> screens = {
        platform::ViewController::make<BKChangeLanguageViewController>(),
        platform::ViewController::make<BKChangeThemeViewController>(),
        platform::ViewController::make<BKColorSelectionViewController>(),
    };
    const std::vector<std::string> names = {"BKChangeLanguageViewController", "BKChangeThemeViewController",
                                            "BKColorSelectionViewController"};
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const auto& screen = screens[i];
        SCOPED_TRACE(names[i]);
        driver.showScreen(screen);
        EXPECT_EQ(screen->className(), names[i]);
        EXPECT_EQ(screen->tableView()->style(), platform::TableViewStyle::Grouped);
        EXPECT_TRUE(screen->navigationItem().leftItemsSupplementBackButton());
        // The expected title is the class name followed by "_Title".
        EXPECT_EQ(screen->title(), names[i] + "_Title");

        // A text field added to the table takes the keyboard, so the effect of the menu calls on
        // it can be seen.
        auto field = platform::View::make<platform::TextField>(platform::Rect(10, 300, 200, 30));
        screen->tableView()->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        // The false call comes first, so the field still holds the keyboard when the true call is
        // checked.
        screen->menuAnimated(false);
        EXPECT_TRUE(field->isFirstResponder()) << "closing the menu leaves the keyboard";
        screen->menuAnimated(true);
        EXPECT_FALSE(field->isFirstResponder()) << "opening the menu closes the keyboard";
    }
}

// --- Theme screen ----------------------------------------------------------------------------------

// One run of the application's screens on a device, without launching the application.
struct Session {
    // Each Session builds its own environment for the given device, so the utility and its stored
    // font size start from that device's first-launch state.
    explicit Session(platform::DeviceProfile device)
        : env(testing_support::TestEnvironment::Options{device}) {}

    std::shared_ptr<BKChangeThemeViewController> showThemeScreen() {
        auto screen = platform::ViewController::make<BKChangeThemeViewController>();
        driver.showScreen(screen);
        return screen;
    }

    testing_support::TestEnvironment env;
    // Declared after env, which it is built from, because members are initialised in declaration
    // order.
    testing_support::Driver driver{env};
};

TEST(ThemeScreenTest, SizeRowsFollowTheDeviceAndMarkTheStoredSize) {
    struct Case {
        std::string name;
        platform::DeviceProfile device;
        std::optional<std::int64_t> storedSize; // none: the device's first-launch size
        std::vector<std::int64_t> sizes;
        std::vector<int> marked;
    };
    // Without a stored size, the phone starts at 14 (row 1) and the tablet at 25 (row 2); a stored
    // size that is not in the device's list marks no row.
    const std::vector<Case> cases = {
        {"phone", platform::DeviceProfile::phone(), std::nullopt, {12, 14, 17, 20}, {1}},
        {"phone, largest", platform::DeviceProfile::phone(), 20, {12, 14, 17, 20}, {3}},
        {"phone, a tablet size", platform::DeviceProfile::phone(), 25, {12, 14, 17, 20}, {}},
        {"tablet", platform::DeviceProfile::tablet(), std::nullopt, {14, 20, 25, 27}, {2}},
        {"tablet, a phone size", platform::DeviceProfile::tablet(), 12, {14, 20, 25, 27}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session session(c.device);
        auto& utility = BKUtility::sharedUtility();
        if (c.storedSize)
            utility.setFontSize(*c.storedSize);
        // Read after any setFontSize, so it is the size actually in force, whether stored here or
        // the device's default.
        const auto storedSize = utility.FontSize();
        auto screen = session.showThemeScreen();
        auto table = screen->tableView();
        // fontsize() gives the sizes offered, one per row of section 1.
        EXPECT_EQ(screen->fontsize(), c.sizes);

        ASSERT_EQ(table->numberOfSections(), 2);
        ASSERT_EQ(table->numberOfRowsInSection(0), 4);
        ASSERT_EQ(table->numberOfRowsInSection(1), 4);
        for (int row = 0; row < 4; ++row) {
            auto colour = cellAt(*table, {0, row});
            auto size = cellAt(*table, {1, row});
            ASSERT_TRUE(colour && size);
            EXPECT_EQ(colour->accessoryType(), TableViewCellAccessoryType::DisclosureIndicator);
            // Colour rows use the stored size, while each size row is drawn in the size it offers;
            // on a tablet, for example, row 2 is drawn in 25.
            EXPECT_EQ(colour->textLabel()->font(), platform::Font::fontWithNameSize("BHoma", storedSize));
            EXPECT_EQ(size->textLabel()->font(),
                      platform::Font::fontWithNameSize("BHoma", c.sizes[static_cast<std::size_t>(row)]));
            EXPECT_EQ(size->textLabel()->textAlignment(), TextAlignment::Right);
            EXPECT_EQ(colour->textLabel()->textColor(), utility.FontColor());
            EXPECT_EQ(size->textLabel()->textColor(), utility.FontColor());
        }
        EXPECT_EQ(markedRows(*table, 1), c.marked);

        // Tapping the first size row stores that size and moves the checkmark there, even when no
        // row was marked before.
        session.driver.tapRow(table, {1, 0});
        EXPECT_EQ(utility.FontSize(), c.sizes[0]);
        EXPECT_EQ(markedRows(*table, 1), std::vector<int>{0});
    }
}

TEST(ThemeScreenTest, ColourRowsOpenTheirItemAndTheTableIsReloadedOnReturn) {
    Session session(platform::DeviceProfile::phone());
    auto screen = session.showThemeScreen();
    auto table = screen->tableView();
    auto navigation = screen->navigationController();
    for (int row = 0; row < 4; ++row) {
        session.driver.tapRow(table, {0, row});
        // Advancing by the push duration lets the transition finish, so visibleScreen is the
        // pushed screen.
        session.driver.advance(platform::kPushTransitionDuration);
        auto colours =
            std::dynamic_pointer_cast<BKColorSelectionViewController>(session.driver.visibleScreen());
        ASSERT_TRUE(colours) << "row " << row;
        // The colour screen opened from row n edits colour item n.
        EXPECT_EQ(colours->ColorSelection(), row);
        EXPECT_EQ(colours->tableView()->style(), platform::TableViewStyle::Grouped);
        // Popping and advancing again brings the theme screen back before the next row is tapped.
        navigation->popViewControllerAnimated(true);
        session.driver.advance(platform::kPushTransitionDuration);
    }

    // A new text colour shows on the theme screen's rows as soon as it is back.
    session.driver.tapRow(table, {0, 2});
    session.driver.advance(platform::kPushTransitionDuration);
    auto colours = std::dynamic_pointer_cast<BKColorSelectionViewController>(session.driver.visibleScreen());
    ASSERT_TRUE(colours);
    // Row 0 of section 1 on the colour screen sets the font colour to pure red, as the assert
    // below confirms.
    session.driver.tapRow(colours->tableView(), {1, 0});
    navigation->popViewControllerAnimated(true);
    session.driver.advance(platform::kPushTransitionDuration);

    // This is the utility's stored colour, and the rows are compared with this same value.
    const auto& fontColor = BKUtility::sharedUtility().FontColor();
    ASSERT_TRUE(fontColor->hasSameComponents(*platform::Color::rgb255(255, 0, 0)));
    // One row is taken from each section, so both the colour rows and the size rows must show the
    // reloaded colour.
    for (const IndexPath row : {IndexPath{0, 0}, IndexPath{1, 3}}) {
        auto cell = cellAt(*table, row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->textColor(), fontColor) << row;
    }
}

} // namespace
} // namespace language_and_theme_test
