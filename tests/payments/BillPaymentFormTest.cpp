// The bill payment form: its checks, the scanned bar code, the card field, the account choice, the
// saved entries, the scanner it opens and what it does with the inquiry's answer.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKPaymentScreens.h"
#include "core/BKAccountKindName.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "payments/BKBillPaymentStepTwoViewController.h"
#include "payments/BKBillPaymentViewController.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "platform/foundation/Text.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/StoredAccounts.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bill_payment_form_test {
namespace {

using testing_support::appendKeysToField;
using Screen = BKBillPaymentViewController;
using testing_support::ScriptedReply;

const std::string kCard = "6037991234567890";
const std::string kSaraRial = "0100123456000";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

class BillPaymentFormTest : public ScreenTest {
protected:
    BillPaymentFormTest() { BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext()); }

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

    // The form as its openers make it: from the storyboard, its payment type set, pushed.
    std::shared_ptr<Screen> show(int type) {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(BKBillPaymentScreen::kIdentifier);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        screen->setBillPaymentType(type);
        driver.showScreen(screen);
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    // The form from an account with Sara's rial account chosen (the only one stored).
    std::shared_ptr<Screen> showWithAccount() {
        if (testing_support::storedAccountCount() == 0)
            storeAccount(kSaraRial, "j1", "01");
        auto screen = show(kBKPayFromAccount);
        if (screen)
            tapAccountRow(*screen);
        return screen;
    }

    void tapAccountRow(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kPayerSection, 0});
        driver.runUntilIdle();
    }
    void tapSend(Screen& screen) {
        driver.tapRow(screen.tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
    }
    static std::string payerRowText(Screen& screen) {
        auto cell = screen.tableView()->cellForRowAtIndexPath({Screen::kPayerSection, 0});
        return cell ? cell->textLabel()->text() : "<no row>";
    }

    // The alert on screen, closed with its button; its title and message.
    std::pair<std::string, std::string> takeAlert() {
        const auto alert = driver.visibleAlert();
        EXPECT_TRUE(alert);
        if (!alert)
            return {"<no alert>", ""};
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        return {alert->title, alert->message};
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Every failed check in one alert, in the order account, bill identifier, payment identifier, card;
// identifiers of 6 and 18 characters pass, 5 and 19 do not, and nothing goes until all pass.
TEST_F(BillPaymentFormTest, ChecksJoinEveryFailureInOrderAndSendOnlyWhenAllPass) {
    const std::string chooseAccount = text("APPLICATION_UI_PLEASESELECTACCOUNT");
    const std::string enterBill = text("APPLICATION_UI_PLEASEENTERBILLID");
    const std::string wrongBill = text("APPLICATION_UI_WRONGBILLID");
    const std::string enterPayment = text("APPLICATION_UI_PLEASEENTERPAYMENTID");
    const std::string wrongPayment = text("APPLICATION_UI_WRONGPAYMENTID");
    const std::string enterCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string wrongCard = text("APPLICATION_UI_WRONGCARDNUMBER");
    const std::string six = "774852";
    const std::string eighteen = "774852101977485210";
    struct Case {
        int type;
        bool account;
        std::string bill;
        std::string payment;
        std::string card;
        std::string failures; // "" when the inquiry goes
    };
    const std::vector<Case> cases = {
        {kBKPayFromAccount, false, "", "", "", chooseAccount + "\n" + enterBill + "\n" + enterPayment},
        {kBKPayByCard, false, "", "", "", enterBill + "\n" + enterPayment + "\n" + enterCard},
        {kBKPayByCard, false, "77485", "1200002", kCard.substr(0, 15), wrongBill + "\n" + wrongCard},
        {kBKPayByCard, false, eighteen + "1", "12000", kCard + "1",
         wrongBill + "\n" + wrongPayment + "\n" + wrongCard},
        {kBKPayFromAccount, true, six, eighteen + "7", "", wrongPayment},
        {kBKPayFromAccount, true, six, eighteen, "", ""},
        {kBKPayByCard, false, eighteen, six, kCard, ""},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.bill + " " + c.payment + " " + c.card);
        auto screen = c.account ? showWithAccount() : show(c.type);
        ASSERT_TRUE(screen);
        appendKeysToField(*screen, Screen::kBillIDTag, c.bill);
        appendKeysToField(*screen, Screen::kPaymentIDTag, c.payment);
        if (c.type == kBKPayByCard)
            appendKeysToField(*screen, Screen::kCardNumberTag, c.card);
        if (c.failures.empty()) {
            const std::string payer = c.type == kBKPayByCard ? "pg1 " + c.card : "pg4 j1";
            network->expect(request(payer + " " + c.bill + " " + c.payment),
                            ScriptedReply::ok("pg11bill.unknown"));
            ++sent;
        }
        tapSend(*screen);
        EXPECT_EQ(network->transferCount(), sent);
        const auto [title, message] = takeAlert();
        EXPECT_EQ(title, text(c.failures.empty() ? "APPLICATION_UI_ATTENTION" : "APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(message, c.failures.empty() ? text("bill.unknown") : c.failures);
        EXPECT_EQ(driver.visibleScreen(), screen) << "a refusal leaves the form as it is";
        EXPECT_FALSE(testing_support::isCovered());
    }
}

// A value the request cannot carry is refused before anything goes.
TEST_F(BillPaymentFormTest, AValueTheRequestCannotCarryIsNotSent) {
    auto screen = show(kBKPayByCard);
    ASSERT_TRUE(screen);
    // Pasted: the number pad has no key for "&".
    testing_support::pasteIntoField(*screen, Screen::kBillIDTag, "774852&019");
    appendKeysToField(*screen, Screen::kPaymentIDTag, "12000027");
    appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
    tapSend(*screen);
    EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION1"), BKScreeningRefusal("&")));
    EXPECT_EQ(network->transferCount(), 0u);
}

// Sixteen typed digits show as four groups joined by "-"; the card keeps the digits alone.
TEST_F(BillPaymentFormTest, TheCardFieldGroupsItsDigitsByFour) {
    auto screen = show(kBKPayByCard);
    ASSERT_TRUE(screen);
    appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6037-9912-3456-7890");
    EXPECT_EQ(screen->cardnumber(), kCard);
}

// A scanned text of 36 characters holds two identifiers of 18; any other of 13 or more a 13-character
// bill identifier and the rest; a shorter one changes neither identifier.
TEST_F(BillPaymentFormTest, AScannedTextFillsBothIdentifiers) {
    const std::string padded = "000000007748521019000000000012000027";
    const std::string thirty = "774852101900000000000012000027";
    struct Case {
        std::string scanned;
        std::string bill;
        std::string payment;
    };
    const std::vector<Case> cases = {
        {padded, padded.substr(0, 18), padded.substr(18)},
        {thirty, thirty.substr(0, 13), thirty.substr(13)},
        {"774852101912", "5512345036", "8800019"}, // twelve: what was typed stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scanned);
        auto screen = show(kBKPayFromAccount);
        ASSERT_TRUE(screen);
        appendKeysToField(*screen, Screen::kBillIDTag, "5512345036");
        appendKeysToField(*screen, Screen::kPaymentIDTag, "8800019");
        auto scanner = platform::ViewController::make<BarcodeScannerViewController>();
        screen->barcodeScannerViewControllerWithData(*scanner, c.scanned);
        EXPECT_EQ(screen->billid(), c.bill);
        EXPECT_EQ(screen->paymentid(), c.payment);
        EXPECT_EQ(screen->fieldWithTag(Screen::kBillIDTag)->text(), c.bill);
        EXPECT_EQ(screen->fieldWithTag(Screen::kPaymentIDTag)->text(), c.payment);
    }
}

// The bar-code button presents the scanner for a bill, in its own navigation controller, from the
// form's navigation controller, with the form as its delegate.
TEST_F(BillPaymentFormTest, TheBarcodeButtonPresentsTheBillScanner) {
    auto screen = show(kBKPayByCard);
    ASSERT_TRUE(screen);
    auto header = screen->tableViewViewForHeaderInSection(*screen->tableView(), Screen::kIdentifierSection);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame().height(), 120);
    std::shared_ptr<platform::Button> button;
    for (const auto& view : header->subviews())
        if (auto found = std::dynamic_pointer_cast<platform::Button>(view))
            button = found;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->titleForState(platform::ControlStateNormal),
              std::optional<std::string>(text("APPLICATION_UI_BARCODEREADER")));
    button->sendActionsForControlEvents(platform::ControlEventTouchUpInside);
    driver.advance(platform::kModalTransitionDuration);

    auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
        screen->navigationController()->presentedViewController());
    ASSERT_TRUE(navigation) << "presented over the form's navigation";
    auto scanner = std::dynamic_pointer_cast<BarcodeScannerViewController>(navigation->topViewController());
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->barcodeUsageType(), kBKBarcodeUsageBill);
    EXPECT_EQ(scanner->delegate().get(), static_cast<BarcodeScannerViewControllerDelegate*>(screen.get()));
    // The scanner's bar wears the theme, as it does wherever else the scanner opens.
    EXPECT_EQ(navigation->navigationBar().barTintColor(),
              BKUtility::sharedUtility().NavigationBarBarTintColor());
}

// No account stored: the alert says so. One: chosen at once, without the picker, and named by its kind.
TEST_F(BillPaymentFormTest, OneStoredAccountIsChosenWithoutThePickerAndNoneIsSaid) {
    auto screen = show(kBKPayFromAccount);
    ASSERT_TRUE(screen);
    EXPECT_EQ(payerRowText(*screen), text("APPLICATION_UI_SELECTACCOUNT"));
    tapAccountRow(*screen);
    EXPECT_EQ(takeAlert(),
              std::make_pair(text("APPLICATION_UI_ATTENTION1"), text("APPLICATION_UI_NOACCOUNT")));
    EXPECT_FALSE(screen->selectedAccount());

    storeAccount(kSaraRial, "j1", "01");
    tapAccountRow(*screen);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKBillPaymentViewController"});
    ASSERT_TRUE(screen->selectedAccount());
    EXPECT_EQ(payerRowText(*screen), BKAccountKindName("01") + " (" + kSaraRial + ")");
}

// The card field offers the saved cards and the bill identifier the saved bills; a picked value is
// kept (a card without its dashes) and the field does not bring the list back right away.
TEST_F(BillPaymentFormTest, TheSavedEntryListDoesNotReopenAfterAPick) {
    struct Case {
        Screen::FieldTag tag;
        std::int32_t kind;
        std::string picked; // typed into the list and taken with its OK button
        std::string kept;
    };
    const std::vector<Case> cases = {
        {Screen::kCardNumberTag, BKSearchTableViewController::kTypeCard, kCard, kCard},
        {Screen::kBillIDTag, BKSearchTableViewController::kTypeBill, "7748521019", "7748521019"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto screen = show(kBKPayByCard);
        ASSERT_TRUE(screen);
        auto field = screen->fieldWithTag(c.tag);
        ASSERT_TRUE(field);
        driver.tap(field);
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
        ASSERT_TRUE(navigation) << "the saved entries are offered";
        auto list = std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->autocompleteType(), c.kind);
        EXPECT_TRUE(screen->searchIsShown());
        driver.type(c.picked);
        driver.tapText("OK");
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_EQ(c.tag == Screen::kCardNumberTag ? screen->cardnumber() : screen->billid(), c.kept);
        EXPECT_TRUE(screen->leavingSearchTable());

        driver.tap(field);
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController()) << "not again right after a pick";
    }
    auto screen = show(kBKPayByCard);
    ASSERT_TRUE(screen);
    driver.tap(screen->fieldWithTag(Screen::kPaymentIDTag));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController()) << "the payment identifier offers nothing";
}

// The inquiry pays nothing, so its alert, whose only button is OK, asks her nothing: it names the bill
// and its amount and says how to pay it, in either language; the inbox reads the stored reply again in
// the same words.
TEST_F(BillPaymentFormTest, TheInquirysAlertSaysHowToPayAndTheInboxRepeatsIt) {
    const std::string reply = "pg10bill~b02~1200000~|" + marked(kCard) + "|" + marked("77485210190") + "|" +
                              marked("120000270") + "|";
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        BKUtility::sharedUtility().setLanguage(language);
        auto screen = show(kBKPayByCard);
        ASSERT_TRUE(screen);
        appendKeysToField(*screen, Screen::kBillIDTag, "7748521019");
        appendKeysToField(*screen, Screen::kPaymentIDTag, "12000027");
        appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
        network->expect(request("pg1 " + kCard + " 7748521019 12000027"), ScriptedReply::ok(reply));
        tapSend(*screen);
        driver.advance(platform::kPushTransitionDuration);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        for (const std::string& part :
             {text("b02"), std::string("1,200,000"), text("APPLICATION_UI_SENDDATA")})
            EXPECT_NE(alert->message.find(part), std::string::npos) << part << " in " << alert->message;
        for (const char* question : {"?", "\u061F"})
            EXPECT_EQ(alert->message.find(question), std::string::npos) << alert->message;

        auto inbox = BKCardBillPaymentStepOneService::create();
        inbox->replayStoredReply(std::vector<std::uint8_t>(reply.begin(), reply.end()), 200);
        EXPECT_EQ(inbox->parsedMessage(), alert->message);
        driver.tapAlertButton(0);
        driver.runUntilIdle();
    }
}

// A bill the server knows: its text stands in an alert over the confirmation, which gets the numbers
// the server named, not the typed ones, and sends them; the payment's text pops the confirmation and
// stands over the form.
TEST_F(BillPaymentFormTest, TheInquiryOpensTheConfirmationWhichSendsTheServersNumbers) {
    struct Case {
        int type;
        std::string inquiryWord;
        std::string paymentWord;
        std::string number; // as the server names the payer
        std::string password;
    };
    const std::vector<Case> cases = {
        {kBKPayByCard, "pg1", "pg2", "6037991234567891", "73915"},
        {kBKPayFromAccount, "pg4", "pg5", "0100123456001", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inquiryWord);
        auto screen = c.type == kBKPayByCard ? show(c.type) : showWithAccount();
        ASSERT_TRUE(screen);
        appendKeysToField(*screen, Screen::kBillIDTag, "7748521019");
        appendKeysToField(*screen, Screen::kPaymentIDTag, "12000027");
        if (c.type == kBKPayByCard)
            appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
        const std::string payer = c.type == kBKPayByCard ? kCard : "j1";
        network->expect(request(c.inquiryWord + " " + payer + " 7748521019 12000027"),
                        ScriptedReply::ok(c.inquiryWord + "0bill~b02~1200000~|" + marked(c.number) + "|" +
                                          marked("77485210190") + "|" + marked("120000270") + "|"));
        tapSend(*screen);
        driver.advance(platform::kPushTransitionDuration);
        auto confirmation =
            std::dynamic_pointer_cast<BKBillPaymentStepTwoViewController>(driver.visibleScreen());
        ASSERT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "the inquiry's text stands over the confirmation";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
        EXPECT_NE(alert->message.find(text("b02")), std::string::npos) << alert->message;
        driver.tapAlertButton(0);
        driver.runUntilIdle();
        EXPECT_EQ(confirmation->BillPaymentType(), c.type);
        EXPECT_EQ(confirmation->BillType(), "b02");
        EXPECT_EQ(confirmation->Amount(), "1,200,000");

        auto password =
            std::dynamic_pointer_cast<BKTextFieldCell>(confirmation->tableView()->cellForRowAtIndexPath(
                {BKBillPaymentStepTwoViewController::kPasswordSection, 0}));
        ASSERT_TRUE(password);
        driver.tap(password->textValue());
        driver.type(c.password);
        network->expect(request(c.paymentWord + " " + c.number + " 77485210190 120000270 " + c.password),
                        ScriptedReply::ok(c.paymentWord + "1bill.paid"));
        driver.tapRow(confirmation->tableView(), {BKBillPaymentStepTwoViewController::kSendSection, 0});
        driver.runUntilIdle();
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(network->unmetExpectationCount(), 0u);
        EXPECT_EQ(driver.visibleScreen(), screen) << "back on the form";
        EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION"), text("bill.paid")));
        EXPECT_EQ(screen->billid(), "7748521019") << "the form keeps its values";
        EXPECT_FALSE(testing_support::isCovered());
    }
}

} // namespace
} // namespace bill_payment_form_test
