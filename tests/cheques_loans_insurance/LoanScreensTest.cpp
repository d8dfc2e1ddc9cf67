// The own bank's loan screens: the checks of the two loan-number forms, where the first step of a
// payment goes with each kind of loan record, the amount the details screen lets through against the
// remaining debt, the fee payment's request, and the way back to the first step after any payment reply.
#include "tests/ui/ScreenTestSupport.h"

#include "cheques_loans_insurance/BKFacilitiesInfoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentInViewController.h"
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTransferCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace loan_screens_test {
namespace {

using testing_support::pasteIntoRow;
using testing_support::textFieldShownAt;

using Information = BKFacilitiesInfoViewController;
using StepOne = BKFacilitiesPaymentInViewController;
using Details = BKGeneralFacilityInfoController;
using Fee = BKFacilitiesPaymentInStepTwoViewController;
using testing_support::ScriptedReply;

// Fifteen zeros fill the field after the loan number in the fee-only and civil records; the
// presented record puts 000000000120000 there, which the details show as its current amount
// 120,000.
const std::string kZeros15(15, '0');
// Both numbers that begin with 66 are treated as civil-participation loans by showDetails; the
// fee-only record under this number still opens the fee payment.
const std::string kFeeLoan = "6600001002005";
const std::string kCivilLoan = "6600001003003";
// A 62 number takes the eleven-row details of any other loan.
const std::string kPresentedLoan = "6200001004008";
// Valid check digits, but not a loan of the own bank.
const std::string kForeignLoan = "1200001004001";
// Differs from kPresentedLoan only in its last digit, so only the check digit fails.
const std::string kWrongCheckDigit = "6200001004009";

// Opens with Q0 where the other records open with 10; its digits end in 250000, which the fee
// screen must show as 250,000.
const std::string kFeeOnlyRecord = "|Q0" + kFeeLoan + kZeros15 + "000000000000000000000250000|Sara|";
// Traced against the rows the first-step test expects: 14010115 shows as 1401/01/15, 0002 as 2
// overdue, 000000001500000 as the debt 1,500,000, 14050115 after the name as 1405/01/15, and
// 00240010 as 24 stages with 10 paid.
const std::string kCivilRecord =
    "|10" + kCivilLoan + kZeros15 + "140101150002000000001500000|Sara|14050115|00240010|";
// Traced the same way: 120000 is the current amount, 14020115 the paid date 1402/01/15, 0001 one
// delayed, 000000001500000 the debt, 14070115 the instalment date, 0036 and 0012 all and paid
// instalments, 20 what remains today and 300 the penalty.
const std::string kPresentedRecord = "|10" + kPresentedLoan + "000000000120000" + "14020115" + "0001" +
                                     "000000001500000" + "|Sara|14070115|" + "0036" + "0012" +
                                     "000000000000020" + "300|";

// Expected texts are looked up in the loaded table, so the checks hold whichever language is
// active.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

// The row's cell, scrolled into view: the eleven detail rows push the fields below the screen.
std::shared_ptr<platform::TableViewCell> cellAt(platform::TableView& table, platform::IndexPath indexPath) {
    // Layout first so the content size and row rectangles are current before they are measured.
    table.layoutIfNeeded();
    // The largest offset the content allows: content 900 high in a view 600 high gives 300, and
    // content that fits gives 0.
    const double lowest = std::max(0.0, table.contentSize().height - table.bounds().height());
    // The row's top is scrolled to the top of the view, but never past the end of the content, so
    // the last rows stop where the content ends.
    table.setContentOffset({0, std::min(table.rectForRowAtIndexPath(indexPath).minY(), lowest)});
    // Layout again at the new offset so the row's cell exists before it is asked for.
    table.layoutIfNeeded();
    return table.cellForRowAtIndexPath(indexPath);
}

// Each test gets a fresh app and store from the member below, holding just the one account the
// constructor stores.
class LoanScreensTest : public ScreenTest {
protected:
    // The utility is given the app's store before any screen is made, so the forms read accounts
    // from the same store.
    LoanScreensTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        // Account code j1 is what every request in these tests carries after the command's name or
        // arguments.
        storeAccount("0100123456000", "j1", "01");
    }

    // An assertion here leaves only this helper, not the test, so a failed insert or save also
    // shows up as later failures.
    void storeAccount(const std::string& number, const std::string& code, const std::string& name) {
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        row->setName(name);
        platform::Error error;
        // The save's error description becomes the failure message.
        ASSERT_TRUE(context.save(&error)) << error.description;
    }

    // Screens come from the English storyboard by identifier; a screen of the wrong class fails
    // with the class that was made, or nothing, and yields null, so callers return early.
    template <class Screen> static std::shared_ptr<Screen> make(std::string_view identifier) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(identifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        return screen;
    }

    // A loan-number form shown, with or without the one stored account chosen, and its fields filled.
    template <class Screen>
    std::shared_ptr<Screen> showForm(bool chooseAccount, const std::string& loan,
                                     const std::string& password) {
        // Each call makes and shows a new screen, so cases in a loop never see the fields of an
        // earlier one.
        auto screen = make<Screen>(Screen::kIdentifier);
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        // Leaving the account unchosen is what makes the first check case report the missing
        // account.
        if (chooseAccount)
            driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        // Field rows are addressed by their tags in the field section, the loan number before the
        // password.
        pasteIntoRow(*screen->tableView(), {Screen::kFieldSection, Screen::kLoanNumberTag}, loan);
        pasteIntoRow(*screen->tableView(), {Screen::kFieldSection, Screen::kAccountPasswordTag}, password);
        return screen;
    }

    // A second step pushed above a screen it goes back to.
    template <class Screen, class Configure> std::shared_ptr<Screen> pushSecondStep(Configure configure) {
        auto screen = make<Screen>(Screen::kIdentifier);
        if (!screen)
            return nullptr;
        // Configured before it is pushed, so its table loads with the given values.
        configure(*screen);
        // A probe screen becomes the root first, giving the second step a screen below it to go
        // back to.
        driver.showScreen(std::make_shared<ProbeTableScreen>());
        driver.rootNavigationController()->pushViewController(screen, false);
        // Layout so the pushed table's rows exist before a test types into them.
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<Details> showDetails(const std::string& loan, const std::string& debt) {
        // Row 7 holds the debt of a civil-participation loan, row 10 that of any other.
        const bool civil = loan.starts_with("66");
        // The middle rows all hold 1, since these tests read only the loan number and the debt; a
        // civil loan gets 8 values and any other 11, so the debt lands in row 7 or row 10.
        std::vector<std::string> values(civil ? 8 : 11, "1");
        values[0] = loan;
        values.back() = debt;
        return pushSecondStep<Details>([&](Details& details) {
            // Every row gets the same title key, as only the values matter to the checks here.
            details.setTitles(std::vector<std::string>(values.size(), "APPLICATION_UI_FACILITIESNUMBER"));
            details.setValues(values);
            details.setAccountCode("j1");
        });
    }

    template <class Screen> void send(Screen& screen) {
        // Sending is a tap on the only row of the send section.
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        // Running until idle lets the request and its reply be handled before the checks.
        driver.runUntilIdle();
        // Advancing by one push transition finishes any push or pop the reply started.
        driver.advance(platform::kPushTransitionDuration);
        // No cover may remain over the screen after a send, whether a request went out or a check
        // stopped it.
        EXPECT_FALSE(testing_support::isCovered());
    }

    void expectAlert(const char* titleKey, const std::string& message) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        // Tapping the first button dismisses the alert, so the next step starts with none showing.
        driver.tapAlertButton(0);
    }

    static std::vector<std::string> shownRows(Details& details) {
        std::vector<std::string> shown;
        auto& table = *details.tableView();
        // Each row is read through cellAt, so rows below the visible part are scrolled in first.
        for (int row = 0; row < table.numberOfRowsInSection(Details::kDetailsSection); ++row) {
            auto cell =
                std::dynamic_pointer_cast<BKTransferCell>(cellAt(table, {Details::kDetailsSection, row}));
            shown.push_back(cell && cell->titleLabel() && cell->valueLabel()
                                ? cell->titleLabel()->text() + "=" + cell->valueLabel()->text()
                                : "<none>");
        }
        return shown;
    }

    // Made per fixture, so each test has its own store and account.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Both loan-number forms name every failed rule in one text; only the payment asks for a loan of the
// own bank, and a wrong check digit is named alone whatever the first digit.
TEST_F(LoanScreensTest, TheLoanNumberFormsCheckAccountPasswordAndNumberInOrder) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterPassword = text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    const std::string passwordLength = text("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    const std::string enterLoan = text("APPLICATION_UI_PLEASEFACILITIESNUMBER");
    const std::string loanLength = text("APPLICATION_UI_PLEASEFACILITIESNUMBERLENGTH");
    const std::string wrongLoan = text("APPLICATION_UI_WRONGPLEASEFACILITIESNUMBER");
    const std::string notOwnBank = text("APPLICATION_UI_SIXFACILITIESNUMBER");
    struct Case {
        bool chooseAccount;
        std::string loan;
        std::string password;
        // The information form and the payment form are checked on the same input, and their
        // expected texts differ only in the own-bank rule.
        std::string informationFailures;
        std::string paymentFailures;
    };
    // Twelve digits fail only the length; 1200001004002 fails only its check digit and is not also
    // named as foreign; kForeignLoan passes everything in the information form but is refused by
    // the payment.
    const std::vector<Case> cases = {
        {false, "", "", chooseAccount + "\n" + enterPassword + "\n" + enterLoan,
         chooseAccount + "\n" + enterPassword + "\n" + enterLoan},
        {true, "", "739", passwordLength + "\n" + enterLoan, passwordLength + "\n" + enterLoan},
        {true, "620000100400", "7391", loanLength, loanLength},
        {true, kWrongCheckDigit, "7391", wrongLoan, wrongLoan},
        {true, "1200001004002", "7391", wrongLoan, wrongLoan},
        {true, kForeignLoan, "7391", "", notOwnBank},
        {true, kPresentedLoan, "7391", "", ""},
    };
    // The trace names the loan and password of a failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loan + "/" + c.password);
        auto information = showForm<Information>(c.chooseAccount, c.loan, c.password);
        ASSERT_TRUE(information);
        EXPECT_EQ(information->failedChecks(), c.informationFailures);
        auto payment = showForm<StepOne>(c.chooseAccount, c.loan, c.password);
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->failedChecks(), c.paymentFailures);
    }

    // Failed checks are one alert and nothing goes.
    auto screen = showForm<StepOne>(true, kForeignLoan, "7391");
    ASSERT_TRUE(screen);
    send(*screen);
    expectAlert("APPLICATION_UI_ATTENTION1", notOwnBank);
    // A count of zero shows that no request went out once the checks failed.
    EXPECT_EQ(network->transferCount(), 0u);
}

// The password is hidden and takes no fifth character; the loan number takes any length while typed.
TEST_F(LoanScreensTest, ThePasswordIsCappedAndTheLoanNumberIsNot) {
    // Both fields start empty and the account is chosen, so only the typing is tested.
    auto screen = showForm<StepOne>(true, "", "");
    ASSERT_TRUE(screen);
    auto password =
        textFieldShownAt(*screen->tableView(), {StepOne::kFieldSection, StepOne::kAccountPasswordTag});
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_TRUE(
        pasteIntoRow(*screen->tableView(), {StepOne::kFieldSection, StepOne::kAccountPasswordTag}, "7391"));
    // Five characters are refused whole, and the password keeps its earlier four.
    EXPECT_FALSE(
        pasteIntoRow(*screen->tableView(), {StepOne::kFieldSection, StepOne::kAccountPasswordTag}, "73915"));
    EXPECT_EQ(screen->accountpassword(), "7391");
    // Seventeen digits are accepted while typing; the length is only judged by the checks when
    // sending.
    EXPECT_TRUE(pasteIntoRow(*screen->tableView(), {StepOne::kFieldSection, StepOne::kLoanNumberTag},
                             kPresentedLoan + "0123"));
    EXPECT_EQ(screen->facilitiescode(), kPresentedLoan + "0123");
}

// The loan information sends "loi" and shows whatever text comes back; the form keeps its values.
TEST_F(LoanScreensTest, TheLoanInformationShowsTheRepliesText) {
    auto screen = showForm<Information>(true, kForeignLoan, "7391");
    ASSERT_TRUE(screen);
    // The request is the command, the loan number, the account code and the password, split by
    // single spaces; in these replies a 1 after the command is followed by a string key and a 0 by
    // a record.
    network->expect(request("loi " + kForeignLoan + " j1 7391"), ScriptedReply::ok("loi1loan.unknown"));
    send(*screen);
    // No unmet expectation means exactly this request was sent.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    expectAlert("APPLICATION_UI_ATTENTION", text("loan.unknown"));
    EXPECT_EQ(driver.visibleScreen(), screen);
    // The form stays on top and keeps the number, so the customer can correct and resend.
    EXPECT_EQ(screen->facilitiescode(), kForeignLoan);
}

// The loan's details are one alert the client composes, a value a line: each of its lines stays, and a
// value the bank sent with a direction override and a bell shows neither.
TEST_F(LoanScreensTest, TheLoanInformationKeepsItsLinesAndMendsTheBanksValues) {
    // Each call shows a new form, sends, and returns the alert's message after dismissing it, or
    // <no alert> if none came.
    const auto shown = [&](const std::string& record) {
        auto screen = showForm<Information>(true, kPresentedLoan, "7391");
        network->expect(request("loi " + kPresentedLoan + " j1 7391"),
                        ScriptedReply::ok("loi0loan" + record));
        send(*screen);
        const auto alert = driver.visibleAlert();
        driver.tapAlertButton(0);
        return alert ? alert->message : "<no alert>";
    };
    const std::string plain = shown(kPresentedRecord);
    // Eleven line breaks make twelve lines, one for each value of the record.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 11) << plain;
    // The name comes back wrapped in a direction override and a bell; the expected text is the
    // plain one with the name followed by a single space.
    EXPECT_EQ(shown(platform::replacingOccurrences(kPresentedRecord, "|Sara|", "|\u202ESara\a|")),
              platform::replacingOccurrences(plain, "Sara", "Sara "));
}

// The record's kind picks the second step: a fee-only record (even under a civil-participation number)
// opens the fee payment, a civil-participation loan its eight detail rows with the debt last, any other
// loan eleven with the instalment in row 7 and the debt in row 10. A refusal stays on the form.
TEST_F(LoanScreensTest, TheFirstStepOpensTheSecondStepOfTheRecordsKind) {
    // Builds the same title=value form that shownRows reads from the table.
    const auto row = [](const char* key, const std::string& value) { return text(key) + "=" + value; };
    struct Case {
        std::string loan;
        std::string reply;
        std::vector<std::string> detailRows;
    };
    const std::vector<Case> cases = {
        {kFeeLoan, "il10" + kFeeOnlyRecord, {}},
        {kCivilLoan,
         "il10" + kCivilRecord,
         {row("APPLICATION_UI_FACILITIESNUMBER", kCivilLoan), row("APPLICATION_UI_FACILITIESOWNER", "Sara"),
          row("APPLICATION_UI_SARRESID_JARI", "1401/01/15"),
          row("APPLICATION_UI_SARRESIDLAST_JARI", "1405/01/15"), row("APPLICATION_UI_MOAVAGHE_COUNT", "2"),
          row("APPLICATION_UI_PAIDGHEST_JARI", "10"), row("APPLICATION_UI_ALLMARAHEL", "24"),
          row("APPLICATION_UI_MANDEBEDEHI_JARI", "1,500,000")}},
        {kPresentedLoan,
         "il10" + kPresentedRecord,
         {row("APPLICATION_UI_FACILITIESNUMBER", kPresentedLoan),
          row("APPLICATION_UI_FACILITIESOWNER", "Sara"),
          row("APPLICATION_UI_SARRESID_PARDAKHTSHODE", "1402/01/15"),
          row("APPLICATION_UI_AGHSAT", "1407/01/15"), row("APPLICATION_UI_DELAYEDFACILITY", "1"),
          row("APPLICATION_UI_PAIDGHEST", "12"), row("APPLICATION_UI_ALLAGHSAT", "36"),
          row("APPLICATION_UI_AMOUNT_JARI", "120,000"), row("APPLICATION_UI_ALLREMAINAMOUNTTODAY", "20"),
          row("APPLICATION_UI_ALLGHESTJARIME", "300"), row("APPLICATION_UI_ALLREMAINAMOUNT", "1,500,000")}},
        {kPresentedLoan, "il11acc.wrongpassword", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = showForm<StepOne>(true, c.loan, "7391");
        ASSERT_TRUE(screen);
        // The first step sends il1 with the loan number, the chosen account's code and the
        // password.
        network->expect(request("il1 " + c.loan + " j1 7391"), ScriptedReply::ok(c.reply));
        send(*screen);
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        const auto top = driver.visibleScreen();
        // The fee loan is the only case expected to open the fee payment; a case with rows expects
        // the details and an empty one the refusal.
        if (c.loan == kFeeLoan) {
            auto fee = std::dynamic_pointer_cast<Fee>(top);
            ASSERT_TRUE(fee) << "the fee payment is on top";
            EXPECT_EQ(fee->AccountCode(), "j1") << "the chosen account pays, not the record's mark";
            EXPECT_EQ(fee->FacilitiesID(), kFeeLoan);
            // The fee-only record's amount is shown grouped in thousands.
            EXPECT_EQ(fee->AvailableAmount().grouped(), "250,000");
            EXPECT_EQ(fee->customerName(), "Sara");
        } else if (!c.detailRows.empty()) {
            auto details = std::dynamic_pointer_cast<Details>(top);
            ASSERT_TRUE(details) << "the details are on top";
            EXPECT_EQ(details->AccountCode(), "j1");
            EXPECT_EQ(shownRows(*details), c.detailRows);
            // In both kinds the payable amount is the debt, 1,500,000.
            EXPECT_EQ(details->ghabelePardakht().grouped(), "1,500,000");
        } else {
            // A refusal pushes nothing: the first step is still on top with its alert.
            EXPECT_EQ(top, screen);
            expectAlert("APPLICATION_UI_ATTENTION", text("acc.wrongpassword"));
        }
    }
}

// A civil-participation loan may be paid off whole, any other loan only below its debt; the amount goes
// as bare digits with the debt as the payable amount.
TEST_F(LoanScreensTest, TheDetailsLetThroughAmountsUpToTheRemainingDebt) {
    const std::string belowDebt = text("APPLICATION_UI_AMOUNTNOTBIGGEROREQUAL");
    const std::string overDebt = text("APPLICATION_UI_AMOUNT_NOT_BIGGER_THAN_TOTAL_DEBT");
    struct Case {
        std::string loan;
        std::string amount;
        std::string failures;
    };
    // An amount equal to the debt fails for a 62 loan but passes for a 66 loan; one Rial more
    // fails the civil loan; twenty nines fail as above the debt.
    const std::vector<Case> cases = {
        {kPresentedLoan, "1500000", belowDebt},
        {kPresentedLoan, "1499999", ""},
        {kCivilLoan, "1500000", ""},
        {kCivilLoan, "1500001", overDebt},
        {kCivilLoan, "", text("APPLICATION_UI_PLEASEENTERAMOUNT")},
        {kPresentedLoan, "0150", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {kPresentedLoan, "99999999999999999999", belowDebt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loan + " " + c.amount);
        // Every case starts from a new details screen with a debt of 1,500,000.
        auto details = showDetails(c.loan, "1,500,000");
        ASSERT_TRUE(details);
        pasteIntoRow(*details->tableView(), {Details::kFieldSection, Details::kAmountTag}, c.amount);
        pasteIntoRow(*details->tableView(), {Details::kFieldSection, Details::kAccountPasswordTag}, "7391");
        EXPECT_EQ(details->failedChecks(), c.failures);
        if (c.failures.empty()) {
            // The debt goes without its grouping commas as the last argument, after the amount as
            // typed.
            network->expect(request("il2 j1 " + c.loan + " 7391 " + c.amount + " 1500000"),
                            ScriptedReply::ok("il21loan.amount"));
            send(*details);
            EXPECT_EQ(network->unmetExpectationCount(), 0u);
            expectAlert("APPLICATION_UI_ATTENTION", text("loan.amount"));
        } else {
            send(*details);
            // A failed check shows the failure texts as one alert and sends nothing.
            expectAlert("APPLICATION_UI_ATTENTION1", c.failures);
        }
    }
    // Two requests went out, one for each case with no failures: 1499999 on the presented loan and
    // 1500000 on the civil loan.
    EXPECT_EQ(network->transferCount(), 2u);
}

// Any reply of a payment, a refusal included, takes the customer back to the first step and shows the
// text over it; the fee payment sends the fee's digits and the fixed payable amount.
TEST_F(LoanScreensTest, AnyPaymentReplyGoesBackAndShowsTheTextOverTheFirstStep) {
    auto details = showDetails(kPresentedLoan, "1,500,000");
    ASSERT_TRUE(details);
    // The root probe screen is the one the payment reply must return to.
    const auto below = driver.rootNavigationController()->viewControllers().front();
    pasteIntoRow(*details->tableView(), {Details::kFieldSection, Details::kAmountTag}, "1234567");
    // The field shows the amount grouped, while the request below carries its bare digits.
    EXPECT_EQ(textFieldShownAt(*details->tableView(), {Details::kFieldSection, Details::kAmountTag})->text(),
              "1,234,567");
    pasteIntoRow(*details->tableView(), {Details::kFieldSection, Details::kAccountPasswordTag}, "7391");
    network->expect(request("il2 j1 " + kPresentedLoan + " 7391 1234567 1500000"),
                    ScriptedReply::ok("il21acc.wrongpassword"));
    send(*details);
    // Even a refusal pops back to the screen below the details.
    EXPECT_EQ(driver.visibleScreen(), below);
    expectAlert("APPLICATION_UI_ATTENTION", text("acc.wrongpassword"));

    auto fee = pushSecondStep<Fee>([](Fee& screen) {
        screen.setAccountCode("j1");
        screen.setFacilitiesID(kFeeLoan);
        screen.setAvailableAmount(*BKAmount::fromDigits("250000"));
        screen.setCustomerName("Sara");
    });
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->summaryText(Fee::kFeeRow),
              text("APPLICATION_UI_AMOUNT_JARI_MARHALE") + ":           250,000");
    EXPECT_EQ(fee->summaryText(Fee::kLoanTypeRow),
              text("APPLICATION_UI_LOANTYPE") + ":         " +
                  text("APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION"));
    // Without a password the fee payment alerts and sends nothing.
    send(*fee);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD"));
    pasteIntoRow(*fee->tableView(), {Fee::kPasswordSection, 0}, "7391");
    // The fee payment sends the fee's digits and a payable amount of 999999999 that does not
    // depend on the record.
    network->expect(request("il2 j1 " + kFeeLoan + " 7391 250000 999999999"),
                    ScriptedReply::ok("il21loan.amount"));
    send(*fee);
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    // After the reply the fee screen is no longer on top.
    EXPECT_NE(driver.visibleScreen(), fee);
    expectAlert("APPLICATION_UI_ATTENTION", text("loan.amount"));
}

} // namespace
} // namespace loan_screens_test
