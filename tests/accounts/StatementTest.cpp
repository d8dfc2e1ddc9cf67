// The mini-statement form and the statement receipt it opens: what the form sends, what it does with
// each kind of answer, and how the receipt lays out the lists its caller gives it.
#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountBillsService.h"
#include "accounts/BKAccountBillsViewController.h"
#include "accounts/BKBalanceScreensRegistration.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/ShippedStrings.h"
#include "testing/ShownTexts.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKTextFieldCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace statement_test {
namespace {

using testing_support::ScriptedReply;

// When packing yields nothing, the field becomes empty rather than throwing, so a malformed input
// shows up as a bad-format reply instead of a crashed test.
std::string marked(std::string_view digits) {
    return test_bank::packMarkedDigitPairs(digits).value_or("");
}

// A registered English customer with one stored account, the forms registered in the storyboards.
class StatementTest : public ScreenTest {
protected:
    // Registering the screens lets the storyboard resolve the identifiers used by make. Pointing
    // the shared utility at the app's context lets the form see accounts saved by storeAccount.
    // The app member is initialised before this body runs.
    StatementTest() {
        BKRegisterBalanceScreens();
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Saves one Account row. A failed insert or save ends only this helper, and the save error's
    // description is printed with the failure.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        platform::Error error;
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // A wrong or missing screen fails the test with the class that was actually made, or
    // "nothing", and returns null, so callers must check the result.
    template <class Screen> std::shared_ptr<Screen> make(const std::string& identifier) {
        auto made =
            platform::Storyboard::named("Storyboard_en")->instantiateViewControllerWithIdentifier(identifier);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        return screen;
    }

    // The statement form with its only account chosen and the password typed.
    std::shared_ptr<BKAccountBillsViewController> filledForm(std::string_view password) {
        auto form = make<BKAccountBillsViewController>("billsViewController");
        if (!form)
            return form;
        driver.showScreen(form);
        auto table = form->tableView();
        // Two taps choose the only stored account and then the password row. The keys are then
        // typed one at a time through the driver.
        driver.tapRow(table, {0, 0});
        driver.tapRow(table, {1, 0});
        for (char key : password)
            driver.type(std::string(1, key));
        return form;
    }

    // The send row is the first row of section 2.
    void tapSend(BKAccountBillsViewController& form) { driver.tapRow(form.tableView(), {2, 0}); }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// The rows of a receipt as "caption: value", section by section.
std::vector<std::vector<std::string>> receiptRows(BKBillReceiptTableViewController& receipt) {
    std::vector<std::vector<std::string>> sections;
    auto table = receipt.tableView();
    for (int section = 0; section < table->numberOfSections(); ++section) {
        std::vector<std::string> rows;
        for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
            // Each row is scrolled to and laid out before its cell is asked for, so that rows
            // beyond the first screen also have a cell to read.
            table->setContentOffset({0, table->rectForRowAtIndexPath({section, row}).minY()});
            table->layoutIfNeeded();
            auto cell =
                std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({section, row}));
            // A missing cell, label or value records "<no cell>", so the comparison names the
            // broken row instead of dereferencing null.
            if (!cell || !cell->customTextLabel() || !cell->textValue()) {
                rows.push_back("<no cell>");
                continue;
            }
            rows.push_back(cell->customTextLabel()->text() + ": " + cell->textValue()->text());
        }
        sections.push_back(rows);
    }
    return sections;
}

std::vector<std::string> movement(const std::string& description, const std::string& amount,
                                  const std::string& date) {
    // The three rows of one section, in receipt order: description, amount and date, each behind
    // its localised caption.
    return {BKLocalizedString("APPLICATION_UI_DESC") + ": " + description,
            BKLocalizedString("APPLICATION_UI_AMOUNT2") + ": " + amount,
            BKLocalizedString("APPLICATION_UI_DATE") + ": " + date};
}

TEST_F(StatementTest, AStatementOpensTheReceiptWithTheCommandsListsAndHeader) {
    storeAccount("0100123456000", "j1", "01");
    // Balance 125000000 with the sign "+" as the last field, two movements and the account, whose
    // characters 4 and 5 ("00") make it a rial account.
    const std::string reply = "trn0|" + marked("125000000") + "|101" + marked("0312250000") + "-|102" +
                              marked("03140") + "+|" + marked("0100001234567") + "|+|";
    // The request carries the typed password and then the account code "j1", not the account
    // number.
    network->expect(request("trn 7391 j1"), ScriptedReply::ok(reply));
    auto form = filledForm("7391");
    ASSERT_TRUE(form);
    tapSend(*form);
    // The push animation must finish before the navigation stack and the visible screen show the
    // receipt.
    driver.advance(platform::kPushTransitionDuration);

    ASSERT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKAccountBillsViewController", "BKBillReceiptTableViewController"}));
    EXPECT_FALSE(driver.visibleAlert());
    auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    const auto& command = *form->accountBillsService();
    EXPECT_TRUE(command.receipt());
    ASSERT_EQ(command.amountsArray().size(), 2u);
    // The receipt must get the command's lists as they stand. Only the dates are checked against
    // literals, which are read from each movement's leading day digits: "0312…" gives "03/12 ".
    EXPECT_EQ(receipt->amounts(), command.amountsArray());
    EXPECT_EQ(receipt->times(), (std::vector<std::string>{"03/12 ", "03/14 "}));
    EXPECT_EQ(receipt->descreptions(), command.descriptionsArray());
    EXPECT_EQ(receipt->titleDesc(), command.hearderOfReceipt());
    EXPECT_FALSE(receipt->titleDesc().empty());
    // Expected rows are built from the command's own lists, so this checks the receipt's layout
    // and not the wording.
    EXPECT_EQ(receiptRows(*receipt),
              (std::vector<std::vector<std::string>>{
                  movement(command.descriptionsArray()[0], command.amountsArray()[0], "03/12 "),
                  movement(command.descriptionsArray()[1], command.amountsArray()[1], "03/14 ")}));
    // The form keeps what was typed for another request.
    EXPECT_EQ(form->accountpassword(), "7391");
}

// Refusals, failures and statements that do not fit arrive as texts and stay on the form.
TEST_F(StatementTest, TextAnswersAreShownInAnAlertOnTheForm) {
    storeAccount("0100123456000", "j1", "01");
    // A refusal, a reply holding only the balance field (which fits no statement layout), and an
    // HTTP 503 all reach the form as a single text.
    const std::vector<std::pair<ScriptedReply, std::string>> cases = {
        {ScriptedReply::ok("trn1acc.wrongpassword"), BKLocalizedString("acc.wrongpassword")},
        {ScriptedReply::ok("trn0|" + marked("125000000") + "|"), BKLocalizedString("ERR_BAD_FORMAT")},
        {ScriptedReply::status(503, ""), BKLocalizedString("http.503")},
    };
    auto form = filledForm("7391");
    ASSERT_TRUE(form);
    // The same form is reused: after each alert is dismissed, the next send must work again.
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(text);
        network->expect(request("trn 7391 j1"), reply);
        tapSend(*form);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
        EXPECT_EQ(alert->message, text);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        // Tapping the only button must close the alert without pushing the receipt.
        driver.tapAlertButton(0);
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKAccountBillsViewController"});
    }
}

class ReceiptTest : public StatementTest {
protected:
    // Sets the four lists directly on a storyboard receipt, with no command behind it, and shows
    // it; the header text is set last, before showing.
    std::shared_ptr<BKBillReceiptTableViewController> showReceipt(std::vector<std::string> descreptions,
                                                                  std::vector<std::string> amounts,
                                                                  std::vector<std::string> times,
                                                                  std::string header) {
        auto receipt = make<BKBillReceiptTableViewController>("billReceiptTableViewController");
        if (!receipt)
            return receipt;
        receipt->setDescreptions(std::move(descreptions));
        receipt->setAmounts(std::move(amounts));
        receipt->setTimes(std::move(times));
        receipt->setTitleDesc(std::move(header));
        driver.showScreen(receipt);
        return receipt;
    }

    static std::string headerText(BKBillReceiptTableViewController& receipt) {
        // Returns the first label among section 0's header subviews. "<no header>" and "<no
        // label>" mark the two ways the header can fail to show text.
        auto header = receipt.tableView()->headerViewForSection(0);
        if (!header)
            return "<no header>";
        for (const auto& view : header->subviews())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        return "<no label>";
    }
};

TEST_F(ReceiptTest, ShowsOneSectionOfThreeRowsPerAmountUnderTheHeader) {
    // Format characters in the header are shown as they stand.
    auto receipt = showReceipt({"Salary", "Transfer"}, {"1,000 Rial", "250 Rial-"}, {"03/12 ", "03/14 "},
                               "Account 0100 %@ 100% %d");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receiptRows(*receipt),
              (std::vector<std::vector<std::string>>{movement("Salary", "1,000 Rial", "03/12 "),
                                                     movement("Transfer", "250 Rial-", "03/14 ")}));
    auto table = receipt->tableView();
    // Scrolling back to the top makes section 0's header exist before it is read.
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    EXPECT_EQ(headerText(*receipt), "Account 0100 %@ 100% %d");
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 40);
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 50);
    // Sections after the first get a near-zero header height, which is compared as a double.
    EXPECT_DOUBLE_EQ(table->rectForHeaderInSection(1).height(), 0.01);
    EXPECT_EQ(table->rectForFooterInSection(0).height(), 7);
    // Every caption, the amount's too, is in her text colour.
    auto description = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 0}));
    auto amount = std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(description && amount);
    const auto& textColour = BKUtility::sharedUtility().FontColor();
    EXPECT_TRUE(description->customTextLabel()->textColor()->hasSameComponents(*textColour));
    EXPECT_TRUE(amount->customTextLabel()->textColor()->hasSameComponents(*textColour));
    // The amount is shown in a text field that must not take input.
    EXPECT_FALSE(amount->textValue()->isUserInteractionEnabled());
}

// The lists are the caller's; shorter description or date lists show "" rather than reading past
// their end.
TEST_F(ReceiptTest, ShortListsShowEmptyTexts) {
    // One description and no dates for two amounts: the second section shows an empty description,
    // and both show empty dates.
    auto receipt = showReceipt({"Salary"}, {"1,000 Rial", "250 Rial-"}, {}, "Header");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receiptRows(*receipt),
              (std::vector<std::vector<std::string>>{movement("Salary", "1,000 Rial", ""),
                                                     movement("", "250 Rial-", "")}));
}

// A statement of a period without movements, from the form: the receipt still shows the header with her
// balance, and says under it that there were none.
TEST_F(StatementTest, AStatementWithoutMovementsShowsItsHeaderAndSaysSo) {
    storeAccount("0100123456000", "j1", "01");
    network->expect(request("trn 7391 j1"),
                    ScriptedReply::ok("trn0|" + marked("125000000") + "|" + marked("0100001234567") + "|+|"));
    auto form = filledForm("7391");
    ASSERT_TRUE(form);
    tapSend(*form);
    driver.advance(platform::kPushTransitionDuration);
    auto receipt = std::dynamic_pointer_cast<BKBillReceiptTableViewController>(driver.visibleScreen());
    ASSERT_TRUE(receipt);
    const auto table = receipt->tableView();
    // Even without movements there is one section, with no rows, so the section header still
    // carries the balance.
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
    const auto& header = form->accountBillsService()->hearderOfReceipt();
    EXPECT_NE(header.find("125,000,000"), std::string::npos) << header;
    std::vector<std::string> shown;
    for (const auto& text : testing_support::shownTexts(*receipt->view())) {
        // Every text on the receipt must be shown uncut.
        EXPECT_EQ(text.cut, "") << text.text;
        shown.push_back(text.text);
    }
    // The header and the shipped no-movements wording must both be among the shown texts, whatever
    // else is on screen.
    EXPECT_THAT(shown, ::testing::IsSupersetOf(
                           {header, testing_support::shippedWords("APPLICATION_UI_STATEMENT_NO_MOVEMENTS")}));
}

} // namespace
} // namespace statement_test
