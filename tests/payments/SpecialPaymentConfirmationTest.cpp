// The special payment's confirmation: what it shows of the inquiry, the second password's bounds while
// typed and at send, and what goes to the server.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"
#include "payments/BKSpecialPaymentStep2ViewController.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace special_payment_confirmation_test {
namespace {

using Screen = BKSpecialPaymentStep2ViewController;
using testing_support::ScriptedReply;

const std::string kCard = "6045551012345670";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

BKSpecialPaymentInquiry inquiry(std::string serviceID) {
    BKSpecialPaymentInquiry values;
    values.cardNumber = kCard;
    values.serviceID = std::move(serviceID);
    values.paymentID = "1234567890";
    values.amount = "0250000";
    values.orgName = "City";
    values.serviceName = "Parking";
    values.desc = "Pay by date";
    return values;
}

class SpecialPaymentConfirmationTest : public ScreenTest {
protected:
    // The confirmation as the form fills and pushes it, over a screen that stands for the form.
    std::shared_ptr<Screen> show(const std::string& serviceID = "100200300") {
        auto below = platform::ViewController::make<ProbeTableScreen>();
        driver.showScreen(below);
        auto role = std::dynamic_pointer_cast<BKSpecialPaymentConfirmationScreen>(
            platform::Storyboard::named("Storyboard_en")
                ->instantiateViewControllerWithIdentifier(BKSpecialPaymentConfirmationScreen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(role);
        if (!screen)
            return nullptr;
        role->setInquiry(inquiry(serviceID));
        below->navigationController()->pushViewController(screen, false);
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    static std::string rowText(Screen& screen, int row) {
        auto cell = screen.tableView()->cellForRowAtIndexPath({Screen::kSummarySection, row});
        return cell ? cell->textLabel()->text() : "<no row>";
    }
    static std::shared_ptr<BKTextFieldCell> passwordCell(Screen& screen) {
        return std::dynamic_pointer_cast<BKTextFieldCell>(
            screen.tableView()->cellForRowAtIndexPath({Screen::kPasswordSection, 0}));
    }

    // Taps the password field and types into it key by key; how many keys it took.
    int typePassword(Screen& screen, std::string_view keys) {
        auto cell = passwordCell(screen);
        EXPECT_TRUE(cell);
        if (!cell)
            return 0;
        driver.tap(cell->textValue());
        int taken = 0;
        for (char key : keys)
            taken += cell->textValue()->insertText(std::string(1, key)) ? 1 : 0;
        return taken;
    }
};

// Each row reads "caption : value", the amount exactly as the server sent it; the password is asked for
// hidden, on the numeric keyboard.
TEST_F(SpecialPaymentConfirmationTest, TheSummaryShowsTheInquiryAsTheServerSentIt) {
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(rowText(*screen, Screen::kOrgNameRow), text("APPLICATION_UI_ORG_NAME") + " : City");
    EXPECT_EQ(rowText(*screen, Screen::kServiceNameRow), text("APPLICATION_UI_SERVICE_NAME") + " : Parking");
    EXPECT_EQ(rowText(*screen, Screen::kDescRow), text("APPLICATION_UI_DESC") + " : Pay by date");
    EXPECT_EQ(rowText(*screen, Screen::kAmountRow), text("APPLICATION_UI_AMOUNT") + " : 0250000");
    auto password = passwordCell(*screen);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->customTextLabel()->text(), text("APPLICATION_UI_SECONDCARDPASSWORD"));
    EXPECT_TRUE(password->textValue()->isSecureTextEntry());
    EXPECT_EQ(password->textValue()->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
}

// The second password takes 5 to 12 characters and refuses a 13th while typed. One that passes goes
// with the inquiry's card and identifiers; the server's text then takes the customer back under it.
// A value the request cannot carry is refused before anything goes.
TEST_F(SpecialPaymentConfirmationTest, ThePasswordKeepsItsBoundsAndGoesWithTheInquirysValues) {
    struct Case {
        std::string serviceID;
        std::string keys;
        int taken;
        std::string failure; // "" when the payment goes
    };
    const std::vector<Case> cases = {
        {"100200300", "", 0, text("APPLICATION_UI_PLEASEENTERCARDPASSWORD")},
        {"100200300", "1234", 4, text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")},
        {"100200300", "12345", 5, ""},
        {"100200300", "123456789012", 12, ""},
        {"100200300", "1234567890123", 12, ""},
        {"100/200300", "12345", 5, BKScreeningRefusal("/")},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceID + " " + c.keys);
        auto screen = show(c.serviceID);
        ASSERT_TRUE(screen);
        EXPECT_EQ(typePassword(*screen, c.keys), c.taken);
        EXPECT_EQ(screen->password(), c.keys.substr(0, c.taken));
        if (c.failure.empty()) {
            network->expect(
                request("sp2 " + kCard + " " + c.serviceID + " 1234567890 " + c.keys.substr(0, c.taken)),
                ScriptedReply::ok("sp21special.paid"));
            ++sent;
        }
        driver.tapRow(screen->tableView(), {Screen::kSendSection, 0});
        driver.runUntilIdle();
        EXPECT_EQ(network->transferCount(), sent);
        if (c.failure.empty()) {
            EXPECT_EQ(screen->specialBillPaymentStepTwoService()->orgName(), "City");
        }
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title,
                  text(c.failure.empty() ? "APPLICATION_UI_ATTENTION" : "APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, c.failure.empty() ? text("special.paid") : c.failure);
        driver.tapAlertButton(0);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_EQ(driver.visibleScreen() == screen, !c.failure.empty())
            << "a refused check stays, the server's text takes the customer back";
    }
}

} // namespace
} // namespace special_payment_confirmation_test
