// The token picker and the one table of token kinds behind it: what each row reports, that a picker
// nobody listens to stays, and its rows on a phone and a tablet.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTokenPickerScreen.h"
#include "banking/BKTokenTypes.h"
#include "core/BKLocalization.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "transfers/BKTokenSelectionViewController.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

namespace token_picker_test {
namespace {

// Exercises the token picker that BKPushTokenPicker pushes and the code-to-index table in
// BKTokenTypes. TokenChoices records each index the picker reports. The fixture pushes the picker
// over a probe screen, lays it out and reads its row labels. A tablet fixture repeats the layout
// check with the tablet device profile. Each test builds its own picker and listener, so a
// listener's list holds only its own picker's reports.
class TokenChoices : public BKTokenSelectionViewControllerDelegate {
public:
    void tokenSelectionViewControllerDidSelectedToken(BKTokenPickerScreen&, int index) override {
        // Appends rather than overwrites, so a test can see that one tap reports exactly one
        // index.
        indexes.push_back(index);
    }
    std::vector<int> indexes;
};

class TokenPickerTest : public ScreenTest {
protected:
    // Empty options keep the environment's default device; the tablet fixture passes a tablet
    // profile.
    explicit TokenPickerTest(testing_support::TestEnvironment::Options options = {})
        : ScreenTest(std::move(options)) {}

    // The picker made by class name, as a confirmation screen of any folder makes it, pushed over a
    // screen of its own.
    std::shared_ptr<BKTokenSelectionViewController> open(std::vector<std::string> codes,
                                                         const std::shared_ptr<TokenChoices>& choices) {
        // The picker needs a screen to be pushed from and to go back to. Keeping that screen in
        // below lets tests compare the visible screen after a pick.
        below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        BKPushTokenPicker(*below, std::move(codes), choices);
        // The push must finish its transition before the visible screen is the picker.
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKTokenSelectionViewController>(driver.visibleScreen());
        if (picker)
            picker->tableView()->layoutIfNeeded();
        return picker;
    }

    std::string rowText(BKTokenSelectionViewController& picker, int row) {
        auto cell = picker.tableView()->cellForRowAtIndexPath({0, row});
        // A missing cell gives "<no row>", so the comparison fails with a readable value instead
        // of dereferencing null.
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    std::shared_ptr<ProbeTableScreen> below;
};

TEST(TokenTypesTest, CodesAndIndexesMapBothWaysAndEverythingElseIsNone) {
    // Six codes map to 0 to 5 and "07" maps to 6. An empty code, a single digit, a third digit or
    // a leading space also give 6, so a code must match exactly.
    const std::vector<std::pair<std::string, int>> cases = {
        {"05", 0}, {"01", 1}, {"10", 2}, {"11", 3},  {"08", 4},  {"09", 5},
        {"07", 6}, {"", 6},   {"5", 6},  {"010", 6}, {" 01", 6},
    };
    for (const auto& [code, index] : cases) {
        EXPECT_EQ(BKTokenTypeIndex(code), index) << code;
        // The reverse mapping is checked only for indexes other than kBKNoTokenType, since several
        // codes land on that one.
        if (index != kBKNoTokenType) {
            EXPECT_EQ(BKTokenTypeCode(index), code);
        }
    }
    // kBKNoTokenType and indexes outside the table, below or above it, give an empty code.
    for (const int none : {kBKNoTokenType, -1, 7})
        EXPECT_EQ(BKTokenTypeCode(none), "") << none;
}

// Every row reports its code's index, a code outside the table 6, the same code the same index each
// time it is listed; the picker then goes back to the screen that opened it.
TEST_F(TokenPickerTest, EachRowReportsItsKindAndThePickerGoes) {
    const std::vector<std::string> codes = {"05", "01", "10", "11", "08", "09", "07", "01"};
    // The last "01" repeats row 1's code and must again report 1, so the index comes from the
    // code, not from the row's position.
    const std::vector<int> indexes = {0, 1, 2, 3, 4, 5, 6, 1};
    for (std::size_t row = 0; row < codes.size(); ++row) {
        SCOPED_TRACE(codes[row]);
        auto choices = std::make_shared<TokenChoices>();
        auto picker = open(codes, choices);
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->tableView()->numberOfRowsInSection(0), static_cast<int>(codes.size()));
        driver.tapRow(picker->tableView(), {0, static_cast<int>(row)});
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(choices->indexes, std::vector<int>{indexes[row]});
        // After a reported pick, the picker is popped back to the screen below.
        EXPECT_EQ(driver.visibleScreen(), below);
    }
}

TEST_F(TokenPickerTest, RowsAreLabelledByTheirCodeAlsoOutsideTheTable) {
    auto picker = open({"10", "07"}, std::make_shared<TokenChoices>());
    ASSERT_TRUE(picker);
    EXPECT_EQ(rowText(*picker, 0), BKLocalizedString("TOKEN10"));
    EXPECT_NE(rowText(*picker, 0), "TOKEN10") << "the shipped tables name every kind";
    // A code missing from the string tables shows its lookup key, "TOKEN" plus the code, as the
    // label.
    EXPECT_EQ(rowText(*picker, 1), "TOKEN07");
    EXPECT_EQ(picker->title(), BKLocalizedString("BKTokenSelectionViewController_Title"));
}

TEST_F(TokenPickerTest, WithoutSomeoneToTellATapChangesNothing) {
    auto choices = std::make_shared<TokenChoices>();
    // With no listener passed, the tap has no one to report to and the picker stays.
    auto picker = open({"05", "01"}, nullptr);
    ASSERT_TRUE(picker);
    driver.tapRow(picker->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), picker) << "no delegate";

    picker = open({"05", "01"}, choices);
    ASSERT_TRUE(picker);
    // Drops the only reference the test holds. The picker is then expected to stay on a tap, so it
    // must not keep the listener alive itself.
    choices.reset();
    driver.tapRow(picker->tableView(), {0, 1});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), picker) << "a delegate that has gone";
}

TEST_F(TokenPickerTest, AnEmptyListShowsNoRow) {
    auto picker = open({}, std::make_shared<TokenChoices>());
    ASSERT_TRUE(picker);
    auto table = picker->tableView();
    // An empty code list still gives one section, with no rows in it.
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
}

class TokenPickerOnTabletTest : public TokenPickerTest {
protected:
    TokenPickerOnTabletTest() : TokenPickerTest(tablet()) {}
    static testing_support::TestEnvironment::Options tablet() {
        testing_support::TestEnvironment::Options options;
        options.device = platform::DeviceProfile::tablet();
        return options;
    }
};

// Rows are centred without an accessory, under no section header, taller on a tablet.
void expectRowLayout(BKTokenSelectionViewController& picker, double height) {
    auto table = picker.tableView();
    // Only rows 0 and 1 are checked, so callers open the picker with two codes.
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 0);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(table->rectForRowAtIndexPath({0, row}).height(), height);
        auto cell = table->cellForRowAtIndexPath({0, row});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->textAlignment(), platform::TextAlignment::Center);
        EXPECT_EQ(cell->accessoryType(), platform::TableViewCellAccessoryType::None);
    }
}

TEST_F(TokenPickerTest, PhoneRows) {
    auto picker = open({"05", "01"}, std::make_shared<TokenChoices>());
    ASSERT_TRUE(picker);
    expectRowLayout(*picker, BKTokenSelectionViewController::kPhoneRowHeight);
    // The constant is checked as well as the laid-out rows, so a change to the phone height shows
    // up here.
    EXPECT_EQ(BKTokenSelectionViewController::kPhoneRowHeight, 59);
}

TEST_F(TokenPickerOnTabletTest, TabletRows) {
    auto picker = open({"05", "01"}, std::make_shared<TokenChoices>());
    ASSERT_TRUE(picker);
    // The tablet height is checked the same way, against its own constant.
    expectRowLayout(*picker, kBKTabletRowHeight);
    EXPECT_EQ(kBKTabletRowHeight, 80);
}

} // namespace
} // namespace token_picker_test
