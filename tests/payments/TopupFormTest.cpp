// The two top-up forms: the operator form (its guard, checks, fee confirmation and what "tcc" carries)
// and the earlier form that reads the operator from the number's prefix.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKOperatorCell.h"
#include "payments/BKSelectSIMPriceViewController.h"
#include "payments/BKTopupChargeViewController.h"
#include "payments/BKTopupOperatorViewController.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/services/ContactsPicker.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "testing/AmountFieldDrive.h"
#include "testing/FailureLines.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TextEntry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace topup_form_test {
namespace {

using Form = BKTopupFormViewController;
using OperatorForm = BKTopupOperatorViewController;
using PrefixForm = BKTopupChargeViewController;
using testing_support::ScriptedReply;
using testing_support::textFieldShownAt;

// Sixteen digits; the expected request lines use this text verbatim.
constexpr const char* kCard = "6037991234567890";

// Shorthand for the localized string of a key.
std::string text(const char* key) {
    return BKLocalizedString(key);
}

class TopupFormTest : public ScreenTest {
protected:
    // On a failed cast the message names the class that was built, or "nothing"; the form is shown
    // only when the cast succeeds, and null is returned otherwise.
    std::shared_ptr<OperatorForm> showOperatorForm() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(OperatorForm::kIdentifier));
        auto form = std::dynamic_pointer_cast<OperatorForm>(made);
        EXPECT_TRUE(form) << (made ? made->className() : "nothing");
        if (form)
            driver.showScreen(form);
        return form;
    }

    // Made directly rather than from the storyboard.
    std::shared_ptr<PrefixForm> showPrefixForm() {
        auto form = platform::ViewController::make<PrefixForm>();
        driver.showScreen(form);
        return form;
    }

    // Taps the operator's logo in the operator cell.
    void chooseOperator(OperatorForm& form, BKOperatorIndex index) {
        // bringRowIntoView scrolls the operator row into sight, so its cell exists before a logo
        // is tapped.
        auto cell = std::dynamic_pointer_cast<BKOperatorCell>(
            platform::bringRowIntoView(*form.tableView(), {OperatorForm::kOperatorSection, 0}));
        ASSERT_TRUE(cell);
        // Any index that is neither MCI nor Irancell taps the Rightel logo.
        const auto logo = index == BKOperatorMCI        ? cell->imgMCI()
                          : index == BKOperatorIrancell ? cell->imgIrancell()
                                                        : cell->imgRightel();
        driver.tap(logo);
        // Fails the test at once if the tap did not select the operator, so later checks never run
        // on an unguarded form.
        ASSERT_EQ(form.selectedOperator(), index);
    }

    // Maps a field tag to its row for either form. On the operator form the amount, card and
    // password share the amount section, with card and password at their own rows; on the earlier
    // form card and password are rows 0 and 1 of the card section. Any tag not listed falls to the
    // password's row.
    static platform::IndexPath pathOf(const Form& form, Form::FieldTag tag) {
        if (dynamic_cast<const OperatorForm*>(&form)) {
            switch (tag) {
            case Form::kMobileTag:
                return {OperatorForm::kMobileSection, 0};
            case Form::kAmountTag:
                return {OperatorForm::kAmountSection, 0};
            case Form::kCardTag:
                return {OperatorForm::kAmountSection, OperatorForm::kCardRow};
            default:
                return {OperatorForm::kAmountSection, OperatorForm::kPasswordRow};
            }
        }
        switch (tag) {
        case Form::kMobileTag:
            return {PrefixForm::kMobileSection, 0};
        case Form::kAmountTag:
            return {PrefixForm::kAmountSection, 0};
        case Form::kCardTag:
            return {PrefixForm::kCardSection, 0};
        default:
            return {PrefixForm::kCardSection, 1};
        }
    }

    // Pastes `value` over the field's text (testing_support::pasteText; a grouped field is rewritten by the
    // form itself).
    static void enter(Form& form, Form::FieldTag tag, const std::string& value) {
        // The field at the tag's row; a missing field stops this helper before the paste.
        auto target = textFieldShownAt(form, pathOf(form, tag));
        ASSERT_TRUE(target);
        testing_support::pasteText(*target, value);
    }

    // Fields are entered in this fixed order, mobile last. On the operator form every entry before
    // an operator is chosen raises an alert, so callers choose an operator first.
    static void fill(Form& form, const std::string& card, const std::string& password,
                     const std::string& amount, const std::string& mobile) {
        enter(form, Form::kCardTag, card);
        enter(form, Form::kPasswordTag, password);
        enter(form, Form::kAmountTag, amount);
        enter(form, Form::kMobileTag, mobile);
    }

    // A missing cell records a failure and counts as not hidden.
    bool rowHidden(Form& form, platform::IndexPath path) {
        auto cell = form.tableView()->cellForRowAtIndexPath(path);
        EXPECT_TRUE(cell);
        return cell && cell->isHidden();
    }

    // Changes only the system version of the current device profile and leaves the rest as it was.
    void useSystemVersion(const std::string& version) {
        auto device = platform::DeviceProfile::current();
        device.systemVersion = version;
        platform::DeviceProfile::setCurrent(device);
    }

    // The vCards are written into the data folder before the contacts row is tapped, so the picker
    // lists them. After each modal transition the presented screen must be a ContactsPicker; the
    // named contact is then tapped and the picker's dismissal waited out.
    void pickContact(Form& form, int mobileSection, const std::string& vcards, const std::string& name) {
        std::ofstream(env.dataFolder() / "Contacts.vcf") << vcards;
        driver.tapRow(form.tableView(), {mobileSection, Form::kContactsRow});
        driver.advance(platform::kModalTransitionDuration);
        ASSERT_TRUE(std::dynamic_pointer_cast<platform::ContactsPicker>(form.presentedViewController()));
        driver.tapText(name);
        driver.advance(platform::kModalTransitionDuration);
    }

    // The operator form with Irancell chosen, or the earlier form (whose number will name Irancell).
    std::shared_ptr<Form> showFormForIrancell(bool operatorForm) {
        // The earlier form is returned as it is; its operator comes from the prefix of the number
        // entered later.
        if (!operatorForm)
            return showPrefixForm();
        auto form = showOperatorForm();
        if (form)
            chooseOperator(*form, BKOperatorIrancell);
        return form;
    }

    // Uses the operator form's send section for both forms; the tests below send from the earlier
    // form through this same row.
    void tapSend(Form& form) { driver.tapRow(form.tableView(), {OperatorForm::kSendSection, 0}); }

    // Defaults to one OK button, which is what the check alerts show; the fee question passes
    // Cancel and OK instead.
    void expectAlert(const char* titleKey, const std::string& message,
                     const std::vector<std::string>& buttons = {text("APPLICATION_UI_OK")}) {
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << "no alert; expected " << message;
        EXPECT_EQ(alert->title, text(titleKey));
        EXPECT_EQ(alert->message, message);
        EXPECT_EQ(alert->buttonTitles, buttons);
    }

    // The fee question's template takes the number, the grouped amount and the total, in that
    // order.
    static std::string feeQuestion(const std::string& mobile, const std::string& amount,
                                   const std::string& total) {
        return platform::formatTemplate(text("APPLICATION_UI_TOPUPCHARGE_IRANCELL_FEE_CONFIRM"),
                                        {mobile, amount, total});
    }
};

TEST_F(TopupFormTest, BeforeTheOperatorEveryKeystrokeAndTheMobileRowAskForIt) {
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), text("APPLICATION_UI_TOPUPCHARGE"));
    // Each field in turn takes a "1"; every entry raises the operator alert, the field is left
    // empty, and the joined four values are still "".
    for (const auto tag : {Form::kMobileTag, Form::kAmountTag, Form::kCardTag, Form::kPasswordTag}) {
        SCOPED_TRACE(tag);
        enter(*form, tag, "1");
        expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_PLEASESELECTOPERATOR"));
        driver.tapAlertButton(0);
        EXPECT_EQ(textFieldShownAt(*form, pathOf(*form, tag))->text(), "");
        EXPECT_EQ(form->destinationMobileNumber() + form->amount() + form->cardnumber() + form->password(),
                  "");
    }
    // The mobile row's own tap (the field takes taps on itself).
    form->tableViewDidSelectRowAtIndexPath(*form->tableView(), {OperatorForm::kMobileSection, 0});
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_PLEASESELECTOPERATOR"));
    driver.tapAlertButton(0);

    chooseOperator(*form, BKOperatorRightel);
    enter(*form, Form::kAmountTag, "1250000");
    // Once an operator is chosen the amount is grouped by thousands as it is entered, and no alert
    // appears.
    EXPECT_EQ(textFieldShownAt(*form, pathOf(*form, Form::kAmountTag))->text(), "1,250,000");
    EXPECT_FALSE(driver.visibleAlert());
}

TEST_F(TopupFormTest, TheChecksTellTheFirstCardChainFailureBesideTheMobileOne) {
    const std::string noCard = text("APPLICATION_UI_PLEASEENTERCARDNUMBER");
    const std::string noMobile = text("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER");
    const std::string eleven = text("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT");
    // failures is what failedChecks() joins with newlines: the first failure of the card, password
    // and amount chain, then any failure of the mobile number, and "" when all pass. Examples: a
    // 15-digit card, a four-digit password, an amount with a leading zero, or 16 digits each fail
    // alone, while a 10-digit number or one starting "08" adds its own line.
    const struct {
        const char* card;
        const char* password;
        const char* amount;
        const char* mobile;
        std::string failures;
    } cases[] = {
        {"", "", "", "", noCard + "\n" + noMobile},
        {"603799123456789", "84625", "50000", "09121110001", text("APPLICATION_UI_WRONGCARDNUMBER")},
        {kCard, "", "", "0912111000", text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD") + "\n" + eleven},
        {kCard, "1234", "50000", "09121110001", text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
        {kCard, "84625", "", "08121110001",
         testing_support::failureLines({"APPLICATION_UI_PLEASEENTERAMOUNT",
                                        "APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDSTARTSWITH09"})},
        {kCard, "84625", "050000", "09121110001", text("APPLICATION_UI_AMOUNTNOTZERO")},
        {kCard, "84625", "1000000000000000", "09121110001", text("APPLICATION_UI_AMOUNTLENGTH")},
        {kCard, "84625", "999999999999999", "09121110001", ""},
        // Any amount the bank takes: no step of its own.
        {kCard, "84625", "12345", "+98912111 0001", ""},
    };
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    chooseOperator(*form, BKOperatorRightel);
    // The same form is refilled for each case, so each fill must replace every field's text.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.password + " " + c.amount + " " + c.mobile);
        fill(*form, c.card, c.password, c.amount, c.mobile);
        EXPECT_EQ(form->failedChecks(), c.failures);
    }
    // After the last case, "+98912111 0001" is kept as "09121110001": the "+98" replaced by "0"
    // and the blank gone.
    EXPECT_EQ(form->destinationMobileNumber(), "09121110001") << "the number kept as it goes";

    // One alert with exactly the two messages, nothing sent.
    fill(*form, "", "", "", "");
    tapSend(*form);
    expectAlert("APPLICATION_UI_ATTENTION1", noCard + "\n" + noMobile);
    EXPECT_EQ(network->transferCount(), 0u);
}

TEST_F(TopupFormTest, TheOperatorGoesAsTheFifthFieldAndTheReplyAmountIsGrouped) {
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    chooseOperator(*form, BKOperatorRightel);
    // "+98" turns into "0" as it is typed (the number pad has none: a paste); the field shows what was given.
    fill(*form, kCard, "84625", "1500000", "+9891211100");
    EXPECT_EQ(textFieldShownAt(*form, pathOf(*form, Form::kMobileTag))->text(), "+9891211100");
    EXPECT_EQ(form->destinationMobileNumber(), "091211100");
    // The field already holds 11 characters, so a twelfth is refused.
    EXPECT_FALSE(textFieldShownAt(*form, pathOf(*form, Form::kMobileTag))->insertText("1"))
        << "a 12th character is refused";
    enter(*form, Form::kMobileTag, "09121110001");
    // The request line is "tcc", card, amount, password, number, then the operator's code: 3 for
    // Rightel here and 2 for Irancell below.
    network->expect(request(std::string("tcc ") + kCard + " 1500000 84625 09121110001 3"),
                    ScriptedReply::ok("tcc0tcc.done|09121110001|1500000|"));
    tapSend(*form);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    // The reply's amount 1500000 is shown grouped as 1,500,000.
    expectAlert("APPLICATION_UI_ATTENTION",
                platform::formatTemplate(text("tcc.a.card"), {"09121110001", "1,500,000"}));
    driver.tapAlertButton(0);
    // Five request fields on the operator form; the earlier form sends four.
    EXPECT_EQ(form->cardChargeTopupService()->requestFields().size(), 5u);
    EXPECT_EQ(form->amount(), "1500000") << "the form keeps its values";
}

TEST_F(TopupFormTest, IrancellAsksForTheFeeWithTheTotalCutToWholeRials) {
    // The total is the amount times 1.09, cut to whole rials: 50001 gives 54501.09 and is shown as
    // 54,501, and 999999999999999 gives 1,089,999,999,999,998.91, shown as ...998. Persian digits
    // are read as the ASCII 100000.
    const struct {
        const char* amount;
        const char* grouped;
        const char* total;
    } cases[] = {
        {"100000", "100,000", "109,000"},
        {"50001", "50,001", "54,501"}, // 54501.09
        {"999999999999999", "999,999,999,999,999", "1,089,999,999,999,998"},
        {"\u06F1\u06F0\u06F0\u06F0\u06F0\u06F0", "100,000", "109,000"}, // Persian digits
    };
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    chooseOperator(*form, BKOperatorIrancell);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        fill(*form, kCard, "84625", c.amount, "09351110002");
        tapSend(*form);
        expectAlert("APPLICATION_UI_ATTENTION1", feeQuestion("09351110002", c.grouped, c.total),
                    {text("APPLICATION_UI_CANCEL"), text("APPLICATION_UI_OK")});
        // Button 0 of the fee question is Cancel.
        driver.tapAlertButton(0);
        EXPECT_EQ(network->transferCount(), 0u) << "cancel sends nothing";
    }

    // An amount that is no number has no total: its check refuses it before any question.
    fill(*form, kCard, "84625", "5e5", "09351110002");
    tapSend(*form);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_AMOUNTNOTANUMBER"));
    driver.tapAlertButton(0);
    EXPECT_FALSE(driver.visibleAlert()) << "no fee question follows";

    // OK sends; the command's overlay comes and goes with it.
    fill(*form, kCard, "84625", "100000", "09351110002");
    // The request carries code 2 for Irancell.
    network->expect(request(std::string("tcc ") + kCard + " 100000 84625 09351110002 2"),
                    ScriptedReply::ok("tcc0tcc.done|09351110002|100000|"));
    tapSend(*form);
    // Button 1 is OK, which sends the request.
    driver.tapAlertButton(1);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    expectAlert("APPLICATION_UI_ATTENTION",
                platform::formatTemplate(text("tcc.a.card"), {"09351110002", "100,000"}));
}

TEST_F(TopupFormTest, MCIChoosesItsAmountFromTheListAndAnotherOperatorEmptiesIt) {
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    // typed is the free amount row and listed the price-list row; choosing an operator shows one
    // and hides the other.
    const platform::IndexPath typed{OperatorForm::kAmountSection, 0};
    const platform::IndexPath listed{OperatorForm::kAmountSection, Form::kPriceListRow};
    chooseOperator(*form, BKOperatorMCI);
    EXPECT_TRUE(rowHidden(*form, typed));
    EXPECT_FALSE(rowHidden(*form, listed));
    driver.tapRow(form->tableView(), listed);
    driver.advance(platform::kPushTransitionDuration);
    auto picker = std::dynamic_pointer_cast<BKSelectSIMPriceViewController>(driver.visibleScreen());
    ASSERT_TRUE(picker);
    // The picker is opened for MCI, which it reads as 0.
    EXPECT_EQ(picker->Operator(), 0);
    // Row 4 of the list is 500000 in this list.
    driver.tapRow(picker->tableView(), {0, 4});
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(form->amount(), "500000");
    // The list row shows "rial" and the grouped chosen price.
    EXPECT_EQ(form->tableView()->cellForRowAtIndexPath(listed)->textLabel()->text(),
              text("rial") + " 500,000");

    // Moving to Rightel clears the chosen amount, swaps the rows back and resets the list row's
    // text to its prompt.
    chooseOperator(*form, BKOperatorRightel);
    EXPECT_EQ(form->amount(), "");
    EXPECT_FALSE(rowHidden(*form, typed));
    EXPECT_TRUE(rowHidden(*form, listed));
    EXPECT_EQ(form->priceListRowText(), text("APPLICATION_UI_CHOOSEAMOUNT"));
}

TEST_F(TopupFormTest, AValueWithABlankIsRefusedBeforeAnyConfirmation) {
    // The operator form's refusal offers OK and Cancel in that order; the earlier form's offers
    // only OK.
    const struct {
        bool operatorForm;
        std::vector<std::string> buttons;
    } cases[] = {
        {true, {text("APPLICATION_UI_OK"), text("APPLICATION_UI_CANCEL")}},
        {false, {text("APPLICATION_UI_OK")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operatorForm);
        auto form = showFormForIrancell(c.operatorForm);
        ASSERT_TRUE(form);
        // "84 625" holds a blank, which the screening refuses before any fee question.
        fill(*form, kCard, "84 625", "100000", "09351110002");
        tapSend(*form);
        expectAlert("APPLICATION_UI_ATTENTION1", BKScreeningRefusal(" "), c.buttons);
        driver.tapAlertButton(0);
        EXPECT_FALSE(driver.visibleAlert()) << "no fee question follows";
        EXPECT_EQ(network->transferCount(), 0u);
    }
}

// Both forms' amount, typed key by key and pasted: what is no number is refused with its own message and
// more than 15 digits by the length rule, nothing sent; a number goes as its ASCII digits.
TEST_F(TopupFormTest, TheAmountGoesAsItsDigitsOrNotAtAll) {
    // Describes one form's amount field to the shared driver: open shows a fresh form, fills every
    // field but the amount, and returns the amount field; send taps send on the form opened last.
    // The expected request puts the amount's ASCII digits between the card and the given tail, and
    // the reply is a "card.blocked" failure.
    const auto amountField = [this](std::string name, std::function<std::shared_ptr<Form>()> show,
                                    std::string tail) {
        // Shared between the two lambdas, so send reaches the form that open showed most recently.
        auto shown = std::make_shared<std::shared_ptr<Form>>();
        testing_support::AmountField field;
        field.name = std::move(name);
        field.open = [shown, show] {
            *shown = show();
            if (!*shown)
                return std::shared_ptr<platform::TextField>();
            fill(**shown, kCard, "84625", "", "09211110003");
            return textFieldShownAt(**shown, pathOf(**shown, Form::kAmountTag));
        };
        field.send = [this, shown] {
            if (*shown)
                tapSend(**shown);
        };
        return testing_support::answeredWithText(
            std::move(field),
            [tail](std::string_view digits) {
                return request("tcc " + std::string(kCard) + " " + std::string(digits) + tail);
            },
            "tcc", "card.blocked");
    };
    // The operator form's tail ends in Rightel's code 3; the earlier form's tail has no code.
    const testing_support::AmountField fields[] = {
        amountField(
            "operator form",
            [this]() -> std::shared_ptr<Form> {
                auto form = showOperatorForm();
                if (form)
                    chooseOperator(*form, BKOperatorRightel);
                return form;
            },
            " 84625 09211110003 3"),
        amountField(
            "earlier form", [this]() -> std::shared_ptr<Form> { return showPrefixForm(); },
            " 84625 09211110003"),
    };
    for (const auto& field : fields)
        testing_support::driveAmountField(driver, *network, field);
}

// "|" in the password passes the checks and the screens' screening but not the request line: the fee is
// asked, OK sends, the request is refused as it is built, and the screen says so once and is left
// uncovered. In the card it fails the card's rule before any of that.
TEST_F(TopupFormTest, ARequestRefusedAfterTheFeeConfirmationLeavesNoOverlay) {
    // A "|" in the card fails the card's rule on both forms, so no fee question follows and
    // nothing is sent.
    for (const bool operatorForm : {true, false}) {
        SCOPED_TRACE(operatorForm ? "operator form" : "earlier form");
        auto form = showFormForIrancell(operatorForm);
        ASSERT_TRUE(form);
        fill(*form, "603799123456789|", "84625", "100000", "09351110002");
        tapSend(*form);
        expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_WRONGCARDNUMBER"));
        driver.tapAlertButton(0);
        EXPECT_FALSE(driver.visibleAlert()) << "no fee question follows";
        EXPECT_EQ(network->transferCount(), 0u);
    }
    const struct {
        bool operatorForm;
        const char* card;
        const char* password;
    } cases[] = {
        {true, kCard, "846|25"},
        {false, kCard, "846|25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operatorForm ? "operator form " : "earlier form ") + c.card + " " +
                     c.password);
        auto form = showFormForIrancell(c.operatorForm);
        ASSERT_TRUE(form);
        fill(*form, c.card, c.password, "100000", "09351110002");
        tapSend(*form);
        expectAlert("APPLICATION_UI_ATTENTION1", feeQuestion("09351110002", "100,000", "109,000"),
                    {text("APPLICATION_UI_CANCEL"), text("APPLICATION_UI_OK")});
        // Alerts recorded so far are cleared, so the count below holds only what follows the OK.
        env.alerts().clear();
        driver.tapAlertButton(1);
        driver.runUntilIdle();
        // The command's own alert, and nothing else.
        EXPECT_FALSE(driver.visibleAlert());
        // Exactly one alert, naming "|" as the refused character, and no transfer.
        ASSERT_EQ(env.alerts().alerts().size(), 1u);
        EXPECT_EQ(env.alerts().alerts()[0].message, BKRefusedCharactersMessage(U"|"));
        EXPECT_FALSE(testing_support::isCovered());
        EXPECT_EQ(network->transferCount(), 0u);
    }
}

// The address-book picker changes only the prefix: blanks are cleaned at send, dashes fail the checks.
TEST_F(TopupFormTest, AnAddressBookNumberWithDashesFailsAndOneWithBlanksIsCleanedAtSend) {
    // The system version is set before the picker is opened.
    useSystemVersion("8.4");
    const std::string contacts =
        "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Sara\nFN:Sara Karimi\nTEL:+98 912 111 0001\nEND:VCARD\n"
        "BEGIN:VCARD\nVERSION:3.0\nFN:Reza\nTEL:+98-935-111-0002\nEND:VCARD\n";
    auto form = showOperatorForm();
    ASSERT_TRUE(form);
    chooseOperator(*form, BKOperatorRightel);
    fill(*form, kCard, "84625", "150000", "");
    ASSERT_NO_FATAL_FAILURE(pickContact(*form, OperatorForm::kMobileSection, contacts, "Reza"));
    // Only "+98" became "0"; the dashes stay and fail the eleven-digit check at send.
    EXPECT_EQ(form->destinationMobileNumber(), "0-935-111-0002");
    tapSend(*form);
    expectAlert("APPLICATION_UI_ATTENTION1", text("APPLICATION_UI_DESTINATIONMOBILENUMBERSHOULDBE11DIGIT"));
    driver.tapAlertButton(0);
    EXPECT_EQ(network->transferCount(), 0u);

    ASSERT_NO_FATAL_FAILURE(pickContact(*form, OperatorForm::kMobileSection, contacts, "Sara Karimi"));
    // The blanks are still there after picking, and the owner's name is shown beside the number.
    EXPECT_EQ(form->destinationMobileNumber(), "0 912 111 0001");
    ASSERT_TRUE(form->contactName());
    EXPECT_EQ(form->contactName()->text(), text("APPLICATION_UI_MOBILEOWNERNAME") + " Sara Karimi");
    // The number goes as 09121110001 with its blanks removed, and after the send the form's own
    // value reads the same.
    network->expect(request(std::string("tcc ") + kCard + " 150000 84625 09121110001 3"),
                    ScriptedReply::ok("tcc1card.blocked"));
    tapSend(*form);
    driver.runUntilIdle();
    expectAlert("APPLICATION_UI_ATTENTION", text("card.blocked"));
    EXPECT_EQ(form->destinationMobileNumber(), "09121110001");
}

// --- The earlier form -----------------------------------------------------------------------------------

TEST_F(TopupFormTest, ThePrefixSwitchesBetweenThePriceListAndTheTypedAmount) {
    auto form = showPrefixForm();
    ASSERT_TRUE(form);
    const platform::IndexPath typed{PrefixForm::kAmountSection, 0};
    const platform::IndexPath listed{PrefixForm::kAmountSection, Form::kPriceListRow};
    EXPECT_FALSE(rowHidden(*form, typed));
    // The earlier form starts with the typed amount row shown and the price list hidden.
    EXPECT_TRUE(rowHidden(*form, listed));
    // No operator guard here.
    enter(*form, Form::kAmountTag, "70000");
    EXPECT_EQ(form->amount(), "70000");

    const auto mobile = textFieldShownAt(*form, pathOf(*form, Form::kMobileTag));
    driver.tap(mobile);
    driver.type("0");
    driver.type("9");
    EXPECT_EQ(form->amount(), "70000") << "\"09\" names no operator yet";
    // "091" names MCI: the price list replaces the typed amount, and the amount is emptied.
    driver.type("1");
    EXPECT_TRUE(form->hamraheAvalEntered());
    EXPECT_TRUE(rowHidden(*form, typed));
    EXPECT_FALSE(rowHidden(*form, listed));
    EXPECT_EQ(form->amount(), "");
    // Calls the picker's delegate method directly, as a picked price would.
    form->selectSIMPriceViewControllerDidSelectedPrice(
        *platform::ViewController::make<BKSelectSIMPriceViewController>(), "20000");
    EXPECT_EQ(form->amount(), "20000");
    // Typing a fourth digit keeps the MCI prefix, so the chosen price stays.
    driver.type("9");
    EXPECT_EQ(form->amount(), "20000") << "still MCI";

    // Two deletions leave "09", which names no operator: the typed row comes back, and the price
    // is cleared from both the form and its field.
    driver.deleteBackward();
    driver.deleteBackward();
    EXPECT_FALSE(form->hamraheAvalEntered());
    EXPECT_FALSE(rowHidden(*form, typed));
    EXPECT_TRUE(rowHidden(*form, listed));
    EXPECT_EQ(form->amount(), "") << "the chosen price goes with the list";
    EXPECT_EQ(textFieldShownAt(*form, pathOf(*form, Form::kAmountTag))->text(), "");
}

TEST_F(TopupFormTest, TheEarlierFormSendsFourFieldsAndAsksTheFeeOnlyForIrancellPrefixes) {
    auto form = showPrefixForm();
    ASSERT_TRUE(form);
    fill(*form, kCard, "84625", "50000", "09351110002");
    tapSend(*form);
    // The 0935 prefix asks for the fee: 50,000 times 1.09 is 54,500.
    expectAlert("APPLICATION_UI_ATTENTION1", feeQuestion("09351110002", "50,000", "54,500"),
                {text("APPLICATION_UI_CANCEL"), text("APPLICATION_UI_OK")});
    // The earlier form's request has no operator code.
    network->expect(request(std::string("tcc ") + kCard + " 50000 84625 09351110002"),
                    ScriptedReply::ok("tcc0tcc.done|09351110002|1500000|"));
    driver.tapAlertButton(1);
    driver.runUntilIdle();
    EXPECT_FALSE(testing_support::isCovered());
    // No operator was named: the reply's amount stays as it came.
    expectAlert("APPLICATION_UI_ATTENTION",
                platform::formatTemplate(text("tcc.a.card"), {"09351110002", "1500000"}));
    driver.tapAlertButton(0);

    // Another prefix goes at once; a booked top-up spends its screen, so the next order has its own.
    auto next = showPrefixForm();
    ASSERT_TRUE(next);
    fill(*next, kCard, "84625", "50000", "09211110003");
    network->expect(request(std::string("tcc ") + kCard + " 50000 84625 09211110003"),
                    ScriptedReply::ok("tcc0tcc.done|09211110003|50000|"));
    tapSend(*next);
    driver.runUntilIdle();
    expectAlert("APPLICATION_UI_ATTENTION",
                platform::formatTemplate(text("tcc.a.card"), {"09211110003", "50000"}));
    EXPECT_EQ(next->cardChargeTopupService()->requestFields().size(), 4u);
}

} // namespace
} // namespace topup_form_test
