// A returning customer asks for a cardless withdrawal code for a friend's mobile number the way she
// would on the phone, against the local HTTPS test bank: from the account services' transfer sheet she
// picks the friend from her contacts, takes her card from the saved-card list's search bar, types its
// second password and the amount, reads the receipt and shows the code as a QR image, which reads back
// to the code.
#include "cards/BKATMTicketReceiptViewController.h"
#include "cards/BKATMTicketViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/FormTyping.h"
#include "testing/LocalBankSession.h"
#include "testing/QRCodeReading.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace cardless_withdrawal_end_to_end_test {
namespace {

using testing_support::textFieldAt;
using testing_support::typeKeyByKey;

using Form = BKATMTicketViewController;
using Receipt = BKATMTicketReceiptViewController;

constexpr const char* kSaraCard = "6045551012345670";

class CardlessWithdrawalEndToEndTest : public SaraLoggedInTest {
protected:
    void beforeLaunch() override {
        std::ofstream(env.dataFolder() / "Contacts.vcf")
            << "BEGIN:VCARD\nVERSION:3.0\nN:Karimi;Reza\nFN:Reza Karimi\nTEL;TYPE=CELL:+98 935 111-0002\n"
               "END:VCARD\n";
    }

    // Main menu, account services, the transfer tile and the sheet's first item.
    std::shared_ptr<Form> openForm() {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        const auto sheet = driver.visibleAlert();
        EXPECT_TRUE(sheet) << "the transfer sheet is shown";
        if (!sheet || sheet->buttonTitles.empty())
            return nullptr;
        EXPECT_EQ(sheet->buttonTitles[0], text("APPLICATION_UI_ATM_MONEY"));
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKAccountServicesViewController",
                                            "BKATMTicketViewController"}));
        return std::dynamic_pointer_cast<Form>(driver.visibleScreen());
    }
};

TEST_F(CardlessWithdrawalEndToEndTest, SaraGetsACodeForRezasMobileAndShowsItAsAQRCode) {
    auto form = openForm();
    ASSERT_TRUE(form);

    // The contact's number arrives cleaned of its prefix, blanks and dash, under his name.
    driver.tapRow(form->tableView(), {Form::kMobileSection, Form::kContactsRow});
    driver.advance(platform::kModalTransitionDuration);
    driver.tapText("Reza Karimi");
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(form->destinationMobileNumber(), "09351110002");
    ASSERT_TRUE(form->contactName());
    EXPECT_EQ(form->contactName()->text(), text("APPLICATION_UI_MOBILEOWNERNAME") + " Reza Karimi");

    // The card field opens the saved cards; she types hers into the list's search bar.
    driver.tap(textFieldAt(*form->tableView(), {Form::kCardSection, 0}));
    driver.advance(platform::kModalTransitionDuration);
    ASSERT_TRUE(form->presentedViewController()) << "the saved-card list is shown";
    for (char key : std::string(kSaraCard))
        driver.type(std::string(1, key));
    driver.tapText(text("APPLICATION_UI_OK"));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_EQ(form->cardnumber(), kSaraCard);

    const std::string secondPin = bank.bank().data().findCard(kSaraCard)->secondPin;
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, textFieldAt(*form, {Form::kCardSection, 1}), secondPin));
    ASSERT_NO_FATAL_FAILURE(typeKeyByKey(driver, textFieldAt(*form, {Form::kAmountSection, 0}), "1500000"));
    driver.tapRow(form->tableView(), {Form::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
        << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    EXPECT_FALSE(testing_support::isCovered());
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());

    // The card by its last four digits; the code is those and the mobile number's last four; the bank's
    // "14030521 103015" written as receipts write a date and a time.
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("************ 5670"), "1,500,000",
                                                "56700002", "1403/06/01", "1403/05/21 10:30:15"}));

    // The QR tile shows the code over the receipt until a tap.
    auto table = receipt->tableView();
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    table->layoutIfNeeded();
    driver.tapText(text("APPLICATION_UI_BARCODEREADER"));
    const auto panel = receipt->paintView();
    ASSERT_TRUE(panel && panel->superview());
    std::shared_ptr<platform::ImageView> image;
    for (const auto& subview : panel->subviews()) {
        if (auto found = std::dynamic_pointer_cast<platform::ImageView>(subview))
            image = found;
    }
    ASSERT_TRUE(image && image->image() && image->image()->pixels());
    EXPECT_EQ(testing_support::readQRCode(*image->image()->pixels()), "56700002");
    driver.tapAt(20, 300);
    EXPECT_FALSE(panel->superview());

    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode +
                                   "&msg=wpa " + kSaraCard + " " + secondPin + " 1500000 09351110002|4.0");
    // The ticket takes nothing from an account here: no balance to watch.
    expectBookedOnceAndSpent({form, form->tableView(), {Form::kSendSection, 0}}, "wpa", kSaraCard, "");
}

} // namespace
} // namespace cardless_withdrawal_end_to_end_test
