// A returning customer registers the amount of a cheque the way she would on the phone, against the
// local HTTPS test bank: from the main menu's cheque tile she opens the amount form, picks her rial
// current account, types its password, the cheque number and the amount, agrees and sends; the bank's
// text stands in an alert over the unchanged form, and the bank has the cheque.
#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "core/BKLocalization.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/PlainNumberPad.h"
#include "testing/ScreenCover.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cheque_amount_end_to_end_test {
namespace {

using testing_support::replaceTextOf;
using testing_support::TextEntry;
using testing_support::typeKeyByKey;

using Screen = BKChequeAmountViewController;

const std::string kSaraRial = "0100123456000";

class ChequeAmountEndToEndTest : public SaraLoggedInTest {
protected:
    // Key by key: the amount field takes none of them itself and shows the digits grouped instead.
    void type(Screen& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        typeKeyByKey(driver, form.fieldWithTag(tag), typed);
    }

    // The amount form opened from the main menu, her rial current account taken.
    std::shared_ptr<Screen> openForm() {
        openTile("APPLICATION_UI_CHEQUESERVICE");
        openTile("MESSAGECOMMAND_CAA_TITLE");
        auto form = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
        if (!form)
            return nullptr;
        form->tableView()->layoutIfNeeded();
        driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
        driver.advance(platform::kPushTransitionDuration);
        driver.tapText(kSaraRial);
        driver.advance(platform::kPushTransitionDuration);
        return driver.visibleScreen() == form ? form : nullptr;
    }
};

TEST_F(ChequeAmountEndToEndTest, SaraRegistersACheque) {
    openTile("APPLICATION_UI_CHEQUESERVICE");
    openTile("MESSAGECOMMAND_CAA_TITLE");
    const std::vector<std::string> stack = {"BKMainViewController", "BKChequeServiceViewController",
                                            "BKChequeAmountViewController"};
    ASSERT_EQ(driver.navigationStack(), stack);
    auto form = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(form);
    form->tableView()->layoutIfNeeded();

    // Her accounts are several: the picker lists the current ones and she takes her rial account.
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    driver.advance(platform::kPushTransitionDuration);
    driver.tapText(kSaraRial);
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_EQ(driver.visibleScreen(), form);
    ASSERT_TRUE(form->selectedAccount());

    type(*form, Screen::kPasswordTag, "7391");
    type(*form, Screen::kChequeNumberTag, "4521");
    type(*form, Screen::kAmountTag, "12500000");
    EXPECT_EQ(form->fieldWithTag(Screen::kAmountTag)->text(), "12,500,000");
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Screen::kAgreementSection, 0});
    driver.tapRow(form->tableView(), {Screen::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no answer from the bank";
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("caa.done"));
    EXPECT_FALSE(testing_support::isCovered());
    EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                 "&user=" + sara::kUserCode +
                                                 "&msg=caa 0000004521 7391 j1 12500000|4.0");
    const auto data = bank.bank().data();
    ASSERT_EQ(data.registeredCheques.size(), 1u);
    EXPECT_EQ(data.registeredCheques.front().chequeNumber, "0000004521");
    EXPECT_EQ(data.registeredCheques.front().amount, 12'500'000);

    driver.tapAlertButton(0);
    driver.runUntilIdle();
    EXPECT_EQ(driver.navigationStack(), stack) << "the form stays";
    EXPECT_EQ(form->chequenumber(), "4521");
}

// The amount as a customer puts it in, through the field's own input: pasted from elsewhere with its
// separators or in Persian digits, or typed on a Persian number pad (the plain pad of a system before 10),
// the password and the cheque's number then typed in Persian digits too. The request carries the ASCII
// digits; a paste that is no number reaches the form whole and is refused with
// the amount message, and nothing leaves the device.
TEST_F(ChequeAmountEndToEndTest, AmountsPastedOrTypedInPersianReachTheBankAsDigits) {
    const struct {
        const char* text;
        TextEntry entry;
        const char* sentDigits; // nullptr: refused
    } cases[] = {
        {"1,234,000", TextEntry::Pasted, "1234000"},
        {"\u06F1\u06F2\u06F3\u06F4\u06F0\u06F0\u06F0", TextEntry::Pasted, "1234000"},
        {"\u06F1\u06F2\u06F3\u06F4\u06F0\u06F0\u06F0", TextEntry::Typed, "1234000"},
        {"-5000", TextEntry::Pasted, nullptr},
        {"5e5", TextEntry::Pasted, nullptr},
    };
    int chequeNumber = 4600;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry == TextEntry::Typed ? "typed " : "pasted ") + c.text);
        ++chequeNumber;
        std::optional<testing_support::PlainNumberPad> persianKeys;
        if (c.entry == TextEntry::Typed)
            persianKeys.emplace();
        const auto form = openForm();
        ASSERT_TRUE(form);
        const auto keypad = [&](const std::string& digits) {
            return c.entry == TextEntry::Typed ? testing_support::persianDigits(digits) : digits;
        };
        type(*form, Screen::kPasswordTag, keypad("7391"));
        type(*form, Screen::kChequeNumberTag, keypad(std::to_string(chequeNumber)));
        const auto amount = form->fieldWithTag(Screen::kAmountTag);
        if (c.entry == TextEntry::Typed)
            typeKeyByKey(driver, amount, c.text);
        else
            replaceTextOf(driver, amount, c.text);
        EXPECT_FALSE(amount->storedText().empty()) << "the amount field holds what was put in";
        form->view()->endEditing(true);
        driver.tapRow(form->tableView(), {Screen::kAgreementSection, 0});
        const std::size_t requests = bank.bank().requests().size();
        driver.tapRow(form->tableView(), {Screen::kSendSection, 0});
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert().has_value(); })) << "no alert";
        if (c.sentDigits) {
            EXPECT_EQ(driver.visibleAlert()->message, text("caa.done"));
            EXPECT_EQ(bank.bank().requests().back(), std::string("mobile=") + sara::kMobile +
                                                         "&user=" + sara::kUserCode + "&msg=caa 000000" +
                                                         std::to_string(chequeNumber) + " 7391 j1 " +
                                                         c.sentDigits + "|4.0");
        } else {
            EXPECT_EQ(driver.visibleAlert()->message, text("APPLICATION_UI_AMOUNTNOTANUMBER"));
            EXPECT_EQ(bank.bank().requests().size(), requests) << "nothing left the device";
        }
        driver.tapAlertButton(0);
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        driver.runUntilIdle();
    }
}

} // namespace
} // namespace cheque_amount_end_to_end_test
