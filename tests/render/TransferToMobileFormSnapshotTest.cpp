// The first form of a transfer to a mobile number as the customer sees it, drawn with the real fonts in
// both languages: the account chosen, the number picked from the contacts with its owner line below it,
// the amount typed (grouped), the keyboard closed again.
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/ViewController.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "tests/render/ScreenSnapshotFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace transfer_to_mobile_form_snapshot_test {
namespace {

using Screen = BKTransferToMobileViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKTransferToMobileViewController_Title", {"Transfer to a mobile number", "انتقال به شماره همراه"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_DESTINATIONMOBILENUMBER", {"Mobile number", "شماره همراه مقصد"}},
    {"APPLICATION_UI_SELECTFROMCONTACTLIST", {"Pick from contacts", "انتخاب از مخاطبان"}},
    {"APPLICATION_UI_MOBILEOWNERNAME", {"Mobile number of", "شماره همراه"}},
    {"APPLICATION_UI_AMOUNT", {"Amount", "مبلغ"}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.03", {"Savings account", "حساب پس‌انداز"}},
};

class TransferToMobileFormSnapshotTest : public render_testing::ScreenSnapshotFixture<> {
protected:
    TransferToMobileFormSnapshotTest() : ScreenSnapshotFixture(kPinnedTexts) {
        storeAccount("0300123459941", "p3", "03");
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL:+98 935 111 0002\nEND:VCARD\n";
    }
};

TEST_P(TransferToMobileFormSnapshotTest, FilledForm) {
    auto form = screenFromStoryboard<Screen>();
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    driver.tapRow(form->tableView(), {Screen::kMobileSection, Screen::kContactsRow});
    driver.advance(platform::kModalTransitionDuration);
    driver.tapText("Reza Karimi");
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_FALSE(form->presentedViewController());
    auto amount = testing_support::textFieldAt(*form->tableView(), {Screen::kAmountSection, 0});
    ASSERT_TRUE(amount);
    testing_support::typeKeyByKey(driver, amount, "2500000");
    form->view()->endEditing(true);
    driver.advance(1);
    expectScreenMatches("transfer_to_mobile_form");
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferToMobileFormSnapshotTest,
                         render_testing::inPersianAndEnglish(), render_testing::NamedByReference());

} // namespace
} // namespace transfer_to_mobile_form_snapshot_test
