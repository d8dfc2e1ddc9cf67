// The cheque amount form as the customer sees it, drawn with the real fonts in both languages: the
// account chosen, the password, cheque number and amount (grouped) typed, the agreement box ticked and
// the keyboard closed again.
#include "app/BKApplicationAssembly.h"
#include "cheques_loans_insurance/BKChequeAmountViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/Snapshot.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "testing/Driver.h"
#include "testing/ResourcesWithStrings.h"
#include "testing/TestEnvironment.h"
#include "tests/render/SnapshotExpectation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Screen = BKChequeAmountViewController;

// The texts the form shows, fixed by the test so that the pictures change only when the screen does.
const testing_support::ResourcesWithStrings::Texts kPinnedTexts = {
    {"BKChequeAmountViewController_Title", {"Cheque amount", "ثبت مبلغ چک"}},
    {"APPLICATION_UI_PLEASESELECTACCOUNT", {"Please choose an account", "لطفاً حساب را انتخاب کنید"}},
    {"APPLICATION_UI_ACCOUNTPASSWORD", {"Account password", "رمز حساب"}},
    {"APPLICATION_UI_CHEQUENUMBER", {"Cheque number", "شماره چک"}},
    {"APPLICATION_UI_CHEQUEAMOUNT", {"Cheque amount", "مبلغ چک"}},
    {"APPLICATION_UI_AGREEMENT", {"Please accept the terms.", "لطفاً شرایط را بپذیرید."}},
    {"APPLICATION_UI_CHECKAMOUNTHINT",
     {"I confirm that this cheque is mine and that its amount is right.",
      "تأیید می‌کنم که این چک متعلق به "
      "من است و مبلغ آن درست است."}},
    {"APPLICATION_UI_SENDDATA", {"Send", "ارسال"}},
    {"account.kind.01", {"Current account", "حساب جاری"}},
};

struct Picture {
    const char* reference;
    int language;
};

class ChequeAmountFormSnapshotTest : public ::testing::TestWithParam<Picture> {
protected:
    ChequeAmountFormSnapshotTest() {
        platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        utility.setLanguage(GetParam().language);
        utility.setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber("0100123456000");
        row->setAccountcode("j1");
        row->setName("01");
        context.save(nullptr);
    }
    ~ChequeAmountFormSnapshotTest() override { platform::TextMetrics::setShared(nullptr); }

    void type(Screen& form, int tag, const std::string& typed) {
        form.tableView()->layoutIfNeeded();
        auto field = form.fieldWithTag(tag);
        ASSERT_TRUE(field) << tag;
        driver.tap(field);
        for (char key : typed)
            field->insertText(std::string(1, key));
    }

    testing_support::ResourcesWithStrings texts{kPinnedTexts};
    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

TEST_P(ChequeAmountFormSnapshotTest, FilledForm) {
    auto form = std::dynamic_pointer_cast<Screen>(
        platform::Storyboard::named(GetParam().language == 1 ? "Storyboard_en" : "Storyboard_fa")
            ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier)));
    ASSERT_TRUE(form);
    driver.showScreen(form);
    driver.tapRow(form->tableView(), {Screen::kAccountSection, 0});
    type(*form, Screen::kPasswordTag, "7391");
    type(*form, Screen::kChequeNumberTag, "123456");
    type(*form, Screen::kAmountTag, "25000000");
    form->view()->endEditing(true);
    driver.tapRow(form->tableView(), {Screen::kAgreementSection, 0});
    driver.advance(1);
    const auto picture = platform::snapshotScreen(2);
    ASSERT_TRUE(picture);
    render_testing::expectSnapshotMatches(*picture,
                                          std::string("cheque_amount_form_") + GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(PersianAndEnglish, ChequeAmountFormSnapshotTest,
                         ::testing::Values(Picture{"fa", 0}, Picture{"en", 1}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return std::string(info.param.reference);
                         });

} // namespace
