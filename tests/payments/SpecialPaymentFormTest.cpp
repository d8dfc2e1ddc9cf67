// The special payment form: its checks, the scanned bar code, the card field, the saved entries, the
// scanner it opens, and the way through its confirmation: the server's values handed on, the payment's
// refusal back on the form, the receipt given what the payment returned.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/NumberStorage.h"
#include "payments/BKSpecialBillPaymentStepOneService.h"
#include "payments/BKSpecialBillPaymentViewController.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "payments/BKSpecialPaymentStep2ViewController.h"
#include "platform/foundation/Text.h"
#include "platform/view/Button.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FailureLines.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/bank_server/DigitPacking.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BarcodeScannerViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace special_payment_form_test {
namespace {

using testing_support::appendKeysToField;
using Screen = BKSpecialBillPaymentViewController;
using Confirmation = BKSpecialPaymentStep2ViewController;
using testing_support::ScriptedReply;

const std::string kCard = "6037991234567890";
const std::string kServiceID = "100200300";
const std::string kPaymentID = "1234567890";

std::string text(const char* key) {
    return BKLocalizedString(key);
}

std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// The receipt as the confirmation meets it: it keeps what it was handed.
class RecordingReceipt : public BKTableViewController, public BKSpecialPaymentReceiptScreen {
public:
    std::string className() const override { return "RecordingReceipt"; }
    void setReceipt(BKSpecialPaymentReceipt values) override { received = std::move(values); }
    std::optional<BKSpecialPaymentReceipt> received;
};

class SpecialPaymentFormTest : public ScreenTest {
protected:
    SpecialPaymentFormTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        platform::Storyboard::registerScreenInAllLanguages(BKSpecialPaymentReceiptScreen::kIdentifier, [] {
            return platform::ViewController::make<RecordingReceipt>();
        });
    }

    // The form from the storyboard, pushed.
    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (!screen)
            return nullptr;
        driver.showScreen(screen);
        driver.runUntilIdle();
        screen->tableView()->layoutIfNeeded();
        return screen;
    }

    void tapSend(const std::shared_ptr<platform::TableView>& table, int section) {
        driver.tapRow(table, {section, 0});
        driver.runUntilIdle();
    }
    void tapSend(Screen& screen) { tapSend(screen.tableView(), Screen::kSendSection); }

    static void fill(Screen& screen, const std::string& service, const std::string& payment,
                     const std::string& card) {
        // Pasted: a service identifier with a character the number pad lacks comes only so.
        testing_support::pasteIntoField(screen, Screen::kServiceIDTag, service);
        appendKeysToField(screen, Screen::kPaymentIDTag, payment);
        appendKeysToField(screen, Screen::kCardNumberTag, card);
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

    static std::string inquiryRequest(const std::string& card, const std::string& service,
                                      const std::string& payment) {
        return request("sp1 " + card + " " + service + " " + payment);
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// Every failed check in one alert, in the order service, settlement, card, each field saying one thing;
// identifiers of 9 and 18 characters pass, 8 and 19 do not; only lengths count; a value the request
// cannot carry is refused after the checks; nothing goes until everything passes.
TEST_F(SpecialPaymentFormTest, ChecksJoinEveryFailureInOrderAndSendOnlyWhenAllPass) {
    const std::string attention1 = text("APPLICATION_UI_ATTENTION1");
    const std::string nine = "100200300";
    const std::string eighteen = "100200300100200300";
    struct Case {
        std::string service;
        std::string payment;
        std::string card;
        std::string failures; // "" when the inquiry goes
    };
    const std::vector<Case> cases = {
        {"", "", "",
         testing_support::failureLines({"APPLICATION_UI_PLEASEENTERSERVICEID",
                                        "APPLICATION_UI_PLEASEENTERSETTLE",
                                        "APPLICATION_UI_PLEASEENTERCARDNUMBER"})},
        {"10020030", eighteen + "1", kCard.substr(0, 15),
         testing_support::failureLines({"APPLICATION_UI_WRONGSERVICEID", "APPLICATION_UI_WRONGSETTLEMENT",
                                        "APPLICATION_UI_WRONGCARDNUMBER"})},
        {eighteen + "1", "", kCard + "1",
         testing_support::failureLines({"APPLICATION_UI_WRONGSERVICEID", "APPLICATION_UI_PLEASEENTERSETTLE",
                                        "APPLICATION_UI_WRONGCARDNUMBER"})},
        {nine, "10020030", kCard, text("APPLICATION_UI_WRONGSETTLEMENT")},
        {"12345678&", nine, kCard, BKScreeningRefusal("&")},
        {nine, eighteen, kCard, ""},
        {eighteen, nine, "6219861234567890", ""}, // any bank's card
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service + " " + c.payment + " " + c.card);
        auto screen = show();
        ASSERT_TRUE(screen);
        fill(*screen, c.service, c.payment, c.card);
        if (c.failures.empty()) {
            network->expect(inquiryRequest(c.card, c.service, c.payment),
                            ScriptedReply::ok("sp11special.unknown"));
            ++sent;
        }
        tapSend(*screen);
        EXPECT_EQ(network->transferCount(), sent);
        const auto [title, message] = takeAlert();
        EXPECT_EQ(title, c.failures.empty() ? text("APPLICATION_UI_ATTENTION") : attention1);
        EXPECT_EQ(message, c.failures.empty() ? text("special.unknown") : c.failures);
        EXPECT_EQ(driver.visibleScreen(), screen) << "the form stays as it is";
        EXPECT_EQ(screen->serviceid(), c.service);
        EXPECT_FALSE(testing_support::isCovered());
    }
}

// Sixteen typed digits show as four groups joined by "-"; the card keeps the digits alone.
TEST_F(SpecialPaymentFormTest, TheCardFieldGroupsItsDigitsByFour) {
    auto screen = show();
    ASSERT_TRUE(screen);
    appendKeysToField(*screen, Screen::kCardNumberTag, kCard);
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6037-9912-3456-7890");
    EXPECT_EQ(screen->cardnumber(), kCard);
}

// A scanned text of 36 characters holds two identifiers of 18; any other of 13 or more a 13-character
// service identifier and the rest; a shorter one leaves both as they were. Sending then judges what the
// fields hold.
TEST_F(SpecialPaymentFormTest, AScannedTextFillsBothIdentifiers) {
    const std::string padded = "000000001002003000000000001234567890";
    const std::string thirty = "100200300123400000001234567890";
    const std::string thirteen = "1002003001234";
    struct Case {
        std::string scanned;
        std::string service;
        std::string payment;
        std::string failures; // "" when the inquiry goes
    };
    const std::vector<Case> cases = {
        {padded, padded.substr(0, 18), padded.substr(18), ""},
        {thirty, thirty.substr(0, 13), thirty.substr(13), ""},
        {thirteen, thirteen, "", text("APPLICATION_UI_PLEASEENTERSETTLE")},
        {"100200300123", kServiceID, kPaymentID, ""}, // twelve: what was typed stays
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scanned);
        auto screen = show();
        ASSERT_TRUE(screen);
        fill(*screen, kServiceID, kPaymentID, kCard);
        auto scanner = platform::ViewController::make<BarcodeScannerViewController>();
        screen->barcodeScannerViewControllerWithData(*scanner, c.scanned);
        EXPECT_EQ(screen->serviceid(), c.service);
        EXPECT_EQ(screen->paymentid(), c.payment);
        EXPECT_EQ(screen->fieldWithTag(Screen::kServiceIDTag)->text(), c.service);
        EXPECT_EQ(screen->fieldWithTag(Screen::kPaymentIDTag)->text(), c.payment);

        if (c.failures.empty()) {
            network->expect(inquiryRequest(kCard, c.service, c.payment),
                            ScriptedReply::ok("sp11special.paid"));
            ++sent;
        }
        tapSend(*screen);
        EXPECT_EQ(network->transferCount(), sent);
        EXPECT_EQ(takeAlert().second, c.failures.empty() ? text("special.paid") : c.failures);
    }
}

// The scanner opens only when asked (no control of the form calls it): with its default usage, in its
// own navigation controller, from the form's navigation controller, with the form as its delegate.
TEST_F(SpecialPaymentFormTest, TheScannerOpensWithItsDefaultUsageAndNoControlOpensIt) {
    auto screen = show();
    ASSERT_TRUE(screen);
    auto header = screen->tableViewViewForHeaderInSection(*screen->tableView(), Screen::kIdentifierSection);
    ASSERT_TRUE(header);
    // The hint's header is 65 points high, or as high as its three lines need.
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(*screen->tableView(), Screen::kIdentifierSection),
              std::max(65.0, header->frame().height()));
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(*screen->tableView(), Screen::kCardSection), 0);
    std::function<bool(const platform::View&)> holdsButton = [&](const platform::View& view) {
        for (const auto& child : view.subviews())
            if (std::dynamic_pointer_cast<platform::Button>(child) || holdsButton(*child))
                return true;
        return false;
    };
    EXPECT_FALSE(holdsButton(*header));
    EXPECT_FALSE(holdsButton(*screen->view()));

    screen->btnbarcodereader_tap();
    driver.advance(platform::kModalTransitionDuration);
    auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
        screen->navigationController()->presentedViewController());
    ASSERT_TRUE(navigation) << "presented over the form's navigation";
    auto scanner = std::dynamic_pointer_cast<BarcodeScannerViewController>(navigation->topViewController());
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->barcodeUsageType(), 0);
    EXPECT_EQ(scanner->delegate().get(), static_cast<BarcodeScannerViewControllerDelegate*>(screen.get()));
}

// The card field offers the saved cards and the service identifier the saved bills; a picked card is
// kept without its dashes, a picked bill as it was saved, and the field does not bring the list back
// right away. The settlement identifier offers nothing.
TEST_F(SpecialPaymentFormTest, TheSavedEntriesFillTheCardAndTheServiceIdentifier) {
    struct Case {
        Screen::FieldTag tag;
        std::int32_t kind;
        std::string saved; // the list's only entry of its kind, picked
        std::string kept;
    };
    const std::vector<Case> cases = {
        {Screen::kCardNumberTag, BKSearchTableViewController::kTypeCard, "6037-9912-3456-7890", kCard},
        {Screen::kServiceIDTag, BKSearchTableViewController::kTypeBill, "100-200-300", "100-200-300"},
    };
    BKUtility::sharedUtility().saveUsedNumberWithType(cases[0].saved, NumberStorage::Card);
    BKUtility::sharedUtility().saveUsedNumberWithType(cases[1].saved, NumberStorage::Bill);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto screen = show();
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
        list->tableView()->layoutIfNeeded();
        driver.tapRow(list->tableView(), {0, 0});
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_EQ(c.tag == Screen::kCardNumberTag ? screen->cardnumber() : screen->serviceid(), c.kept);
        EXPECT_TRUE(screen->leavingSearchTable());

        driver.tap(field);
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(screen->presentedViewController()) << "not again right after a pick";
    }
    auto screen = show();
    ASSERT_TRUE(screen);
    driver.tap(screen->fieldWithTag(Screen::kPaymentIDTag));
    driver.advance(platform::kModalTransitionDuration);
    EXPECT_FALSE(screen->presentedViewController()) << "the settlement identifier offers nothing";
}

// The inquiry's values go to the confirmation without an alert; its text is what the inbox shows of the
// stored reply, and it asks nothing: it names the charge and its amount and says how to pay it, in
// either language.
TEST_F(SpecialPaymentFormTest, TheInquirysInboxTextSaysHowToPay) {
    const std::string reply = "sp10|" + marked("6045551012345670") + "|" + marked("1002003000") + "|" +
                              marked("12345678900") + "|1250000|ytiC|gnikraP|etad yb yaP|";
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        BKUtility::sharedUtility().setLanguage(language);
        auto inbox = BKSpecialBillPaymentStepOneService::create();
        inbox->replayStoredReply(std::vector<std::uint8_t>(reply.begin(), reply.end()), 200);
        const std::string shown = inbox->parsedMessage();
        for (const std::string& part :
             {std::string("City"), std::string("1250000"), text("APPLICATION_UI_SENDDATA")})
            EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
        for (const char* question : {"?", "\u061F"})
            EXPECT_EQ(shown.find(question), std::string::npos) << shown;
    }
}

// A charge the server knows opens the confirmation with the server's values, not the typed ones; its
// amount stands as the server sent it. A refused payment takes the customer back to the form, values
// and all, under the server's text; a payment that goes through hands its receipt on.
TEST_F(SpecialPaymentFormTest, TheConfirmationPaysWhatTheServerFound) {
    const std::string serverCard = "6045551012345670";
    const std::string inquiryReply = "sp10|" + marked(serverCard) + "|" + marked("1002003000") + "|" +
                                     marked("12345678900") + "|1250000|ytiC|gnikraP|etad yb yaP|";
    const std::string paymentRequest = request("sp2 " + serverCard + " 1002003000 12345678900 84625");

    auto screen = show();
    ASSERT_TRUE(screen);
    fill(*screen, kServiceID, kPaymentID, kCard);
    const auto openConfirmation = [&]() -> std::shared_ptr<Confirmation> {
        network->expect(inquiryRequest(kCard, kServiceID, kPaymentID), ScriptedReply::ok(inquiryReply));
        tapSend(*screen);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << "the inquiry's values speak for themselves";
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        EXPECT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        if (confirmation)
            confirmation->tableView()->layoutIfNeeded();
        return confirmation;
    };
    const auto pay = [&](Confirmation& confirmation, const std::string& reply) {
        auto password = std::dynamic_pointer_cast<BKTextFieldCell>(
            confirmation.tableView()->cellForRowAtIndexPath({Confirmation::kPasswordSection, 0}));
        ASSERT_TRUE(password);
        driver.tap(password->textValue());
        driver.type("84625");
        network->expect(paymentRequest, ScriptedReply::ok(reply));
        tapSend(confirmation.tableView(), Confirmation::kSendSection);
        driver.advance(platform::kPushTransitionDuration);
    };

    auto confirmation = openConfirmation();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->CardNumber(), serverCard);
    EXPECT_EQ(confirmation->ServiceID(), "1002003000");
    EXPECT_EQ(confirmation->PaymentID(), "12345678900");
    EXPECT_EQ(confirmation->Amount(), "1250000");
    EXPECT_EQ(confirmation->OrgName(), "City");
    EXPECT_EQ(confirmation->ServiceName(), "Parking");
    EXPECT_EQ(confirmation->desc(), "Pay by date");
    EXPECT_EQ(confirmation->summaryText(Confirmation::kAmountRow),
              text("APPLICATION_UI_AMOUNT") + " : 1250000");

    pay(*confirmation, "sp21special.paid");
    EXPECT_EQ(driver.visibleScreen(), screen) << "back on the form";
    EXPECT_EQ(takeAlert(), std::make_pair(text("APPLICATION_UI_ATTENTION"), text("special.paid")));
    EXPECT_EQ(screen->serviceid(), kServiceID);
    EXPECT_EQ(screen->paymentid(), kPaymentID);
    EXPECT_EQ(screen->cardnumber(), kCard);
    EXPECT_EQ(screen->fieldWithTag(Screen::kCardNumberTag)->text(), "6037-9912-3456-7890");

    confirmation = openConfirmation();
    ASSERT_TRUE(confirmation);
    pay(*confirmation, "sp20|" + marked("1250000") + "|" + marked("14030105") + "|" + marked("6001") + "|" +
                           marked("1002003000") + "|" + marked("12345678900") + "|" + marked("6045555670") +
                           "|4417|");
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
    auto receipt = std::dynamic_pointer_cast<RecordingReceipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    ASSERT_TRUE(receipt->received);
    const auto& values = *receipt->received;
    EXPECT_EQ(values.amount, "1,250,000");
    EXPECT_EQ(values.date, "1403/01/05");
    EXPECT_EQ(values.trace, "6001");
    EXPECT_EQ(values.serviceId, "1002003000");
    EXPECT_EQ(values.settlementId, "12345678900");
    EXPECT_EQ(values.paymentPin, "4417");
    EXPECT_EQ(values.cardNo, "6045555670");
    EXPECT_EQ(values.orgName, "City");
    EXPECT_FALSE(values.bankName.empty());
    EXPECT_FALSE(values.smsContent.empty());
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKSpecialBillPaymentViewController",
                                        "BKSpecialPaymentStep2ViewController", "RecordingReceipt"}));
}

} // namespace
} // namespace special_payment_form_test
