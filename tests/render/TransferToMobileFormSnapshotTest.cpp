// The first form of a transfer to a mobile number as the customer sees it, drawn with the real fonts in
// both languages: the account chosen, the number picked from the contacts with its owner line below it,
// the amount typed (grouped), the keyboard closed again.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

struct Picture {
    const char* reference;
    int language;
};

class TransferToMobileFormSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    TransferToMobileFormSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(GetParam().language);
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber("0300123459941");
        row->setAccountcode("p3");
        row->setName("03");
        context.save(nullptr);
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL:+98 935 111 0002\nEND:VCARD\n";
    }
    ~TransferToMobileFormSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_P(TransferToMobileFormSnapshotTest, FilledForm) {
    auto form = std::dynamic_pointer_cast<Screen>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier)));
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
    driver.tap(amount);
    for (char key : std::string("2500000"))
        amount->insertText(std::string(1, key));
    form->view()->endEditing(true);
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture,
                                          std::string("transfer_to_mobile_form_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, TransferToMobileFormSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
