// The charge price picker: the amounts of each operator and the one it hands back.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace select_sim_price_test {
namespace {

using Picker = BKSelectSIMPriceViewController;

class PriceListener : public BKSelectSIMPriceViewControllerDelegate {
public:
    void selectSIMPriceViewControllerDidSelectedPrice(Picker&, const std::string& price) override {
        prices.push_back(price);
    }
    std::vector<std::string> prices;
};

class SelectSIMPriceTest : public ScreenTest {
protected:
    // The picker as the charge screens open it: made by class name, operator and delegate set, pushed.
    std::shared_ptr<Picker> open(std::int32_t operatorIndex,
                                 const std::shared_ptr<BKSelectSIMPriceViewControllerDelegate>& delegate) {
        auto opener = std::make_shared<ProbeTableScreen>();
        driver.showScreen(opener);
        auto picker = std::dynamic_pointer_cast<Picker>(BKScreenCatalog::make(Picker::kClassName));
        EXPECT_TRUE(picker);
        if (!picker)
            return nullptr;
        picker->setOperator(operatorIndex);
        picker->setDelegate(delegate);
        opener->navigationController()->pushViewController(picker, false);
        driver.runUntilIdle();
        picker->tableView()->layoutIfNeeded();
        return picker;
    }

    static std::vector<std::string> rowTexts(Picker& picker) {
        std::vector<std::string> texts;
        auto& table = *picker.tableView();
        for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
            auto cell = picker.tableViewCellForRowAtIndexPath(table, {0, row});
            texts.push_back(cell->textLabel()->text());
        }
        return texts;
    }
};

TEST_F(SelectSIMPriceTest, EachOperatorListsItsAmountsInRials) {
    const std::string rial = " " + BKLocalizedString("rial");
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> cases = {
        {-1, {}},
        {0, {"20,000", "50,000", "100,000", "200,000", "500,000", "1,000,000"}},
        {1, {}},
        {2, {"20,000", "50,000", "100,000", "200,000"}},
        {3, {"50,000", "100,000", "200,000", "500,000"}},
        {4, {}},
    };
    for (const auto& [operatorIndex, amounts] : cases) {
        auto picker = open(operatorIndex, nullptr);
        ASSERT_TRUE(picker);
        std::vector<std::string> expected;
        for (const auto& amount : amounts)
            expected.push_back(amount + rial);
        EXPECT_EQ(rowTexts(*picker), expected) << operatorIndex;
    }
}

// The delegate gets the amount as listed, not the row's grouped text; the picker goes back to its
// opener, also when nobody listens.
TEST_F(SelectSIMPriceTest, ATapHandsBackThePlainAmountAndPops) {
    const auto listener = std::make_shared<PriceListener>();
    for (const auto& [operatorIndex, row] : {std::pair{0, 4}, std::pair{3, 3}}) {
        auto picker = open(operatorIndex, listener);
        ASSERT_TRUE(picker);
        driver.tapRow(picker->tableView(), {0, row});
        driver.runUntilIdle();
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"});
    }
    EXPECT_EQ(listener->prices, (std::vector<std::string>{"500000", "500000"}));

    auto picker = open(2, nullptr);
    ASSERT_TRUE(picker);
    driver.tapRow(picker->tableView(), {0, 0});
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"});
}

// The customer can also leave without choosing: the back button stands beside the bank's logo, for
// an operator with amounts as for one without, and nobody hears of a price.
TEST_F(SelectSIMPriceTest, BackLeavesWithoutAnAmount) {
    const auto listener = std::make_shared<PriceListener>();
    for (const std::int32_t operatorIndex : {0, 1}) {
        auto picker = open(operatorIndex, listener);
        ASSERT_TRUE(picker);
        EXPECT_TRUE(picker->navigationItem().leftBarButtonItem()) << "the logo";
        driver.tapBack();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeTableViewController"})
            << operatorIndex;
    }
    EXPECT_TRUE(listener->prices.empty());
}

} // namespace
} // namespace select_sim_price_test
