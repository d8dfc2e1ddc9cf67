/*
 * Checks BKTileGrid, which lays menu items out as tappable tiles in a scroll view inside a
 * screen's view. A TileScreen owns the grid and gives it an open callback that records each tag in
 * the fixture's opened vector, and a close callback. The fixture either builds the grid by hand on
 * a screen that is not shown, or shows the screen so that its appearance builds it. The tests read
 * back tile frames, label settings, content height and the delayed open after a tap. They also
 * cover the held state that blocks taps, the drop-down menu cover and, on a tablet profile, the
 * blurred background.
 */
#include "core/BKMenuItem.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/StandInScreen.h"
#include "testing/TestEnvironment.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTileGrid.h"
#include "ui/VXButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tile_grid_test {
namespace {

using platform::Rect;
using platform::Size;

// "x,y,w,h" with at most two decimals, so that frames of thirds compare as the eye reads them.
std::string frameText(Rect r) {
    const auto number = [](double v) {
        char text[32];
        // Rounding to hundredths and printing with %g drops trailing zeros, so 46.666… prints as
        // "46.67" and 10.0 as "10".
        std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100);
        return std::string(text);
    };
    return number(r.origin.x) + "," + number(r.origin.y) + "," + number(r.size.width) + "," +
           number(r.size.height);
}

std::vector<std::shared_ptr<BKMenuItem>> itemsWithTags(const std::vector<std::int64_t>& tags) {
    std::vector<std::shared_ptr<BKMenuItem>> items;
    for (const auto tag : tags)
        items.push_back(BKMenuItem::initWithTitleAndImageAndTag("Tile " + std::to_string(tag),
                                                                platform::Image::named("inbox.png"), tag));
    return items;
}

std::vector<std::shared_ptr<BKMenuItem>> itemCount(int n) {
    std::vector<std::int64_t> tags;
    // Tags run from 0 to n-1, so the counts used here, up to 7, never reach the tags 7, 8 and 9
    // that TileScreen treats specially.
    for (int i = 0; i < n; ++i)
        tags.push_back(i);
    return itemsWithTags(tags);
}

// A plain screen that owns a grid and rebuilds it whenever it appears, as a tile menu does. The
// tags the grid asks to open are written down in `opened`, which the screen does not own; tag 7
// leads nowhere; tag 8 starts something that holds the tiles, and tag 9 something that ends at once.
class TileScreen : public platform::ViewController {
public:
    TileScreen(BKTileGrid::ShortScreenRule rule, std::vector<std::int64_t>& opened)
        : rule_(rule), opened_(opened) {}
    std::string className() const override { return "TileScreen"; }
    // Rebuilding on each appearance is how a shown screen gets its grid. Screens from builtScreen
    // are never shown and are built by hand.
    void viewWillAppear(bool) override { grid->build(items); }

    std::shared_ptr<BKTileGrid> grid;
    std::vector<std::shared_ptr<BKMenuItem>> items;
    int closeRequests = 0;

protected:
    void didMake() override {
        // The callbacks hold the screen only weakly, so the grid the screen owns does not keep the
        // screen alive. The pending-open test depends on this.
        const std::weak_ptr<TileScreen> weakSelf = std::static_pointer_cast<TileScreen>(shared_from_this());
        // opened_ refers to the fixture's vector and is captured by reference again here, so the
        // fixture must outlive every screen and every pending open.
        auto& opened = opened_;
        grid = BKTileGrid::create(
            weakSelf,
            [&opened, weakSelf](std::int64_t tag) -> std::shared_ptr<platform::ViewController> {
                opened.push_back(tag);
                if (tag == 8 || tag == 9) {
                    const auto self = weakSelf.lock();
                    // Holding the tiles before returning keeps them blocked past this open. Tag 9
                    // then frees them while still inside the open, and the tests expect them to
                    // stay free afterwards.
                    self->grid->holdTiles();
                    if (tag == 9)
                        self->grid->setIsPushed(false);
                }
                // A null result means there is nothing to push. The tests expect the grid to free
                // the tiles then, unless the callback held them itself.
                if (tag >= 7)
                    return nullptr;
                return platform::ViewController::make<testing_support::StandInScreen>("Screen" +
                                                                                      std::to_string(tag));
            },
            [weakSelf] {
                if (const auto self = weakSelf.lock())
                    ++self->closeRequests;
            },
            rule_);
    }

private:
    BKTileGrid::ShortScreenRule rule_;
    std::vector<std::int64_t>& opened_;
};

std::vector<std::shared_ptr<VXButton>> tilesOf(const BKTileGrid& grid) {
    std::vector<std::shared_ptr<VXButton>> tiles;
    // Only the VXButton subviews of the scroll view are taken, in subview order, which the tests
    // treat as item order.
    for (const auto& view : grid.scrollView()->subviews())
        if (auto tile = std::dynamic_pointer_cast<VXButton>(view))
            tiles.push_back(tile);
    return tiles;
}

std::vector<std::string> tileFrames(const BKTileGrid& grid) {
    std::vector<std::string> frames;
    for (const auto& tile : tilesOf(grid))
        frames.push_back(frameText(tile->frame()));
    return frames;
}

class TileGridTest : public ::testing::Test {
protected:
    explicit TileGridTest(testing_support::TestEnvironment::Options options = {}) : env(std::move(options)) {}

    // A screen whose view has `size`, not on screen, with its grid built of `items`.
    std::shared_ptr<TileScreen>
    builtScreen(Size size, std::vector<std::shared_ptr<BKMenuItem>> items,
                BKTileGrid::ShortScreenRule rule = BKTileGrid::ShortScreenRule::Apply) {
        // Every screen made here keeps a reference to opened, so all of them report into the same
        // vector.
        auto screen = platform::ViewController::make<TileScreen>(rule, opened);
        screen->view()->setFrame(Rect(0, 0, size.width, size.height));
        screen->items = std::move(items);
        // Without showing, viewWillAppear never runs, so this is the only build. The view frame is
        // set first because tile frames depend on the view's size.
        screen->grid->build(screen->items);
        return screen;
    }

    // A screen on screen in a navigation controller, grid built as it appeared.
    std::shared_ptr<TileScreen> shownScreen(std::vector<std::shared_ptr<BKMenuItem>> items) {
        auto screen = platform::ViewController::make<TileScreen>(BKTileGrid::ShortScreenRule::Apply, opened);
        screen->items = std::move(items);
        // Showing the screen calls viewWillAppear, which builds the grid from items, so items must
        // be set before this call.
        driver.showScreen(screen);
        return screen;
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::vector<std::int64_t> opened;
};

TEST_F(TileGridTest, PhoneTilesStandInTwoColumnsAndAnOddLastTileIsCentred) {
    using Rule = BKTileGrid::ShortScreenRule;
    struct Case {
        const char* what;
        Size view;
        Rule rule;
        int items;
        std::vector<std::string> frames;
        double contentHeight;
    };
    // On a 320-wide phone, two 100-wide columns leave 46.67 on each side and 26.67 between
    // (46.67+100+26.67+100+46.67 = 320). A lone last tile sits at (320-100)/2 = 110. Rows step by
    // 134, so their tops are 10, 144, 278 and 412.
    const std::vector<std::string> sevenFullSize = {
        "46.67,10,100,120",  "173.33,10,100,120",  "46.67,144,100,120", "173.33,144,100,120",
        "46.67,278,100,120", "173.33,278,100,120", "110,412,100,120"};
    // Content height is 110 plus one row step per row. Seven tiles make four rows, 110+4×134 =
    // 646; six make three, 512; none give 110. Short rows step by 109, giving 110+4×109 = 546.
    // They apply at a height of 449 but not at 450, and never under the Ignore rule.
    const std::vector<Case> cases = {
        {"seven", {320, 568}, Rule::Apply, 7, sevenFullSize, 646},
        {"six: no tile stands alone",
         {320, 568},
         Rule::Apply,
         6,
         {"46.67,10,100,120", "173.33,10,100,120", "46.67,144,100,120", "173.33,144,100,120",
          "46.67,278,100,120", "173.33,278,100,120"},
         512},
        {"none", {320, 568}, Rule::Apply, 0, {}, 110},
        {"one", {320, 568}, Rule::Apply, 1, {"110,10,100,120"}, 244},
        // The short rows leave a title 8 points under its well; a line of the title takes 17, so each row
        // grows by 9.
        {"449 high: short tiles and rows grown to hold a line of title, the lone tile full height",
         {320, 449},
         Rule::Apply,
         7,
         {"46.67,10,100,105", "173.33,10,100,105", "46.67,119,100,105", "173.33,119,100,105",
          "46.67,228,100,105", "173.33,228,100,105", "110,337,100,120"},
         546},
        {"450 high", {320, 450}, Rule::Apply, 7, sevenFullSize, 646},
        {"449 high in a service menu", {320, 449}, Rule::Ignore, 7, sevenFullSize, 646},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto screen = builtScreen(c.view, itemCount(c.items), c.rule);
        const auto& scroll = screen->grid->scrollView();
        EXPECT_EQ(tileFrames(*screen->grid), c.frames);
        EXPECT_EQ(scroll->contentSize().height, c.contentHeight);
        EXPECT_EQ(scroll->frame(), Rect(0, 0, c.view.width, c.view.height));
        EXPECT_EQ(scroll->superview(), screen->view());
        // A phone has no background, so the tiles are the scroll view's only subviews.
        EXPECT_EQ(scroll->subviews().size(), static_cast<std::size_t>(c.items)) << "no background on a phone";
    }
}

TEST_F(TileGridTest, TilesShowTheirItemInTheSettingsOfTheMoment) {
    // The grid reads these shared settings when it builds. The language switch at the end of this
    // test shows that a change only takes effect on the next build.
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(1);
    utility.setFontSize(19);
    const auto menuColor = platform::Color::rgb255(10, 120, 30);
    const auto fontColor = platform::Color::rgb255(200, 0, 90);
    utility.setMenuColor(menuColor);
    utility.setFontColor(fontColor);
    const auto items = itemsWithTags({4, 9, 2});
    const auto screen = builtScreen({320, 568}, items);

    const auto tiles = tilesOf(*screen->grid);
    ASSERT_EQ(tiles.size(), 3u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& tile = tiles[i];
        EXPECT_EQ(tile->tag(), items[i]->tag());
        EXPECT_EQ(tile->Title(), items[i]->title());
        EXPECT_EQ(tile->imageView()->image(), items[i]->image());
        EXPECT_EQ(tile->imageView()->backgroundColor(), menuColor);
        // The 70-wide well is centred in the 100-wide tile: (100-70)/2 = 15.
        EXPECT_EQ(tile->imageView()->frame(), Rect(15, 10, 70, 70)) << "the button's own well on a phone";
        EXPECT_TRUE(tile->showAnimation());
        const auto& label = tile->titleLable();
        EXPECT_EQ(label->font(), platform::Font::fontWithNameSize("Helvetica", 19));
        EXPECT_EQ(label->textColor(), fontColor);
        EXPECT_EQ(label->backgroundColor()->alpha(), 0);
        // As wide as the step from one column to the next (126.67 on this phone) less an em of its
        // font (19), on up to three lines that shrink to fit, down to the phone's smallest offered size (12),
        // 6 below its well and 6 above the next row's.
        EXPECT_EQ(frameText(label->frame()), "-3.83,86,107.67,42");
        EXPECT_EQ(label->numberOfLines(), 3);
        EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
        EXPECT_DOUBLE_EQ(label->minimumScaleFactor(), 12.0 / 19);
    }

    utility.setLanguage(0);
    screen->grid->build(items);
    EXPECT_EQ(tilesOf(*screen->grid)[0]->titleLable()->font().name, "BHoma");
}

// A title that needs three lines in full at a large size makes its row taller rather than shrink, and
// the rows below move down by as much; a title of one line beside it keeps its place.
TEST_F(TileGridTest, ARowGrowsToHoldATitleOfThreeLines) {
    BKUtility::sharedUtility().setFontSize(20);
    auto items = itemsWithTags({1, 2, 3});
    items[0] = BKMenuItem::initWithTitleAndImageAndTag("Cheques, loans and insurance",
                                                       platform::Image::named("inbox.png"), 1);
    const auto screen = builtScreen({320, 568}, items);
    const auto tiles = tilesOf(*screen->grid);
    ASSERT_EQ(tiles.size(), 3u);
    // Three lines of 24 points, where the grid gives 42.
    EXPECT_EQ(frameText(tiles[0]->titleLable()->frame()), "-3.33,86,106.67,72");
    EXPECT_EQ(frameText(tiles[1]->titleLable()->frame()), "-3.33,86,106.67,42");
    EXPECT_EQ(frameText(tiles[2]->frame()), "110,174,100,120");
    EXPECT_EQ(frameText(tiles[2]->titleLable()->frame()), "-3.33,86,106.67,42");
    EXPECT_EQ(screen->grid->scrollView()->contentSize().height, 408);
}

TEST_F(TileGridTest, ABuildReplacesTheWholeGridAndFreesTheTaps) {
    const auto screen = builtScreen({320, 568}, itemCount(3));
    const auto old = screen->grid->scrollView();
    // Marking the grid as pushed first shows that a build clears that state.
    screen->grid->setIsPushed(true);

    screen->grid->build(itemCount(2));
    EXPECT_NE(screen->grid->scrollView(), old);
    EXPECT_FALSE(old->superview());
    EXPECT_TRUE(old->subviews().empty()) << "the old tiles leave the old scroll view";
    // On a phone, only the new scroll view is left in the screen's view.
    EXPECT_EQ(screen->view()->subviews().size(), 1u);
    EXPECT_EQ(screen->grid->menuitems().size(), 2u);
    EXPECT_FALSE(screen->grid->isPushed());
}

TEST_F(TileGridTest, TwoQuickTapsSoundTwiceAndOpenOnlyTheFirstTileOneSecondAfterIt) {
    const auto screen = shownScreen(itemsWithTags({3, 5}));
    const auto tiles = tilesOf(*screen->grid);
    ASSERT_EQ(tiles.size(), 2u);

    // The first tap comes at 0 s and the second at 0.3 s. The second tap still gets its own sound,
    // but the grid is already pushed, so tag 5 never opens. Nothing is open at 0.3+0.69 = 0.99 s,
    // and tag 3 opens at 1.0 s.
    driver.tap(tiles[0]);
    const auto firstPlayer = screen->grid->player();
    driver.advance(0.3);
    driver.tap(tiles[1]);
    ASSERT_EQ(env.sounds().played().size(), 2u);
    EXPECT_EQ(env.sounds().played()[0].filename(), "tap.mp3");
    EXPECT_NE(screen->grid->player(), firstPlayer) << "the second sound has a player of its own";
    EXPECT_TRUE(screen->grid->isPushed());

    driver.advance(0.69);
    EXPECT_TRUE(opened.empty()) << "0.99 s after the first tap";
    driver.advance(0.01);
    EXPECT_EQ(opened, (std::vector<std::int64_t>{3}));
    driver.advance(2);
    EXPECT_EQ(opened, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"TileScreen", "Screen3"}));
}

TEST_F(TileGridTest, ASilentTapStillOpensTheScreen) {
    BKUtility::sharedUtility().setSilent(true);
    const auto screen = shownScreen(itemsWithTags({2}));
    driver.tap(tilesOf(*screen->grid)[0]);
    driver.advance(1);
    EXPECT_TRUE(env.sounds().played().empty());
    // With sound off no player is made at all, yet the open still comes after the same delay.
    EXPECT_FALSE(screen->grid->player());
    EXPECT_EQ(opened, (std::vector<std::int64_t>{2}));
}

TEST_F(TileGridTest, ATagThatLeadsNowhereLeavesTheTilesUsable) {
    const auto screen = shownScreen(itemsWithTags({7, 1}));
    const auto tiles = tilesOf(*screen->grid);
    driver.tap(tiles[0]);
    driver.advance(1);
    // A null screen from the open callback leaves the tiles free, so the next tap opens normally.
    EXPECT_FALSE(screen->grid->isPushed());
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"TileScreen"}));

    driver.tap(tiles[1]);
    driver.advance(1);
    EXPECT_EQ(opened, (std::vector<std::int64_t>{7, 1}));
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"TileScreen", "Screen1"}));
}

// A tile that starts something keeps the tiles held past its opening until that ends, also when it
// ends inside the opening; a build frees them as well.
TEST_F(TileGridTest, ATileThatHoldsTheTilesKeepsThemUntilFreed) {
    const auto screen = shownScreen(itemsWithTags({8, 9, 1}));
    const auto tiles = tilesOf(*screen->grid);
    // Tag 8 holds the tiles from inside its open and returns null, so the tiles stay held and the
    // tap on tag 1 is ignored.
    driver.tap(tiles[0]);
    driver.advance(1);
    EXPECT_TRUE(screen->grid->isPushed());
    driver.tap(tiles[2]);
    driver.advance(2);
    EXPECT_EQ(opened, (std::vector<std::int64_t>{8})) << "held: a tap opens nothing";

    // Freeing the tiles from outside, as whatever tag 8 started would do when it ends.
    screen->grid->setIsPushed(false);
    driver.tap(tiles[1]);
    driver.advance(1);
    EXPECT_FALSE(screen->grid->isPushed()) << "what ended at once left the tiles free";

    // Tag 8 holds the tiles again, and the rebuild that follows frees them, so a tap on the new
    // third tile opens tag 1.
    driver.tap(tiles[0]);
    driver.advance(1);
    screen->grid->build(screen->items);
    driver.tap(tilesOf(*screen->grid)[2]);
    driver.advance(1);
    EXPECT_EQ(opened, (std::vector<std::int64_t>{8, 9, 8, 1}));
    EXPECT_EQ(driver.navigationStack(), (std::vector<std::string>{"TileScreen", "Screen1"}));
}

TEST_F(TileGridTest, APendingOpenNeitherKeepsAGoneScreenNorCallsIt) {
    auto screen = builtScreen({320, 568}, itemCount(2));
    // Fires the tile's action directly, so an open is pending without the screen ever being shown.
    tilesOf(*screen->grid)[0]->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    const std::weak_ptr<TileScreen> gone = screen;
    screen.reset();
    // The pending open holds no strong reference, so dropping this pointer destroys the screen
    // before the delay ends.
    EXPECT_TRUE(gone.expired());
    driver.advance(1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(TileGridTest, TheTilesSlideBelowTheMenuAndACoverTakesTheirTaps) {
    const auto screen = shownScreen(itemCount(4));
    const auto& grid = *screen->grid;
    const Rect full = grid.scrollView()->frame();
    // The open and closed frames below are measured from this starting frame of the shown grid.
    ASSERT_EQ(full, Rect(0, 0, 320, 504));

    // Not a screen with a drop-down menu of its own: the tiles slide down by the menu's height at its
    // least.
    screen->grid->menuAnimated(true);
    // The model frame moves at once, while the presentation frame animates over 0.7 s. At 0.35 s
    // it lies between 0 and the menu height, and at the end it matches the new frame.
    const Rect open(0, kBKDropDownMenuHeight, 320, 504 - kBKDropDownMenuHeight);
    EXPECT_EQ(grid.scrollView()->frame(), open);
    driver.advance(0.35);
    EXPECT_GT(grid.scrollView()->presentationFrame().origin.y, 0);
    EXPECT_LT(grid.scrollView()->presentationFrame().origin.y, kBKDropDownMenuHeight);
    driver.advance(0.35);
    EXPECT_EQ(grid.scrollView()->presentationFrame(), open);

    // The cover is the topmost subview of the screen's view and has the grid's open frame. A hit
    // test at a tile's centre therefore finds the cover, not the tile.
    const auto cover = screen->view()->subviews().back();
    EXPECT_EQ(cover->tag(), BKTileGrid::kCoverTag);
    EXPECT_EQ(cover->frame(), open);
    const auto tile = tilesOf(grid)[2];
    const Rect tileInWindow = tile->frameInWindow();
    EXPECT_EQ(driver.keyWindow()->hitTest({tileInWindow.midX(), tileInWindow.midY()}), cover);

    // One tap on the cover removes it and asks the screen exactly once to close the menu.
    driver.tap(cover);
    EXPECT_FALSE(cover->superview());
    EXPECT_EQ(screen->closeRequests, 1);

    screen->grid->menuAnimated(false);
    driver.advance(0.7);
    EXPECT_EQ(grid.scrollView()->presentationFrame(), full);
    EXPECT_FALSE(screen->view()->viewWithTag(BKTileGrid::kCoverTag));

    // Opening and closing straight away must still leave no cover behind.
    screen->grid->menuAnimated(true);
    screen->grid->menuAnimated(false);
    EXPECT_FALSE(screen->view()->viewWithTag(BKTileGrid::kCoverTag)) << "closing takes the cover away";
}

TEST(TileBlurTest, BlursLikeAGaussianOfTheRadiusAndKeepsTheSize) {
    // Black on the left half, white on the right, opaque.
    auto pixels = std::make_shared<platform::PixelBuffer>(200, 12);
    // Each pixel is 32 bits with alpha in the top byte, so 0xFF000000 is opaque black and
    // 0xFFFFFFFF opaque white. The step falls between x 99 and 100.
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x)
            pixels->pixels[static_cast<std::size_t>(y * pixels->width + x)] =
                x < 100 ? 0xFF000000u : 0xFFFFFFFFu;
    const platform::Image picture("step", pixels, 1.0);

    const auto blurred = BKTileGrid::blurredPicture(picture, 15);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->size(), picture.size());
    const auto& out = *blurred->pixels();
    // Reads the green byte, bits 8 to 15, of the middle row as a fraction of 255.
    const auto green = [&](int x) { return static_cast<double>((out.at(x, 6) >> 8) & 0xFF) / 255.0; };
    EXPECT_EQ(out.at(30, 6), 0xFF000000u) << "far from the edge nothing changes";
    EXPECT_EQ(out.at(170, 6), 0xFFFFFFFFu);
    EXPECT_NEAR(green(100), 0.51, 0.04) << "half way at the edge";
    // One standard deviation (15 pixels) to either side, as a Gaussian's 16 % and 84 %.
    EXPECT_NEAR(green(85), 0.16, 0.04);
    EXPECT_NEAR(green(115), 0.85, 0.04);
    // Brightness must never fall from left to right across the whole row.
    for (int x = 1; x < 200; ++x)
        ASSERT_GE(green(x), green(x - 1)) << x;

    // A picture loaded by name has no pixel buffer, and blurredPicture gives nothing back for it.
    EXPECT_FALSE(BKTileGrid::blurredPicture(*platform::Image::named("inbox.png"), 15))
        << "a picture of a file holds no pixels until drawn";
}

class TabletTileGridTest : public TileGridTest {
protected:
    // Every test of this fixture runs with the tablet device profile, which changes tile size and
    // spacing and adds the background.
    TabletTileGridTest() : TileGridTest({platform::DeviceProfile::tablet()}) {}
};

TEST_F(TabletTileGridTest, TabletTilesAreLargerAndStandOnABlurredBackground) {
    const auto screen = builtScreen({768, 1024}, itemCount(7));
    const auto& grid = *screen->grid;
    EXPECT_EQ(tileFrames(grid), (std::vector<std::string>{"98,10,200,220", "476,10,200,220", "98,230,200,220",
                                                          "476,230,200,220", "98,450,200,220",
                                                          "476,450,200,220", "294,670,200,240"}));
    // Tablet rows step by 220, so seven tiles in four rows give 110+4×220 = 990.
    EXPECT_EQ(grid.scrollView()->contentSize().height, 990);
    for (const auto& tile : tilesOf(grid)) {
        EXPECT_EQ(tile->imageView()->frame(), Rect(43, 30, 120, 120)) << "in both columns";
        // Tablet tiles do not animate, unlike the phone's.
        EXPECT_FALSE(tile->showAnimation());
        EXPECT_EQ(tile->titleLable()->frame(), Rect(-20, 160, 240, 80));
    }

    const auto& background = grid.background();
    ASSERT_TRUE(background);
    ASSERT_TRUE(background->superview());
    EXPECT_EQ(background->superview(), grid.scrollView()->superview()) << "the screen's view";
    EXPECT_EQ(background->frame(), Rect(0, 0, 768, 1024));
    ASSERT_TRUE(background->image());
    EXPECT_EQ(background->image()->size(), (Size{758, 1014}))
        << "the picture framed 10 in, at a pixel a point";
    ASSERT_TRUE(background->image()->pixels());
}

// The scroll view clips its tiles, so the background lies behind it in the screen's view: it fills the
// whole view where the scroll view leaves a bar's height out, and one build's background replaces the last.
TEST_F(TabletTileGridTest, TheBlurredBackgroundFillsTheViewBehindAShorterScrollView) {
    auto screen = platform::ViewController::make<TileScreen>(BKTileGrid::ShortScreenRule::Apply, opened);
    screen->view()->setFrame(Rect(0, 0, 768, 1024));
    screen->items = itemCount(7);
    // Leaving 64 out shortens the scroll view to 1024-64 = 960, while the background still covers
    // all 1024.
    screen->grid->setHeightLeftOut(64);
    // A second build checks that its background replaces the first rather than adding another
    // image view.
    for (int build = 0; build < 2; ++build)
        screen->grid->build(screen->items);
    const auto& grid = *screen->grid;
    EXPECT_EQ(grid.scrollView()->frame(), Rect(0, 0, 768, 960));
    EXPECT_TRUE(grid.scrollView()->clipsToBounds());
    std::vector<platform::View*> backgrounds;
    for (const auto& view : screen->view()->subviews())
        if (dynamic_cast<platform::ImageView*>(view.get()))
            backgrounds.push_back(view.get());
    ASSERT_EQ(backgrounds, std::vector<platform::View*>{grid.background().get()});
    EXPECT_EQ(grid.background()->frame(), Rect(0, 0, 768, 1024));
    const auto& order = screen->view()->subviews();
    // Comparing positions in the subview list checks that the background is drawn before, and so
    // behind, the scroll view.
    EXPECT_LT(std::find(order.begin(), order.end(), grid.background()) - order.begin(),
              std::find(order.begin(), order.end(), grid.scrollView()) - order.begin())
        << "behind the tiles";
}

TEST_F(TabletTileGridTest, ATabletHasNoShortScreenRule) {
    const auto screen = builtScreen({768, 440}, itemCount(2));
    EXPECT_EQ(tileFrames(*screen->grid), (std::vector<std::string>{"98,10,200,220", "476,10,200,220"}));
    // The 440-high tablet view keeps full-size tiles, and one row gives 110+220 = 330.
    EXPECT_EQ(screen->grid->scrollView()->contentSize().height, 330);
}

} // namespace
} // namespace tile_grid_test
