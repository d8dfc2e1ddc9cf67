#include "tests/ui/ScreenTestSupport.h"

#include "accounts/BKAccountFormsRegistration.h"
#include "accounts/BKCalculateBinViewController.h"
#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Text.h"
#include "platform/services/Pasteboard.h"
#include "platform/view/Application.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"

#include <gtest/gtest.h>

#include <regex>

namespace iban_calculator_test {
namespace {

using Screen = BKCalculateBinViewController;
using testing_support::ScriptedReply;

// Valid account numbers: the two kinds that have an IBAN, and one that has none.
const std::string kCurrent = "0100123456000";
const std::string kKindSix = "6100555001006";
const std::string kNoIban = "1100123456008";

using testing_support::isCovered;

// The calculator made from the storyboard, as the account settings menu opens it, with the keyboard
// up in its account field.
class IbanCalculatorTest : public ScreenTest {
protected:
    IbanCalculatorTest() {
        BKRegisterAccountFormScreens();
        platform::Pasteboard::resetGeneralPasteboard();
    }

    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier("calculateBinViewController");
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen) {
            driver.showScreen(screen);
            driver.runUntilIdle();
        }
        return screen;
    }

    // Types the number key by key into the focused account field, then taps the calculate row.
    void calculate(Screen& screen, std::string_view number) {
        auto field = screen.accountField();
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->isEditing()) << "the keyboard comes up at once";
        for (char key : number)
            driver.type(std::string(1, key));
        driver.tapRow(screen.tableView(), {1, 0});
    }

    // Shows the panel of a valid number.
    std::shared_ptr<Screen> showPanelFor(const std::string& number) {
        auto screen = show();
        if (!screen)
            return nullptr;
        calculate(*screen, number);
        EXPECT_TRUE(screen->bejayeAlert()) << number;
        return screen;
    }

    void tapKey(std::string_view key) { driver.tapText(BKLocalizedString(key)); }
};

TEST_F(IbanCalculatorTest, ChecksShowOnlyTheFirstFailureAndShowNoPanel) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "APPLICATION_UI_PLEASEENTERACCOUNT"},
        {kCurrent.substr(0, 12), "APPLICATION_UI_ACCUNTMUSTBE"},
        {kCurrent.substr(0, 12) + "1", "APPLICATION_UI_ACCOUNTWRONGNUMBER"},
    };
    for (const auto& [number, key] : cases) {
        SCOPED_TRACE(number);
        auto screen = show();
        ASSERT_TRUE(screen);
        calculate(*screen, number);
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->message, BKLocalizedString(key));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});
        EXPECT_FALSE(screen->bejayeAlert());
        driver.tapAlertButton(0);
    }
}

TEST_F(IbanCalculatorTest, TheFieldTakesThirteenCharactersAtMost) {
    auto screen = show();
    ASSERT_TRUE(screen);
    for (char key : kCurrent)
        driver.type(std::string(1, key));
    auto field = screen->accountField();
    EXPECT_FALSE(field->insertText("1")) << "a 14th digit";
    EXPECT_EQ(screen->accountnumber(), kCurrent);
    EXPECT_EQ(field->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
}

// The panel shows the IBAN by the bank's rule ("IR", check digits, the basic account number of the
// bank code 047 and the kind digit, grouped by four); Copy puts exactly its 24 digits on the pasteboard.
TEST_F(IbanCalculatorTest, AValidNumberShowsItsIbanAndCopyTakesItsDigits) {
    const std::regex shownForm("IR[0-9]{2}(-[0-9]{4}){5}-[0-9]{2}");
    for (const auto& [number, kindDigit] : {std::pair{kCurrent, '0'}, std::pair{kKindSix, '2'}}) {
        SCOPED_TRACE(number);
        auto screen = showPanelFor(number);
        ASSERT_TRUE(screen);
        const std::string shown = screen->shaba();
        EXPECT_EQ(shown, getIBANAccountQTMPLV(number));
        EXPECT_TRUE(std::regex_match(shown, shownForm)) << shown;
        EXPECT_TRUE(driver.findText(shown)) << "the IBAN line";
        const std::string digits = platform::replacingOccurrences(shown.substr(2), "-", "");
        EXPECT_TRUE(isIBANValid(digits)) << digits;
        EXPECT_EQ(digits.substr(2, 4), std::string("047") + kindDigit);

        tapKey("APPLICATION_UI_COPY");
        EXPECT_EQ(platform::Pasteboard::generalPasteboard().string(), digits);
        EXPECT_FALSE(screen->bejayeAlert());
        EXPECT_FALSE(driver.findText(shown));
        EXPECT_FALSE(driver.visibleAlert());
    }
}

TEST_F(IbanCalculatorTest, CopyingAnEmptyIbanLeavesThePasteboardAloneAndClosesThePanel) {
    platform::Pasteboard::generalPasteboard().setString("copied earlier");
    auto screen = showPanelFor(kNoIban);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->shaba(), "");
    tapKey("APPLICATION_UI_COPY");
    EXPECT_EQ(platform::Pasteboard::generalPasteboard().string(), "copied earlier");
    EXPECT_FALSE(screen->bejayeAlert());
    EXPECT_FALSE(driver.visibleAlert());
}

// A number pasted in Persian digits is the number of its ASCII digits, which the field takes: its IBAN
// is shown, Copy takes the IBAN's ASCII digits and the owner's name is asked for with the ASCII number.
TEST_F(IbanCalculatorTest, ANumberInPersianDigitsHasTheIbanOfItsAsciiDigits) {
    const std::string persian = testing_support::persianDigits(kCurrent);
    auto screen = show();
    ASSERT_TRUE(screen);
    testing_support::pasteIntoField(*screen, Screen::kAccountNumberTag, persian);
    EXPECT_EQ(screen->accountnumber(), kCurrent);
    driver.tapRow(screen->tableView(), {1, 0});
    ASSERT_TRUE(screen->bejayeAlert());
    EXPECT_EQ(screen->shaba(), getIBANAccountQTMPLV(kCurrent));

    network->expect(request("acn " + kCurrent), ScriptedReply::silence());
    tapKey("APPLICATION_UI_SHOWIBANOWNERNAME");
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    network->lastTransfer()->respond(200);
    network->lastTransfer()->send("acn0acn.owner|Sara Ahmadi|");
    network->lastTransfer()->finish();
    driver.runUntilIdle();

    tapKey("APPLICATION_UI_COPY");
    EXPECT_EQ(platform::Pasteboard::generalPasteboard().string(),
              platform::replacingOccurrences(getIBANAccountQTMPLV(kCurrent).substr(2), "-", ""));
}

TEST_F(IbanCalculatorTest, OkClosesThePanelWithoutCopying) {
    auto screen = showPanelFor(kCurrent);
    ASSERT_TRUE(screen);
    const auto panel = screen->bejayeAlert();
    tapKey("APPLICATION_UI_OK");
    EXPECT_FALSE(screen->bejayeAlert());
    EXPECT_FALSE(panel->superview());
    EXPECT_FALSE(platform::Pasteboard::generalPasteboard().hasStrings());
}

// Every "acn" answer ends the loading overlay and keeps the panel: a name fills the owner line, an
// empty first field changes nothing and says nothing, a text is shown in an alert.
TEST_F(IbanCalculatorTest, TheOwnerNameRequestEndsInTheOwnerLineSilenceOrAnAlert) {
    struct Case {
        std::string reply;
        std::string owner;
        std::optional<std::string> alert;
    };
    const std::vector<Case> cases = {
        {"acn0acn.owner|Sara Ahmadi|", "Sara Ahmadi", std::nullopt},
        {"acn0acn.owner||", "", std::nullopt},
        {"acn1acc.notfound", "", BKLocalizedString("acc.notfound")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto screen = showPanelFor(kCurrent);
        ASSERT_TRUE(screen);
        network->expect(request("acn " + kCurrent), ScriptedReply::silence());
        tapKey("APPLICATION_UI_SHOWIBANOWNERNAME");
        EXPECT_TRUE(isCovered());
        network->lastTransfer()->respond(200);
        network->lastTransfer()->send(c.reply);
        network->lastTransfer()->finish();
        driver.runUntilIdle();

        EXPECT_FALSE(isCovered());
        ASSERT_TRUE(screen->bejayeAlert()) << "the panel stays";
        EXPECT_EQ(screen->shabaOwnerName()->text(), c.owner);
        const auto alert = driver.visibleAlert();
        ASSERT_EQ(alert.has_value(), c.alert.has_value());
        if (alert) {
            EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION"));
            EXPECT_EQ(alert->message, *c.alert);
            driver.tapAlertButton(0);
        }
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

} // namespace
} // namespace iban_calculator_test
