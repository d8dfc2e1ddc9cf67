// The transfer-limits table as the screen that asked for the limits pushes it: a section per account
// under its number, the six amounts of each in the record's order, a picture shared, Cancel.
#include "tests/ui/ScreenTestSupport.h"

#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/PopoverController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/RecordingShareSheets.h"
#include "transfers/BKTransferLimitTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

namespace transfer_limit_table_test {
namespace {

using Limits = BKTransferLimitTableViewController;

// One table row as read from its cell; the stream operator lets gtest print a mismatching row.
struct Row {
    std::string caption;
    std::string value;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.caption << " | " << row.value << "}";
}

// Records as "gtl" gives them; every amount differs, so that a row showing another entry is seen.
const Limits::Records kTwoAccounts = {
    {"0100123456000", "5000000", "4200000", "3000000", "2500000", "9000000", "8750000", "", ""},
    {"0100987654002", "1000", "999", "200", "0", "70", "", "", ""},
};

// The options constructor lets the tablet fixture run the same tests on another device profile.
class TransferLimitTableTest : public ScreenTest {
protected:
    explicit TransferLimitTableTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {}

    // The records are set before the push so the table is built from them; advancing one step lets
    // the push finish. A failed cast is recorded and the null is returned.
    std::shared_ptr<Limits> show(Limits::Records records) {
        auto limits = std::dynamic_pointer_cast<Limits>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier("transferLimitTableViewController"));
        EXPECT_TRUE(limits);
        if (!limits)
            return limits;
        limits->setAccNoList(std::move(records));
        // The root is shown first so that Cancel has a screen to return to.
        driver.showScreen(root);
        driver.rootNavigationController()->pushViewController(limits, false);
        driver.advance(1);
        return limits;
    }

    // The rows of `section` as the customer reads them, each scrolled into view first.
    static std::vector<Row> rows(Limits& limits, int section) {
        // Each row is scrolled to the top and laid out before its cell is read, so cells below the
        // visible area are read too; a row without a cell is recorded as "<no cell>" rather than
        // skipped, which keeps positions aligned with the expected list.
        std::vector<Row> out;
        auto table = limits.tableView();
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            table->setContentOffset({0, table->rectForRowAtIndexPath({section, row}).minY()});
            table->layoutIfNeeded();
            auto cell =
                std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({section, row}));
            if (!cell) {
                out.push_back({"<no cell>", ""});
                continue;
            }
            out.push_back({cell->customTextLabel()->text(), cell->textValue()->text()});
        }
        return out;
    }

    // The header is scrolled into view first; the placeholder texts turn a missing header or label
    // into a readable mismatch instead of a crash.
    static std::string headerText(Limits& limits, int section) {
        auto table = limits.tableView();
        table->setContentOffset({0, table->rectForHeaderInSection(section).minY()});
        table->layoutIfNeeded();
        auto header = table->headerViewForSection(section);
        if (!header || header->subviews().empty())
            return "<no header>";
        auto label = std::dynamic_pointer_cast<platform::Label>(header->subviews().front());
        return label ? label->text() : "<no label>";
    }

    std::shared_ptr<ProbeTableScreen> root = platform::ViewController::make<ProbeTableScreen>();
};

// With no records the table has no sections at all, not an empty one.
TEST_F(TransferLimitTableTest, NoRecordsGiveNoSections) {
    auto limits = show({});
    EXPECT_EQ(limits->tableView()->numberOfSections(), 0);
}

TEST_F(TransferLimitTableTest, EachAccountHasItsSectionUnderItsNumberWithItsAmountsInRecordOrder) {
    auto limits = show(kTwoAccounts);
    ASSERT_EQ(limits->tableView()->numberOfSections(), 2);
    EXPECT_EQ(headerText(*limits, 0), "Limits of account 0100123456000");
    EXPECT_EQ(headerText(*limits, 1), "Limits of account 0100987654002");
    // Row 1 is the available amount within the bank (entry 2), not the second field of the reply.
    EXPECT_EQ(rows(*limits, 0), (std::vector<Row>{{"Maximum in this bank", "5,000,000"},
                                                  {"Available in this bank", "4,200,000"},
                                                  {"Maximum to other banks", "3,000,000"},
                                                  {"Available to other banks", "2,500,000"},
                                                  {"Maximum by token", "9,000,000"},
                                                  {"Available by token", "8,750,000"}}));
    // An empty entry shows an empty value, not "0", while "0" itself shows as "0".
    EXPECT_EQ(rows(*limits, 1), (std::vector<Row>{{"Maximum in this bank", "1,000"},
                                                  {"Available in this bank", "999"},
                                                  {"Maximum to other banks", "200"},
                                                  {"Available to other banks", "0"},
                                                  {"Maximum by token", "70"},
                                                  {"Available by token", ""}}));
}

struct ValueCase {
    const char* amount;
    const char* shown;
};

// Each case fills only the first amount; "1234567" shows as "1,234,567", "123" stays ungrouped and
// "" stays empty.
TEST_F(TransferLimitTableTest, AmountsAreGroupedInThousands) {
    const ValueCase cases[] = {
        {"1234567", "1,234,567"}, {"123456", "123,456"}, {"1234", "1,234"}, {"123", "123"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Every case pushes a new controller, so no earlier case's cells are reused.
        auto limits = show({{"0100123456000", c.amount, "", "", "", "", "", "", ""}});
        EXPECT_EQ(rows(*limits, 0).at(0).value, c.shown);
    }
}

// The recorder is created before the screen so it captures the sheet; section 0 has no footer,
// since the share tile sits below the last account only, and the table is scrolled to its bottom
// so "Share" is on screen to tap.
TEST_F(TransferLimitTableTest, TheShareTileUnderTheLastAccountSharesOneJpeg) {
    testing_support::RecordingShareSheets sheets;
    auto limits = show(kTwoAccounts);
    auto table = limits->tableView();
    EXPECT_FALSE(table->footerViewForSection(0));
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText("Share");
    driver.advance(1);
    ASSERT_EQ(sheets.sheets().size(), 1u);
    const auto& items = sheets.last()->activityItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, platform::ActivityItem::Kind::JpegImage);
    EXPECT_FALSE(items[0].jpegData.empty());
    EXPECT_EQ(limits->presentedViewController(), sheets.last());
}

TEST_F(TransferLimitTableTest, CancelReturnsToTheRoot) {
    auto limits = show(kTwoAccounts);
    auto cancel = limits->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), "Cancel");
    cancel->performAction();
    driver.advance(1);
    EXPECT_EQ(driver.visibleScreen(), root);
}

// Passes a tablet device profile to the base fixture, leaving every helper unchanged.
class TabletTransferLimitTableTest : public TransferLimitTableTest {
protected:
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = platform::DeviceProfile::tablet();
        return options;
    }
    TabletTransferLimitTableTest() : TransferLimitTableTest(tablet()) {}
};

// The last row of the second section is 80 high on a tablet; calling the share action directly
// shows the sheet inside the sharing popover, and nothing is presented modally.
TEST_F(TabletTransferLimitTableTest, RowsAreTallerAndTheSheetShowsInAPopover) {
    testing_support::RecordingShareSheets sheets;
    auto limits = show(kTwoAccounts);
    auto table = limits->tableView();
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 5}).height(), 80);
    limits->btn_share();
    driver.advance(1);
    ASSERT_TRUE(limits->sharingPopover());
    EXPECT_EQ(limits->sharingPopover()->contentViewController(), sheets.last());
    EXPECT_FALSE(limits->presentedViewController());
}

} // namespace
} // namespace transfer_limit_table_test
