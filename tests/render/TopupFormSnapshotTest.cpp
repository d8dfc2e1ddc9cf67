// The direct top-up as the customer sees it, drawn with the real fonts in both languages: Irancell
// chosen, the number picked from the contacts with its owner line below it, the amount typed (grouped),
// the card from the keyboard, the keyboard closed again.
#include "payments/BKOperatorCell.h"
#include "payments/BKTopupOperatorViewController.h"
#include "platform/view/ImageView.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/FormTyping.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace topup_form_snapshot_test {
namespace {

using Screen = BKTopupOperatorViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"APPLICATION_UI_TOPUPCHARGE", {"Top-up", "شارژ مستقیم"}},
    {"APPLICATION_UI_SELECTOPERATOR", {"Choose the operator", "اپراتور را انتخاب کنید"}},
    {"APPLICATION_UI_OPERATOR_MCI", {"MCI", "همراه اول"}},
    {"APPLICATION_UI_OPERATOR_IRANCELL", {"Irancell", "ایرانسل"}},
    {"APPLICATION_UI_OPERATOR_RIGHTEL", {"Rightel", "رایتل"}},
    {"APPLICATION_UI_FILLBELOWFIELDS", {"Fill in the fields below", "موارد زیر را تکمیل کنید"}},
    {"APPLICATION_UI_MOBILENUMBER", {"Mobile number", "شماره همراه"}},
    {"APPLICATION_UI_SELECTFROMCONTACTLIST", {"Pick from contacts", "انتخاب از مخاطبان"}},
    {"APPLICATION_UI_MOBILEOWNERNAME", {"Mobile number of", "شماره همراه"}},
    {"APPLICATION_UI_AMOUNT", {"Amount (Rial)", "مبلغ (ریال)"}},
    {"APPLICATION_UI_CHOOSEAMOUNT", {"Choose the amount", "انتخاب مبلغ"}},
    {"APPLICATION_UI_CARDNUMBER", {"Card number", "شماره کارت"}},
    {"APPLICATION_UI_SECONDCARDPASSWORD", {"Second card password", "رمز دوم کارت"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
};

class TopupFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TopupFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL:+98 935 111 0002\nEND:VCARD\n";
    }
};

TEST_P(TopupFormSnapshotTest, IrancellChosenAndFilled) {
    auto form = screenFromStoryboard<Screen>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    auto operators = std::dynamic_pointer_cast<BKOperatorCell>(
        form->tableView()->cellForRowAtIndexPath({Screen::kOperatorSection, 0}));
    ASSERT_TRUE(operators);
    driver.tap(operators->imgIrancell());
    driver.tapRow(form->tableView(), {Screen::kMobileSection, Screen::kContactsRow});
    driver.advance(platform::kModalTransitionDuration);
    driver.tapText("Reza Karimi");
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_FALSE(form->presentedViewController());
    testing_support::pasteIntoRow(*form->tableView(), {Screen::kAmountSection, 0}, "100000");
    testing_support::pasteIntoRow(*form->tableView(), {Screen::kAmountSection, Screen::kCardRow},
                                  "6045551012345670");
    platform::bringRowIntoView(*form->tableView(), {Screen::kOperatorSection, 0});
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("topup_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TopupFormSnapshotTest, render_testing::inPersianAndEnglish(),
                         render_testing::NamedByReference());

} // namespace
} // namespace topup_form_snapshot_test
