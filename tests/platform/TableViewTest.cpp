/*
 * Drives a table view through a logging data source and delegate, and checks what the table asks,
 * in which order, and the frames, cells and subviews that result. LoggingTable answers every
 * question from plain fields that a test fills in, and it appends one line per question to its
 * log. A test then compares that log, or a slice filtered by prefix, with an expected list.
 * makeTable wires one LoggingTable as both data source and delegate, and the fixture shows tables
 * in a key window and resets the shared application after each test.
 */
#include "platform/view/TableView.h"
#include "platform/view/Application.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/TableViewCellDeleteConfirmationButton.h"
#include "platform/view/TableViewCellEditControl.h"
#include "platform/view/TableViewController.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace table_view_test {
namespace {

using namespace platform;

// Formats an index path as "section.row", the form every log line and every cell's text uses;
// section 1 row 3 gives "1.3".
std::string at(IndexPath indexPath) {
    return std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
}

// A data source and delegate that answers from plain tables and logs every question it is asked.
// Whatever a test leaves unset counts as "not implemented".
class LoggingTable : public TableViewDataSource, public TableViewDelegate {
public:
    // Row count per section, and the vector's size is the section count. A commit decrements the
    // entry for the deleted row's section, so the reload that follows reports one row fewer.
    std::vector<int> rows{3};
    // Returning no value leaves the row to the table's own height (44 points in these tests) or to
    // the height a prototype cell gave itself.
    std::function<std::optional<double>(IndexPath)> rowHeight = [](IndexPath) { return std::nullopt; };
    // A section missing from these maps gets no height from the delegate. An entry of 0 is a real
    // answer, and it hides that header or footer.
    std::map<int, double> headerHeights, footerHeights;
    // A section absent here gets no header title. A titled section without a view is shown as a
    // label.
    std::map<int, std::string> headerTitles;
    std::set<int> sectionsWithViews; // header and footer views for these sections
    // The identifier a row's cell is dequeued with; a new plain cell when nothing comes back.
    std::function<std::string(IndexPath)> identifier = [](IndexPath) { return "Cell"; };
    // Rows listed here answer false to the can-edit question, which keeps swipe-to-delete, the
    // edit control and the confirmation away from them.
    std::set<IndexPath> notEditable;
    // Left unset, the delegate gives no title and the table falls back to its own "Delete".
    std::optional<std::string> deleteTitle;
    // One line per logged question, in the order the table asked.
    std::vector<std::string> log;

    int numberOfSectionsInTableView(TableView&) override {
        log.push_back("sections");
        return static_cast<int>(rows.size());
    }
    int tableViewNumberOfRowsInSection(TableView&, int section) override {
        log.push_back("rows " + std::to_string(section));
        // vector::at throws for a section beyond the vector, so a table that asks about a section
        // it was never told about fails the test.
        return rows.at(static_cast<std::size_t>(section));
    }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView& table,
                                                                  IndexPath indexPath) override {
        log.push_back("cell " + at(indexPath));
        // Dequeues first so that recycled cells are reused. identifier(indexPath) is evaluated a
        // second time when a fresh cell is made, so the lambda must give the same answer for the
        // same path.
        auto cell = table.dequeueReusableCellWithIdentifier(identifier(indexPath));
        if (!cell)
            cell = View::make<TableViewCell>(TableViewCellStyle::Default, identifier(indexPath));
        // Writing the path into the label lets a test check that a recycled cell shows its new
        // row, for example "0.12".
        cell->textLabel()->setText(at(indexPath));
        return cell;
    }
    std::optional<bool> tableViewCanEditRowAtIndexPath(TableView&, IndexPath indexPath) override {
        // Not logged, so edit questions never appear in the log comparisons.
        return !notEditable.count(indexPath);
    }
    void tableViewCommitEditingStyleForRowAtIndexPath(TableView& table, TableViewCellEditingStyle style,
                                                      IndexPath indexPath) override {
        log.push_back(std::string(style == TableViewCellEditingStyle::Delete ? "commit delete " : "commit ") +
                      at(indexPath));
        // Decrements before reloading so that the reload's row count already excludes the deleted
        // row. The section must exist, or at() throws.
        --rows.at(static_cast<std::size_t>(indexPath.section));
        table.reloadData();
    }
    std::optional<std::string> tableViewTitleForHeaderInSection(TableView&, int section) override {
        log.push_back("header title " + std::to_string(section));
        auto it = headerTitles.find(section);
        return it == headerTitles.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::string> tableViewTitleForFooterInSection(TableView&, int section) override {
        log.push_back("footer title " + std::to_string(section));
        return std::nullopt;
    }

    std::optional<double> tableViewHeightForRowAtIndexPath(TableView&, IndexPath indexPath) override {
        log.push_back("row height " + at(indexPath));
        return rowHeight(indexPath);
    }
    std::optional<double> tableViewHeightForHeaderInSection(TableView&, int section) override {
        log.push_back("header height " + std::to_string(section));
        return find(headerHeights, section);
    }
    std::optional<double> tableViewHeightForFooterInSection(TableView&, int section) override {
        log.push_back("footer height " + std::to_string(section));
        return find(footerHeights, section);
    }
    std::shared_ptr<View> tableViewViewForHeaderInSection(TableView&, int section) override {
        log.push_back("header view " + std::to_string(section));
        // Builds a fresh view for each ask. Sections not listed get nullptr, and for a titled
        // header that makes the table build a label instead.
        return sectionsWithViews.count(section) ? View::make<View>() : nullptr;
    }
    std::shared_ptr<View> tableViewViewForFooterInSection(TableView&, int section) override {
        log.push_back("footer view " + std::to_string(section));
        return sectionsWithViews.count(section) ? View::make<View>() : nullptr;
    }
    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath indexPath) override {
        log.push_back("did select " + at(indexPath));
    }
    void tableViewDidDeselectRowAtIndexPath(TableView&, IndexPath indexPath) override {
        log.push_back("did deselect " + at(indexPath));
    }
    std::optional<std::string>
    tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, IndexPath) override {
        return deleteTitle;
    }

    // Only the questions whose log line starts with `prefix`.
    std::vector<std::string> logged(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : log) {
            // rfind with position 0 only looks for prefix at the start of the line, so this is a
            // starts-with test; "commit" matches "commit delete 0.1".
            if (line.rfind(prefix, 0) == 0)
                out.push_back(line);
        }
        return out;
    }

private:
    // Shared lookup for header and footer heights: a missing section means the delegate gives no
    // height.
    static std::optional<double> find(const std::map<int, double>& heights, int section) {
        auto it = heights.find(section);
        return it == heights.end() ? std::nullopt : std::optional<double>(it->second);
    }
};

// The table is neither shown nor loaded here, so a test must show it, lay it out or reload it
// before its rows exist.
std::shared_ptr<TableView> makeTable(const std::shared_ptr<LoggingTable>& source, Rect frame,
                                     TableViewStyle style = TableViewStyle::Plain) {
    auto table = View::make<TableView>(frame, style);
    table->setDataSource(source);
    table->setDelegate(source);
    return table;
}

class TableViewTest : public ::testing::Test {
protected:
    // Resets the shared application after each test so that windows made key in one test do not
    // carry over into the next.
    void TearDown() override { Application::resetShared(); }

    // A key window showing `view`.
    std::shared_ptr<Window> show(const std::shared_ptr<View>& view) {
        auto window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
        window->addSubview(view);
        return window;
    }

    // A shown table of three rows of 44 points, the last of which cannot be edited.
    struct ShownTable {
        std::shared_ptr<LoggingTable> source = std::make_shared<LoggingTable>();
        std::shared_ptr<TableView> table;
        std::shared_ptr<Window> window;
    };
    // Rows 0 and 1 can be deleted and row 2 cannot. The table fills the screen, so its rows span y
    // 0..44, 44..88 and 88..132.
    ShownTable showThreeRowsTheLastFixed() {
        ShownTable shown;
        shown.source->rows = {3};
        shown.source->notEditable = {{0, 2}};
        shown.table = makeTable(shown.source, Application::screenBounds());
        shown.window = show(shown.table);
        // Reloads explicitly after showing so that the rows exist before the test taps or swipes.
        shown.table->reloadData();
        return shown;
    }

    testing_support::TestEnvironment env;
};

TEST_F(TableViewTest, AsksInOneDocumentedOrderOnLoadScrollAndReload) {
    auto source = std::make_shared<LoggingTable>();
    source->rows = {3, 4};
    // Every row is 50 points except 1.0, which falls back to the table's 44.
    source->rowHeight = [](IndexPath p) {
        return p == IndexPath{1, 0} ? std::nullopt : std::optional<double>(50);
    };
    // Traced heights: header 0 spans 0..30 and rows 0.0 to 0.2 span 30..180, with no footer for
    // section 0. Header 1 has height 0, row 1.0 spans 180..224, rows 1.1 to 1.3 span 224..374 and
    // footer 1 spans 374..394, giving the 394 content height.
    source->headerHeights = {{0, 30}, {1, 0}};
    source->footerHeights = {{1, 20}};
    source->sectionsWithViews = {0, 1};
    // A 200-point viewport shows content 0..200, which row 1.0 (starting at 180) and header 0
    // reach and nothing later does.
    auto table = makeTable(source, Rect(0, 0, 320, 200));
    auto menu = View::make<View>(Rect(0, 0, 10, 10));
    table->addSubview(menu); // a screen's own view stays in front of the rows

    table->layoutIfNeeded(); // the first layout loads a table nobody reloaded
    // Metrics are all asked up front, section by section: for each header and footer the title
    // comes before the height, with the row heights in between. Cells and views come only
    // afterwards, and only for what is in view.
    const std::vector<std::string> metrics = {
        "sections",       "rows 0",          "rows 1",         "header title 0", "header height 0",
        "row height 0.0", "row height 0.1",  "row height 0.2", "footer title 0", "footer height 0",
        "header title 1", "header height 1", "row height 1.0", "row height 1.1", "row height 1.2",
        "row height 1.3", "footer title 1",  "footer height 1"};
    auto expected = metrics;
    // Section 0 has no footer (no height, no title), section 1's header has height 0, and its footer
    // (at 374) is below the bounds: none of them is asked for.
    for (const char* line : {"cell 0.0", "cell 0.1", "cell 0.2", "cell 1.0", "header view 0"})
        expected.push_back(line);
    EXPECT_EQ(source->log, expected);
    EXPECT_EQ(table->contentSize(), (Size{320, 394}));
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 0})->frame(), Rect(0, 180, 320, 44));
    EXPECT_EQ(table->headerViewForSection(0)->frame(), Rect(0, 0, 320, 30));
    // Four cells, header 0 and the menu make six subviews. The header is placed behind the rows
    // and the menu stays last.
    ASSERT_EQ(table->subviews().size(), 6u);
    EXPECT_EQ(table->subviews().front(), table->headerViewForSection(0));
    EXPECT_EQ(table->subviews().back(), menu);

    // Scrolling asks only for what came into view.
    source->log.clear();
    // Offset 194 shows 194..394. Row 1.0 (180..224) stays and is not asked again, rows 1.1 to 1.3
    // and footer 1 (374..394) come in, and everything in section 0 leaves.
    table->setContentOffset(Point{0, 194});
    EXPECT_EQ(source->log, (std::vector<std::string>{"cell 1.1", "cell 1.2", "cell 1.3", "footer view 1"}));
    EXPECT_EQ(table->indexPathsForVisibleRows(), (std::vector<IndexPath>{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(table->headerViewForSection(0), nullptr);

    // A reload asks everything again, in the same order, for what is visible now.
    source->log.clear();
    // At offset 194 the reload asks for cells 1.0 to 1.3 and footer 1, including row 1.0, which
    // was already on screen.
    table->reloadData();
    expected = metrics;
    for (const char* line : {"cell 1.0", "cell 1.1", "cell 1.2", "cell 1.3", "footer view 1"})
        expected.push_back(line);
    EXPECT_EQ(source->log, expected);
    EXPECT_EQ(table->subviews().back(), menu);
}

// With an estimate, a reload asks the heights of the rows in view only, right before their cells, and
// counts the others at the estimate until they come into view; what was asked is not asked again.
TEST_F(TableViewTest, WithAnEstimateOnlyTheRowsComingIntoViewAreAskedTheirHeights) {
    auto source = std::make_shared<LoggingTable>();
    source->rows = {100};
    // Odd rows are 60 points, and even rows fall back to 44, the same as the estimate.
    source->rowHeight = [](IndexPath p) { return p.row % 2 ? std::optional<double>(60) : std::nullopt; };
    auto table = makeTable(source, Rect(0, 0, 320, 200));
    table->setEstimatedRowHeight(44);
    table->reloadData();
    // Only rows starting above 200 are measured: 0 (0..44), 1 (44..104), 2 (104..148) and 3
    // (148..208). Row 4, counted at the estimate, would start at 208.
    EXPECT_EQ(source->logged("row height"), (std::vector<std::string>{"row height 0.0", "row height 0.1",
                                                                      "row height 0.2", "row height 0.3"}));
    // Each row's height is asked before its cell, so the first cell asked is 0.0.
    EXPECT_EQ(source->logged("cell").front(), "cell 0.0");
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 3}), Rect(0, 148, 320, 60));
    // Two measured 44s, two measured 60s and 96 rows counted at the 44 estimate.
    EXPECT_EQ(table->contentSize(), (Size{320, 2 * 44 + 2 * 60 + 96 * 44}));

    source->log.clear();
    // Viewing 208..408 brings in rows 4 (208..252), 5 (252..312), 6 (312..356) and 7 (356..416).
    // Eight rows are now measured, so the content size counts only 92 rows at the estimate.
    table->setContentOffset(Point{0, 208});
    EXPECT_EQ(source->logged("row height"), (std::vector<std::string>{"row height 0.4", "row height 0.5",
                                                                      "row height 0.6", "row height 0.7"}));
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 7}), Rect(0, 356, 320, 60));
    EXPECT_EQ(table->contentSize(), (Size{320, 4 * 44 + 4 * 60 + 92 * 44}));

    source->log.clear();
    // Rows 0 to 3 were measured on the reload, so scrolling back asks no height again.
    table->setContentOffset(Point{0, 0});
    EXPECT_TRUE(source->logged("row height").empty());
}

TEST_F(TableViewTest, DequeueRecyclesCellsAfterScrollAndReload) {
    struct CountingCell : TableViewCell {
        using TableViewCell::TableViewCell;
        // Counts prepareForReuse calls, one per trip through the reuse queue.
        int reused = 0;
        void prepareForReuse() override {
            // Calls the base first so that its reset still happens before the count.
            TableViewCell::prepareForReuse();
            ++reused;
        }
    };
    auto source = std::make_shared<LoggingTable>();
    source->rows = {20};
    auto table = makeTable(source, Rect(0, 0, 320, 220)); // five rows of 44
    int made = 0;
    // With a factory registered for "Cell", dequeue builds cells through it when none is free, so
    // made counts cells built rather than cells reused.
    table->registerCellFactory("Cell", [&made] {
        ++made;
        return View::make<CountingCell>(TableViewCellStyle::Default, "Cell");
    });
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("passcodeCell"), nullptr); // unknown identifier

    table->reloadData();
    // One cell per visible row: 220 / 44 = 5.
    EXPECT_EQ(made, 5);
    const auto cellsOf = [&] {
        std::set<TableViewCell*> cells;
        for (const auto& cell : table->visibleCells())
            cells.insert(cell.get());
        return cells;
    };
    // Cell identities, so that later checks can prove the same objects came back.
    const auto firstCells = cellsOf();

    table->dragBy(0, 440); // a user's drag to rows 10 to 14: all five cells come back
    EXPECT_EQ(made, 5);
    EXPECT_EQ(cellsOf(), firstCells);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    auto row12 = std::static_pointer_cast<CountingCell>(table->cellForRowAtIndexPath({0, 12}));
    ASSERT_NE(row12, nullptr);
    EXPECT_EQ(row12->textLabel()->text(), "0.12");
    // The cell moved here from an off-screen row was prepared for reuse once before the data
    // source filled it with row 12.
    EXPECT_EQ(row12->reused, 1);

    // A reload sends every visible cell through reuse and gets the same ones back, so each is
    // prepared again.
    table->reloadData();
    EXPECT_EQ(made, 5);
    EXPECT_EQ(cellsOf(), firstCells);
    EXPECT_EQ(row12->reused, 2);

    table->setContentOffset(Point{0, 0});
    // 264 / 44 = 6 rows now fit, so exactly one more cell is built.
    table->setFrame(Rect(0, 0, 320, 264)); // a taller table needs one cell more
    table->layoutIfNeeded();
    EXPECT_EQ(made, 6);
}

TEST_F(TableViewTest, PrototypeKeepsTheHeightItGaveItselfWhenTheDelegateGivesNone) {
    struct TallCell : TableViewCell {
        using TableViewCell::TableViewCell;
        // Doubles whatever height the table gave the new cell, so 44 becomes 88.
        void awakeFromNib() override {
            Rect f = frame();
            f.size.height *= 2;
            setFrame(f);
        }
    };
    auto source = std::make_shared<LoggingTable>();
    source->rows = {3};
    // Rows 0 and 1 come from the registered TallCell factory, and row 2 from a plain cell.
    source->identifier = [](IndexPath p) { return p.row < 2 ? "themeCell" : "Cell"; };
    source->rowHeight = [](IndexPath p) { return p.row == 1 ? std::optional<double>(50) : std::nullopt; };
    auto table = makeTable(source, Rect(0, 0, 320, 400));
    // The factory passes no identifier, yet the test expects the cell to report "themeCell", the
    // identifier it was registered under.
    table->registerCellFactory("themeCell", [] { return View::make<TallCell>(TableViewCellStyle::Default); });
    table->reloadData();

    // Row 0: no delegate height, the prototype doubled itself. Row 1: the delegate's height wins.
    // Row 2: a plain cell at the table's row height.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->frame(), Rect(0, 0, 320, 88));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->frame(), Rect(0, 88, 320, 50));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->frame(), Rect(0, 138, 320, 44));
    // 88 + 50 + 44 = 182.
    EXPECT_EQ(table->contentSize().height, 182);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->reuseIdentifier(), "themeCell");
}

TEST_F(TableViewTest, HeaderOrFooterOfHeightZeroIsHiddenAndNeverAskedFor) {
    struct Case {
        TableViewStyle style;
        double untitledFooterHeight; // section 2's footer: no delegate height, no title
    };
    // Plain and grouped differ only in section 2's footer, which has neither a delegate height nor
    // a title: 0 points in plain style and 10 in grouped.
    for (const Case& c : {Case{TableViewStyle::Plain, 0}, Case{TableViewStyle::Grouped, 10}}) {
        auto source = std::make_shared<LoggingTable>();
        source->rows = {1, 1, 1};
        // Header 1 and footer 0 are given height 0, so their views are never asked for. Header 2
        // has no delegate height, but it has a title.
        source->headerHeights = {{0, 50}, {1, 0}};
        source->footerHeights = {{0, 0}, {1, 40}};
        source->headerTitles = {{2, "Accounts"}};
        source->sectionsWithViews = {0, 1};
        auto table = makeTable(source, Rect(0, 0, 320, 568), c.style);
        table->reloadData();

        // Section 2's view is asked for even though it has none, because its header has a title;
        // the nullptr answer makes the table show a Label.
        const std::vector<std::string> headerAsks = {"header view 0", "header view 2"};
        EXPECT_EQ(source->logged("header view"), headerAsks);
        EXPECT_EQ(table->headerViewForSection(1), nullptr);
        EXPECT_EQ(table->rectForHeaderInSection(1).height(), 0);
        EXPECT_EQ(table->footerViewForSection(0), nullptr);
        ASSERT_NE(table->footerViewForSection(1), nullptr);
        EXPECT_EQ(table->footerViewForSection(1)->frame().height(), 40);
        // A titled section without a view gets a label at the style's header height.
        auto title = std::dynamic_pointer_cast<Label>(table->headerViewForSection(2));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Accounts");
        EXPECT_EQ(title->frame().height(), table->sectionHeaderHeight());
        EXPECT_EQ(table->rectForFooterInSection(2).height(), c.untitledFooterHeight);
    }
}

// A grouped table controller with one section of five rows and a zero-height header, so row n
// spans y 44n..44n+44. It logs section counts to reveal reloads, and it logs selection messages to
// reveal which selections came from taps.
class MenuController : public TableViewController {
public:
    MenuController() : TableViewController(TableViewStyle::Grouped) {}
    std::vector<std::string> log;
    int numberOfSectionsInTableView(TableView&) override {
        log.push_back("sections");
        return 1;
    }
    int tableViewNumberOfRowsInSection(TableView&, int) override { return 5; }
    std::shared_ptr<TableViewCell> tableViewCellForRowAtIndexPath(TableView&, IndexPath) override {
        // A new cell on every ask, with no reuse.
        return View::make<TableViewCell>();
    }
    std::optional<double> tableViewHeightForHeaderInSection(TableView&, int) override { return 0; }
    void tableViewDidSelectRowAtIndexPath(TableView&, IndexPath indexPath) override {
        log.push_back("did select " + at(indexPath));
    }
    void tableViewDidDeselectRowAtIndexPath(TableView&, IndexPath indexPath) override {
        log.push_back("did deselect " + at(indexPath));
    }
};

TEST_F(TableViewTest, TapOnRowSelectsAndTellsDelegateButCodeSelectionDoesNot) {
    auto controller = ViewController::make<MenuController>();
    auto window = Window::create(Application::screenBounds());
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    auto table = controller->tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->dataSource().get(), controller.get());
    EXPECT_EQ(controller->log, (std::vector<std::string>{"sections"})); // reloaded on first appearance
    controller->log.clear();

    // y 98 falls in row 2 (88..132).
    window->sendTap({100, 2 * 44 + 10});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isSelected());
    // Tapping row 3 deselects row 2 first, and the delegate hears the deselect before the new
    // select.
    window->sendTap({100, 3 * 44 + 10});
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isSelected());
    EXPECT_EQ(controller->log,
              (std::vector<std::string>{"did select 0.2", "did deselect 0.2", "did select 0.3"}));

    controller->log.clear();
    // Selecting and deselecting from code change the cell's state but send no delegate message.
    table->selectRowAtIndexPath({0, 1}, false);
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isSelected());
    table->deselectRowAtIndexPath({0, 1}, true);
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_TRUE(controller->log.empty());

    // A scrolled table hit-tests in content coordinates: 10 points down is row 2 when 88 are scrolled away.
    table->setContentOffset(Point{0, 88});
    window->sendTap({100, 10});
    EXPECT_EQ(controller->log, (std::vector<std::string>{"did select 0.2"}));

    // Appearing again clears the selection without reloading.
    controller->log.clear();
    // A disappear followed by an appear. The table has shown once already, so no "sections" line
    // is logged and only the selection is cleared.
    controller->beginAppearanceTransition(false, false);
    controller->endAppearanceTransition();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_TRUE(controller->log.empty());

    // With selection off, a tap changes nothing and tells nobody.
    table->setAllowsSelection(false);
    window->sendTap({100, 10});
    EXPECT_FALSE(table->indexPathForSelectedRow());
    EXPECT_TRUE(controller->log.empty());
}

TEST_F(TableViewTest, TapRecognizerOnTableLetsRowsSelectUnlessItCancelsTouches) {
    for (const bool cancels : {false, true}) {
        auto source = std::make_shared<LoggingTable>();
        auto table = makeTable(source, Application::screenBounds());
        int recognised = 0;
        // Counts recognitions, to show that the recognizer fires in both cases.
        auto tap = TapGestureRecognizer::create([&recognised](GestureRecognizer&) { ++recognised; });
        tap->setCancelsTouchesInView(cancels);
        table->addGestureRecognizer(tap);
        auto window = show(table);
        table->reloadData();

        // y 54 lies in row 1 (44..88).
        window->sendTap({100, 44 + 10});
        EXPECT_EQ(recognised, 1) << "cancels=" << cancels;
        // A recognizer that cancels touches still fires, but the row then gets no selection; one
        // that does not cancel lets both happen.
        EXPECT_EQ(source->logged("did select"),
                  cancels ? std::vector<std::string>{} : std::vector<std::string>{"did select 0.1"})
            << "cancels=" << cancels;
        // Neither case leaves the tapped row highlighted afterwards.
        EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isHighlighted());
        // Resets inside the loop because TearDown runs only once, after both cases.
        Application::resetShared();
    }
}

TEST_F(TableViewTest, SwipeToDeleteShowsTitledConfirmationAndTapCommits) {
    auto source = std::make_shared<LoggingTable>();
    source->rows = {3};
    source->notEditable = {{0, 2}};
    // The delegate's title is expected on the button exactly as given.
    source->deleteTitle = "APPLICATION_UI_DELETE";
    auto table = makeTable(source, Application::screenBounds());
    auto window = show(table);
    table->reloadData();

    EXPECT_FALSE(table->beginSwipeToDeleteAtIndexPath({0, 2})); // the data source forbids it
    EXPECT_FALSE(table->beginSwipeToDeleteAtIndexPath({0, 7})); // no such row
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);

    // A tap elsewhere only dismisses the confirmation.
    ASSERT_TRUE(table->beginSwipeToDeleteAtIndexPath({0, 0}));
    window->sendTap({100, 2 * 44 + 10});
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
    EXPECT_TRUE(source->logged("did select").empty());
    EXPECT_FALSE(table->indexPathForSelectedRow());

    ASSERT_TRUE(table->beginSwipeToDeleteAtIndexPath({0, 1}));
    auto button = table->deleteConfirmationButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->title(), "APPLICATION_UI_DELETE");
    // The button sits at the right end of row 1, which spans y 44..88.
    const Rect frame = button->frame();
    EXPECT_EQ(frame.maxX(), 320);
    EXPECT_EQ(frame.minY(), 44);
    EXPECT_EQ(frame.height(), 44);
    // sendTap returns the view that took the tap. Tapping the button commits, and the source drops
    // a row and reloads.
    EXPECT_EQ(window->sendTap({frame.midX(), frame.midY()}), button);
    EXPECT_EQ(source->logged("commit"), (std::vector<std::string>{"commit delete 0.1"}));
    EXPECT_TRUE(source->logged("did select").empty());
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);

    // With no title from the delegate, the table uses "Delete".
    source->deleteTitle.reset();
    ASSERT_TRUE(table->beginSwipeToDeleteAtIndexPath({0, 0}));
    EXPECT_EQ(table->deleteConfirmationButton()->title(), "Delete");
    // Leaving editing mode dismisses an open confirmation.
    table->setEditing(false);
    EXPECT_EQ(table->deleteConfirmationButton(), nullptr);
}

// Editing mode gives every row that can be deleted a delete control at its left end, the content
// moved right beside it; the control shows the row's confirmation button and hides it again, and the
// button commits.
TEST_F(TableViewTest, EditingModeGivesEachDeletableRowAControlThatOpensItsConfirmation) {
    const auto [source, table, window] = showThreeRowsTheLastFixed();
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->editControl(), nullptr);

    // The second argument asks for animation; laying the window out afterwards applies the new
    // frames before the checks.
    table->setEditing(true, true);
    window->layoutIfNeeded();
    for (int row = 0; row < 2; ++row) {
        auto cell = table->cellForRowAtIndexPath({0, row});
        ASSERT_TRUE(cell->editControl()) << row;
        // The control takes the row's full 44-point height at the cell's left edge.
        EXPECT_EQ(cell->editControl()->frame(), Rect(0, 0, TableViewCellEditControl::kWidth, 44));
        EXPECT_EQ(cell->contentView()->frame().minX(), TableViewCellEditControl::kWidth) << "room for it";
    }
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->editControl(), nullptr) << "the data source forbids it";
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->contentView()->frame().minX(), 0);

    // table and window are structured bindings, which a lambda cannot capture by name before
    // C++20, so they are copied into init-captures. frameInWindow gives window coordinates, the
    // ones sendTap takes.
    const auto tapControl = [&, table = table, window = window](int row) {
        const Rect frame = table->cellForRowAtIndexPath({0, row})->editControl()->frameInWindow();
        return window->sendTap({frame.midX(), frame.midY()});
    };
    tapControl(1);
    ASSERT_TRUE(table->deleteConfirmationButton());
    EXPECT_EQ(table->indexPathShowingDeleteConfirmation(), (IndexPath{0, 1}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->editControl()->isShowingConfirmation());
    // While the button shows, the content view ends exactly where the button starts.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->contentView()->frame().maxX(),
              table->deleteConfirmationButton()->frame().minX())
        << "the row's text keeps clear of the button";
    tapControl(1);
    EXPECT_FALSE(table->deleteConfirmationButton()) << "a second tap takes it back";
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->editControl()->isShowingConfirmation());
    // Once the button is hidden again, the content runs to the table's 320-point right edge.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->contentView()->frame().maxX(), 320);
    EXPECT_TRUE(source->logged("commit").empty());

    tapControl(0);
    const Rect button = table->deleteConfirmationButton()->frameInWindow();
    EXPECT_EQ(button.maxX(), 320);
    window->sendTap({button.midX(), button.midY()});
    EXPECT_EQ(source->logged("commit"), std::vector<std::string>{"commit delete 0.0"});
    EXPECT_TRUE(source->logged("did select").empty());
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    // After the commit and reload the source has two rows, both editable. The table stays in
    // editing mode, so row 0 gets a control again.
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->editControl()) << "still editing after the reload";

    table->setEditing(false);
    window->layoutIfNeeded();
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->editControl(), nullptr);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->contentView()->frame().minX(), 0);
}

// A swipe across the table reaches its rows through the window: to the left it shows the row's
// delete button, to the right it hides it; nothing in editing mode or up and down.
TEST_F(TableViewTest, ASwipeToTheLeftAcrossARowShowsItsDeleteButton) {
    const auto [source, table, window] = showThreeRowsTheLastFixed();
    // Vertical middle of a row: 22, 66 and 110.
    const auto rowY = [](int row) { return row * 44 + 22.0; };

    // A 260-point swipe to the left with 5 points of drift counts as horizontal.
    EXPECT_TRUE(window->sendSwipe({300, rowY(1)}, {40, rowY(1) + 5}));
    EXPECT_EQ(table->indexPathShowingDeleteConfirmation(), (IndexPath{0, 1}));
    // 60 points down against 10 across is read as vertical.
    EXPECT_FALSE(window->sendSwipe({300, rowY(1)}, {290, rowY(1) + 60}))
        << "up and down is no swipe to delete";
    // A swipe to the right over the row showing the button hides it and still reports true.
    EXPECT_TRUE(window->sendSwipe({40, rowY(1)}, {300, rowY(1)}));
    EXPECT_FALSE(table->deleteConfirmationButton());
    EXPECT_FALSE(window->sendSwipe({300, rowY(2)}, {40, rowY(2)})) << "the data source forbids it";
    // y 400 is past the three rows, which end at 132.
    EXPECT_FALSE(window->sendSwipe({300, 400}, {40, 400})) << "below the rows";

    EXPECT_TRUE(window->sendSwipe({300, rowY(0)}, {40, rowY(0)}));
    const Rect button = table->deleteConfirmationButton()->frameInWindow();
    window->sendTap({button.midX(), button.midY()});
    EXPECT_EQ(source->logged("commit"), std::vector<std::string>{"commit delete 0.0"});

    // In editing mode, rows are deleted through their edit controls, not by swiping.
    table->setEditing(true);
    EXPECT_FALSE(window->sendSwipe({300, rowY(0)}, {40, rowY(0)})) << "editing mode has its controls";
    EXPECT_FALSE(table->deleteConfirmationButton());
}

} // namespace
} // namespace table_view_test
