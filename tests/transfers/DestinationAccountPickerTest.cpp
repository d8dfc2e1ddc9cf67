// The destination-account picker: each offered account named by its type and masked, the unmasked
// number reported, a picker nobody listens to staying, and what the list shows when it reappears.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKDestinationAccountPickerScreen.h"
#include "core/commands/BKAccountList.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "transfers/BKDestAccSelectViewController.h"
#include "ui/BKAccountManagementCell.h"

#include <gtest/gtest.h>

namespace destination_account_picker_test {
namespace {

// Records each account number the picker reports to its delegate, in call order, so a test can
// check that one tap gives exactly one report.
class AccountChoices : public BKDestinationAccountSelectViewControllerDelegate {
public:
    void destinationAccountSelectViewControllerDidSelectedAccount(BKDestinationAccountPickerScreen&,
                                                                  const std::string& account) override {
        accounts.push_back(account);
    }
    // Empty until the picker calls back; a picker that never reports leaves it empty.
    std::vector<std::string> accounts;
};

class DestinationAccountPickerTest : public ScreenTest {
protected:
    // The picker as an opener of another folder makes it: from the storyboard, through its role.
    std::shared_ptr<BKDestAccSelectViewController> open(std::vector<std::string> accounts,
                                                        const std::shared_ptr<AccountChoices>& choices) {
        // A probe screen is shown first so the picker has a navigation controller to be pushed on,
        // and a screen that tests compare with the visible screen once the picker pops itself.
        below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        auto made =
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(BKDestinationAccountPickerScreen::kIdentifier);
        // The storyboard returns a plain view controller, and the accounts and delegate are set
        // through the picker role; if the cast fails the helper returns null and each test's
        // ASSERT_TRUE stops there.
        auto role = std::dynamic_pointer_cast<BKDestinationAccountPickerScreen>(made);
        if (!role)
            return nullptr;
        role->setAllAccounts(std::move(accounts));
        role->setDelegate(choices);
        below->navigationController()->pushViewController(made, true);
        // Advancing by the push duration finishes the push, so the visible screen read next is the
        // picker and not the probe below it.
        driver.advance(platform::kPushTransitionDuration);
        auto picker = std::dynamic_pointer_cast<BKDestAccSelectViewController>(driver.visibleScreen());
        // Lays out the table so its cells exist before row() asks for one.
        if (picker)
            picker->tableView()->layoutIfNeeded();
        return picker;
    }

    // Returns the name and number texts of row index in section 0; a missing cell or label gives
    // {"<no row>", ""}, which fails the comparison instead of dereferencing null.
    static std::pair<std::string, std::string> row(BKDestAccSelectViewController& picker, int index) {
        auto cell = std::dynamic_pointer_cast<BKAccountManagementCell>(
            picker.tableView()->cellForRowAtIndexPath({0, index}));
        if (!cell || !cell->accountNameLable() || !cell->accountNumberLable())
            return {"<no row>", ""};
        return {cell->accountNameLable()->text(), cell->accountNumberLable()->text()};
    }

    std::shared_ptr<ProbeTableScreen> below;
};

// The first two characters pick the name ("01", "02", "03"; others have none), and the mask is
// nine asterisks plus everything from the tenth character on, as a left-to-right run:
// "0100987654002" keeps "4002".
TEST_F(DestinationAccountPickerTest, TypeNamesAndMasks) {
    struct Case {
        std::string account, name, masked;
    };
    const std::vector<Case> cases = {
        {"0100987654002", "Current account", "*********4002"},
        {"0200001001009", "Short-term deposit", "*********1009"},
        {"0300001001009", "Savings account", "*********1009"},
        {"0400001001009", "", "*********1009"}, // another type has no name
        {"6100555001006", "", "*********1006"},
        {"0112345678", "Current account", "*********8"}, // shorter: what there is from the tenth on
        {"01234", "Current account", "*********"},       // under ten characters: the asterisks alone
        {"", "", "*********"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accountTypeName(c.account), c.name) << c.account;
        EXPECT_EQ(BKDestAccSelectViewController::maskedNumberOf(c.account),
                  platform::leftToRightRun(c.masked))
            << c.account;
    }
}

TEST_F(DestinationAccountPickerTest, RowsShowTheOfferedAccountsAndATapReportsTheUnmaskedNumber) {
    const std::vector<std::string> offered = {"0100987654002", "0200001001009", "0400001001009"};
    // Each pass opens a fresh picker with fresh choices, because the picker pops itself after a
    // tap.
    for (int tapped = 0; tapped < static_cast<int>(offered.size()); ++tapped) {
        SCOPED_TRACE(tapped);
        auto choices = std::make_shared<AccountChoices>();
        auto picker = open(offered, choices);
        ASSERT_TRUE(picker);
        ASSERT_EQ(picker->tableView()->numberOfRowsInSection(0), 3);
        EXPECT_EQ(row(*picker, 1), (std::pair<std::string, std::string>{
                                       "Short-term deposit", platform::leftToRightRun("*********1009")}));
        driver.tapRow(picker->tableView(), {0, tapped});
        driver.advance(platform::kPushTransitionDuration);
        // One tap must give one report, carrying the unmasked account, not the masked text shown
        // in the row.
        EXPECT_EQ(choices->accounts, std::vector<std::string>{offered[static_cast<std::size_t>(tapped)]});
        EXPECT_EQ(driver.visibleScreen(), below) << "the picker pops itself";
    }
}

TEST_F(DestinationAccountPickerTest, WithoutADelegateATapDoesNothingAndAnEmptyListShowsNoRows) {
    auto choices = std::make_shared<AccountChoices>();
    auto picker = open({"0100987654002"}, choices);
    ASSERT_TRUE(picker);
    // Drops the test's only reference to the delegate; the test then expects the tap to leave the
    // picker on screen.
    choices.reset();
    driver.tapRow(picker->tableView(), {0, 0});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), picker) << "nobody heard the choice: the picker stays";

    // A second open pushes over a new probe screen; an empty list must give zero rows.
    auto empty = open({}, std::make_shared<AccountChoices>());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(DestinationAccountPickerTest, TheListShowsTheOfferedAccountsAsTheyAreAtEachAppearance) {
    auto choices = std::make_shared<AccountChoices>();
    auto picker = open({"0100987654002"}, choices);
    ASSERT_TRUE(picker);
    // Replaces the list after the picker is shown; the rows follow only once viewWillAppear and a
    // layout have run, so row 1 becomes the savings account.
    picker->setAllAccounts({"0100987654002", "0300001001009"});
    picker->viewWillAppear(false);
    picker->tableView()->layoutIfNeeded();
    EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(row(*picker, 1), (std::pair<std::string, std::string>{
                                   "Savings account", platform::leftToRightRun("*********1009")}));
}

} // namespace
} // namespace destination_account_picker_test
