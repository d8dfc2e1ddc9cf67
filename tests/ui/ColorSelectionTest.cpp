/*
 * Drives the colour-choice screen through its table of one organisation row and eleven palette
 * rows. It checks how the rows and headers are painted, which row carries the checkmark, and what
 * a tap stores. Each test opens the screen with a selection number naming the stored colour being
 * edited, paired in items() as 0 bar tint, 1 background, 2 font and 3 menu, and reads the marks by
 * scanning every cell on screen. Stored colours are compared by components, since the store can
 * give back a new object. Writes are counted from countRowsWritten into rowsWritten, and relaunch
 * checks what survives.
 */
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/BarAppearance.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "testing/Driver.h"
#include "tests/core/LaunchedApp.h"
#include "ui/BKColorSelectionViewController.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace color_selection_test {
namespace {

using platform::Color;
using platform::ColorRef;
using platform::IndexPath;

// The organisation colour sits alone in section 0, and paletteRow maps a palette index into
// section 1, so paletteRow(7) is {1, 7} and pairs with kExpectedPalette[7].
constexpr IndexPath kOrganizationRow{0, 0};
IndexPath paletteRow(int row) {
    return {1, row};
}

// The custom colours as the bank chose them, in row order.
const std::array<std::array<int, 3>, 11> kExpectedPalette = {{{255, 0, 0},
                                                              {128, 128, 255},
                                                              {255, 128, 192},
                                                              {0, 128, 255},
                                                              {192, 192, 192},
                                                              {0, 0, 0},
                                                              {255, 128, 0},
                                                              {202, 215, 40},
                                                              {150, 214, 127},
                                                              {214, 91, 102},
                                                              {211, 176, 91}}};

// Rejects an unset colour first, then compares red, green and blue rather than identity, so a
// colour rebuilt with the same components still matches.
bool hasComponents(const ColorRef& color, int red, int green, int blue) {
    return color && color->hasSameComponents(*Color::rgb255(red, green, blue));
}

// One colour item of the settings: how to read and write it.
struct Item {
    // The number handed to setColorSelection for this item; get and set bind BKUtility's accessor
    // pair so that one loop can drive all four items.
    std::int32_t selection;
    std::function<const ColorRef&(BKUtility&)> get;
    std::function<void(BKUtility&, ColorRef)> set;
};

const std::vector<Item>& items() {
    // Built once on first call and returned by reference, so items()[i] names the same item on
    // every call, which the before-and-after comparison by index relies on.
    static const std::vector<Item> all = {
        {0, &BKUtility::NavigationBarBarTintColor, &BKUtility::setNavigationBarBarTintColor},
        {1, &BKUtility::BackgroundColor, &BKUtility::setBackgroundColor},
        {2, &BKUtility::FontColor, &BKUtility::setFontColor},
        {3, &BKUtility::MenuColor, &BKUtility::setMenuColor},
    };
    return all;
}

// The launched application on a tablet, whose screen shows every row of the colour screen at once,
// so that the marks set by a choice can be read without scrolling rows out and back.
class ColorSelectionTest : public LaunchedApp {
protected:
    ColorSelectionTest()
        : LaunchedApp(testing_support::TestEnvironment::Options{platform::DeviceProfile::tablet()}) {}

    // The selection is set before the screen is shown so its first load already knows which colour
    // to mark; layoutIfNeeded then creates the cells that cellForRowAtIndexPath looks up.
    std::shared_ptr<BKColorSelectionViewController> showColorScreen(std::int32_t selection) {
        auto screen = platform::ViewController::make<BKColorSelectionViewController>();
        screen->setColorSelection(selection);
        driver.showScreen(screen);
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    static std::shared_ptr<platform::TableViewCell> cell(BKColorSelectionViewController& screen,
                                                         IndexPath indexPath) {
        // A row not on screen gives null; the EXPECT records the failure but the caller still gets
        // null, which marks simply skips.
        auto found = screen.tableView()->cellForRowAtIndexPath(indexPath);
        EXPECT_TRUE(found) << indexPath << " is not on screen";
        return found;
    }

    // Every row that carries the checkmark, top to bottom.
    static std::vector<IndexPath> marks(BKColorSelectionViewController& screen) {
        std::vector<IndexPath> marked;
        auto table = screen.tableView();
        // The row counts are fixed first, so a screen with rows missing or added fails here rather
        // than yielding a short mark list that might still compare equal.
        EXPECT_EQ(table->numberOfRowsInSection(0), 1);
        EXPECT_EQ(table->numberOfRowsInSection(1), 11);
        for (int section = 0; section < 2; ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                auto found = cell(screen, {section, row});
                if (found && found->accessoryType() == platform::TableViewCellAccessoryType::Checkmark)
                    marked.push_back({section, row});
            }
        }
        return marked;
    }

    // Built from env, which the base class has already constructed, since bases initialise before
    // members.
    testing_support::Driver driver{env};
};

TEST_F(ColorSelectionTest, PaintsEveryRowAndMarksTheStoredMenuColourOnTheOrganisationRow) {
    auto screen = showColorScreen(3);
    ASSERT_EQ(screen->tableView()->numberOfSections(), 2);

    auto organization = cell(*screen, kOrganizationRow);
    ASSERT_TRUE(organization);
    // The organisation row is painted 12, 0, 240, yet choosing it for the background stores 239,
    // 239, 244, as the next test shows: the row's paint and the stored value differ.
    EXPECT_TRUE(hasComponents(organization->backgroundColor(), 12, 0, 240));
    for (int row = 0; row < 11; ++row) {
        auto painted = cell(*screen, paletteRow(row));
        ASSERT_TRUE(painted);
        const auto& [red, green, blue] = kExpectedPalette[static_cast<std::size_t>(row)];
        EXPECT_TRUE(hasComponents(painted->backgroundColor(), red, green, blue)) << "row " << row;
        EXPECT_EQ(painted->selectionStyle(), platform::TableViewCellSelectionStyle::None);
        EXPECT_EQ(painted->reuseIdentifier(), "Cell");
        EXPECT_EQ(painted->textLabel()->text(), "");
    }
    EXPECT_EQ(marks(*screen), std::vector<IndexPath>{kOrganizationRow});

    const double width = screen->view()->bounds().width();
    const std::array<std::string, 2> headerKeys = {"APPLICATION_UI_ORGANIZATIONCOLOR",
                                                   "APPLICATION_UI_CUSTOMCOLOR"};
    for (int section = 0; section < 2; ++section) {
        SCOPED_TRACE(section);
        // Each header is 50 high across the whole width, with its label inset 10 points at either
        // side, so for a view w wide the label spans w - 20.
        EXPECT_EQ(screen->tableView()->rectForHeaderInSection(section).height(), 50);
        auto header = screen->tableView()->headerViewForSection(section);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->frame().size, (platform::Size{width, 50}));
        ASSERT_EQ(header->subviews().size(), 1u);
        auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews()[0]);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->frame(), platform::Rect(10, 0, width - 20, 50));
        EXPECT_EQ(label->text(), BKLocalizedString(headerKeys[static_cast<std::size_t>(section)]));
        EXPECT_EQ(label->numberOfLines(), 0);
        EXPECT_TRUE(hasComponents(label->textColor(), 68, 68, 68)); // her text colour
        EXPECT_EQ(label->backgroundColor()->alpha(), 0);
        EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Right);
        EXPECT_EQ(label->font(), platform::Font::fontWithNameSize("BHoma", 25));
    }
}

TEST_F(ColorSelectionTest, AStoredPaletteColourIsMarkedAndChoosingTheOrganisationColourMovesTheMark) {
    // A new object with the components of row 7, as the store gives it back.
    utility().setBackgroundColor(Color::rgb255(202, 215, 40));
    auto screen = showColorScreen(1);
    EXPECT_EQ(marks(*screen), std::vector<IndexPath>{paletteRow(7)});
    // Counting starts only once the screen is open, so writes made while loading it are left out.
    countRowsWritten();

    driver.tapRow(screen->tableView(), kOrganizationRow);

    EXPECT_EQ(marks(*screen), std::vector<IndexPath>{kOrganizationRow});
    EXPECT_TRUE(hasComponents(utility().BackgroundColor(), 239, 239, 244));
    EXPECT_GT(rowsWritten, 0);
    // The screen's own background follows the choice at once, without being opened again.
    EXPECT_EQ(screen->view()->backgroundColor(), utility().BackgroundColor());
}

TEST_F(ColorSelectionTest, AChosenColourIsStillMarkedAfterARelaunch) {
    for (const auto& item : items()) {
        SCOPED_TRACE(item.selection);
        auto screen = showColorScreen(item.selection);
        // Row 9 is 214, 91, 102 in kExpectedPalette, the components checked after the relaunch.
        driver.tapRow(screen->tableView(), paletteRow(9));
        EXPECT_EQ(marks(*screen), std::vector<IndexPath>{paletteRow(9)});

        // After this the mark is read on a newly opened screen, so it can only come from the
        // stored colour, not from this screen's state.
        relaunch();

        EXPECT_TRUE(hasComponents(item.get(utility()), 214, 91, 102));
        EXPECT_EQ(marks(*showColorScreen(item.selection)), std::vector<IndexPath>{paletteRow(9)});
    }
}

TEST_F(ColorSelectionTest, AStoredColourOfNoRowMarksNothing) {
    for (const auto& item : items()) {
        SCOPED_TRACE(item.selection);
        // 1, 2, 3 matches neither a palette row nor the organisation row.
        item.set(utility(), Color::rgb255(1, 2, 3));
        auto screen = showColorScreen(item.selection);
        EXPECT_TRUE(marks(*screen).empty());
    }
}

TEST_F(ColorSelectionTest, ChoosingATopColourRestylesTheBarsButNotTheTitleColour) {
    auto screen = showColorScreen(0);
    // Held from before the tap, so the identity check afterwards shows the title colour object was
    // not replaced by the bar restyling.
    const ColorRef titleColor = utility().NavigationBarTintColor();
    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);

    driver.tapRow(screen->tableView(), paletteRow(3));

    const auto& barColor = utility().NavigationBarBarTintColor();
    EXPECT_TRUE(hasComponents(barColor, 0, 128, 255));
    EXPECT_EQ(navigation->navigationBar().barTintColor(), barColor);
    EXPECT_EQ(navigation->toolbar().barTintColor(), barColor);
    EXPECT_EQ(utility().NavigationBarTintColor(), titleColor) << "the title colour is the same object";
    EXPECT_EQ(navigation->navigationBar().titleTextAttributes().foregroundColor, titleColor);
    EXPECT_EQ(marks(*screen), std::vector<IndexPath>{paletteRow(3)});
    // The bars' global look too, which the platform's own sheets take.
    const auto& look = platform::BarAppearance::shared();
    EXPECT_TRUE(hasComponents(look.navigationBar.barTintColor, 0, 128, 255));
    EXPECT_TRUE(hasComponents(look.toolbar.barTintColor, 0, 128, 255));
}

TEST_F(ColorSelectionTest, EveryChoiceIsWrittenEvenOfTheColourInForce) {
    auto screen = showColorScreen(2);
    countRowsWritten();
    driver.tapRow(screen->tableView(), paletteRow(4));
    // The writes of one choice; tapping the same row again must write as many again, 2 *
    // firstChoice, even though the colour in force does not change.
    const int firstChoice = rowsWritten;
    const ColorRef first = utility().FontColor();
    EXPECT_GT(firstChoice, 0);

    driver.tapRow(screen->tableView(), paletteRow(4));

    EXPECT_EQ(rowsWritten, 2 * firstChoice);
    EXPECT_NE(utility().FontColor(), first) << "each choice is a new colour object";
    EXPECT_TRUE(hasComponents(utility().FontColor(), 192, 192, 192));
}

TEST_F(ColorSelectionTest, ASelectionNamingNoItemShowsTheRowsButStoresNothing) {
    // 4 is one past the last item and 100 lies far outside; both open the screen but name no
    // colour to edit.
    for (const std::int32_t selection : {4, 100}) {
        SCOPED_TRACE(selection);
        std::vector<ColorRef> before;
        for (const auto& item : items())
            before.push_back(item.get(utility()));
        auto screen = showColorScreen(selection);
        EXPECT_TRUE(marks(*screen).empty());
        countRowsWritten();

        // Palette row, then organisation row: neither tap stores anything, yet the mark follows
        // the last tap and ends on the organisation row.
        driver.tapRow(screen->tableView(), paletteRow(0));
        driver.tapRow(screen->tableView(), kOrganizationRow);

        EXPECT_EQ(rowsWritten, 0);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(items()[i].get(utility()), before[i]) << "item " << i;
        EXPECT_EQ(marks(*screen), std::vector<IndexPath>{kOrganizationRow});
    }
}

TEST_F(ColorSelectionTest, AChosenBackgroundShowsHereAndOnTheNextScreenShown) {
    auto screen = showColorScreen(1);
    driver.tapRow(screen->tableView(), paletteRow(5));
    EXPECT_TRUE(hasComponents(screen->view()->backgroundColor(), 0, 0, 0));

    auto next = platform::ViewController::make<BKTableViewController>();
    screen->navigationController()->pushViewController(next, true);
    // Advancing by the push duration completes the transition, so the pushed screen is the visible
    // one and its view has loaded with the new background.
    driver.advance(platform::kPushTransitionDuration);

    ASSERT_EQ(driver.visibleScreen(), next);
    EXPECT_TRUE(hasComponents(next->view()->backgroundColor(), 0, 0, 0));
}

} // namespace
} // namespace color_selection_test
