// Every amount field of the transfer forms, typed into and pasted into: what is not a number is refused
// by the form's amount check and nothing goes; Persian digits and thousands separators are read, and the
// request carries the ASCII digits.
#include "tests/ui/AmountFieldInputs.h"
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAccountRules.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "testing/ScreenCover.h"
#include "transfers/BKPayaTransferOneStageViewController.h"
#include "transfers/BKPayaTransferViewController.h"
#include "transfers/BKTransferAccountToCardViewController.h"
#include "transfers/BKTransferCardToCardViewController.h"
#include "transfers/BKTransferToAccountViewController.h"
#include "transfers/BKTransferToOtherViewController.h"
#include "ui/BKScreenCatalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace amount_fields_test {
namespace {

using testing_support::AmountEntry;
using testing_support::ScriptedReply;

// The only account stored; its code "j1" appears in every request below.
const std::string kSaraRial = "0100123456000";
// The destination of both account-to-account forms.
const std::string kRezaRial = "0100987654002";
const std::string kSaraCard = "6045551012345670";
const std::string kNavaCard = "9900110000000017";
// An IBAN of another bank whose check digits pass the mod-97 rule.
const std::string kOtherIBAN = [] {
    const std::string body = "0170000000987654321000";
    // The check digits are 98 minus the body's remainder, padded to two digits; a remainder of 5,
    // for instance, gives "93" in front of the body.
    return padLeftWithZeros(std::to_string(98 - ibanMod97(body)), 2) + body;
}();

// A form with an amount field, every other field filled so that only the amount decides.
struct FilledForm {
    // Left empty when show() gets no screen, which the test catches with an assertion.
    std::shared_ptr<BKFormTableViewController> screen;
    // Read from the screen type, so every form is driven through the same steps.
    int amountTag;
    int sendSection;
};

class AmountFieldsTest : public ScreenTest {
public:
    // Stores one account and saves it, failing the test with the save's error if the save is
    // refused.
    AmountFieldsTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
        auto& context = *app->managedObjectContext();
        auto row = context.insertNewObjectForEntityForName<Account>(Account::kEntityName);
        row->setAccountnumber(kSaraRial);
        row->setAccountcode("j1");
        row->setName("01");
        platform::Error error;
        EXPECT_TRUE(context.save(&error)) << error.description;
    }

    // Shows the screen, chooses Sara's account when the form has an account row, and pastes `values`
    // (tag and text) into their fields.
    template <class Screen>
    FilledForm show(std::shared_ptr<Screen> screen, std::vector<std::pair<int, std::string>> values) {
        // A failed storyboard cast or catalog lookup ends up here and yields an empty FilledForm.
        if (!screen)
            return {};
        driver.showScreen(screen);
        // Decided at compile time: only forms built on the source-account base have an account
        // section, so the card-to-card form skips the tap.
        if constexpr (std::is_base_of_v<BKSourceAccountFormViewController, Screen>)
            driver.tapRow(screen->tableView(), {Screen::kAccountSection, 0});
        // Lays the table out so fieldWithTag can find the cells' fields.
        screen->tableView()->layoutIfNeeded();
        for (const auto& [tag, text] : values) {
            auto field = screen->fieldWithTag(tag);
            EXPECT_TRUE(field) << "no field tagged " << tag;
            if (field)
                testing_support::putIntoField(*field, text, AmountEntry::Pasted);
        }
        return {screen, Screen::kAmountTag, Screen::kSendSection};
    }

    // Gives null when the identifier makes a screen of another class.
    template <class Screen> static std::shared_ptr<Screen> fromStoryboard(const std::string& identifier) {
        return std::dynamic_pointer_cast<Screen>(platform::Storyboard::named("Storyboard_en")
                                                     ->instantiateViewControllerWithIdentifier(identifier));
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
};

// One amount field: how its form is opened and filled, the request that carries an amount's digits, and
// the refusal the server answers it with (so that the form ends as it began).
struct AmountField {
    const char* name;
    std::function<FilledForm(AmountFieldsTest&)> open;
    std::function<std::string(const std::string& digits)> requestFields;
    std::string refusal;
};

// For each of the six forms, each way of entering (typed or pasted) and each amount input: an
// input that carries digits must send exactly the request built from those digits, and every other
// input must be refused with its message and send nothing.
TEST_F(AmountFieldsTest, EveryAmountFieldSendsDigitsOnlyAndRefusesTheRest) {
    using Other = BKTransferToOtherViewController;
    using Own = BKTransferToAccountViewController;
    using ToCard = BKTransferAccountToCardViewController;
    using CardToCard = BKTransferCardToCardViewController;
    using Iban = BKPayaTransferViewController;
    using IbanOneStep = BKPayaTransferOneStageViewController;
    const std::vector<AmountField> fields = {
        {"to another account",
         [](AmountFieldsTest& t) {
             return t.show(fromStoryboard<Other>("transfertootherViewController"),
                           {{Other::kDestinationTag, kRezaRial}});
         },
         [](const std::string& digits) { return "tn1 j1 " + kRezaRial + " " + digits + " 3"; },
         "tn11tn.dest.unknown"},
        {"to an own account",
         [](AmountFieldsTest& t) {
             return t.show(fromStoryboard<Own>("toaccountViewController"),
                           {{Own::kPasswordTag, "7391"}, {Own::kDestinationTag, kRezaRial}});
         },
         [](const std::string& digits) { return "tn0 7391 j1 " + kRezaRial + " " + digits + " -"; },
         "tn01tn.balance.insufficient"},
        {"account to card",
         [](AmountFieldsTest& t) {
             return t.show(fromStoryboard<ToCard>("accounttocardViewController"),
                           {{ToCard::kCardTag, kSaraCard}});
         },
         [](const std::string& digits) { return "ct1 j1 " + kSaraCard + " " + digits; },
         "ct11ct.card.unknown"},
        {"card to card",
         [](AmountFieldsTest& t) {
             return t.show(
                 fromStoryboard<CardToCard>("transferCardtoCardViewController"),
                 {{CardToCard::kSourceCardTag, kSaraCard}, {CardToCard::kDestinationCardTag, kNavaCard}});
         },
         [](const std::string& digits) { return "ct3 " + kSaraCard + " " + kNavaCard + " " + digits; },
         "ct31ct.card.same"},
        {"IBAN inquiry",
         [](AmountFieldsTest& t) {
             return t.show(fromStoryboard<Iban>("payatransferViewController"),
                           {{Iban::kIBANTag, kOtherIBAN}});
         },
         [](const std::string& digits) { return "tn6 j1 " + kOtherIBAN + " " + digits + " -"; },
         "tn61tn.dest.unknown"},
        {"IBAN transfer in one step",
         [](AmountFieldsTest& t) {
             return t.show(std::dynamic_pointer_cast<IbanOneStep>(
                               BKScreenCatalog::make("BKPayaTransferOneStageViewController")),
                           {{IbanOneStep::kPasswordTag, "7391"}, {IbanOneStep::kIBANTag, kOtherIBAN}});
         },
         [](const std::string& digits) { return "tn5 j1 " + kOtherIBAN + " " + digits + " - 7391"; },
         "tn51tn.token.wrong"},
    };
    for (const auto& field : fields) {
        for (const auto entry : {AmountEntry::Typed, AmountEntry::Pasted}) {
            // Each input gives either the digits that must be sent or the key of the message it
            // must be refused with.
            for (const auto& input : testing_support::amountInputs(entry, "APPLICATION_UI_AMOUNTLENGTH")) {
                SCOPED_TRACE(std::string(field.name) + ", " + testing_support::entryName(entry) + " \"" +
                             input.text + "\"");
                // Created only for typed entry and dropped at the end of each pass, so it exists
                // only while a typed input is being entered.
                std::optional<testing_support::PlainNumberPad> keysOfEveryScript;
                if (entry == AmountEntry::Typed)
                    keysOfEveryScript.emplace();
                // A fresh form for each input, so no amount left over from the last input decides
                // the outcome.
                const FilledForm form = field.open(*this);
                ASSERT_TRUE(form.screen);
                auto amount = form.screen->fieldWithTag(form.amountTag);
                ASSERT_TRUE(amount);
                testing_support::putIntoField(*amount, input.text, entry);
                const std::size_t sentBefore = network->transferCount();
                // The expectation is scripted only when digits should go; any other request would
                // leave it unmet or add a transfer.
                if (input.sentDigits)
                    network->expect(request(field.requestFields(*input.sentDigits)),
                                    ScriptedReply::ok(field.refusal));
                // Counted after the expectation is added, so a matching request brings this count
                // down by exactly one.
                const std::size_t awaited = network->unmetExpectationCount();
                driver.tapRow(form.screen->tableView(), {form.sendSection, 0});
                driver.runUntilIdle();
                // Whichever way it ends, no cover may be left over the form.
                EXPECT_FALSE(testing_support::isCovered());
                const auto alert = driver.visibleAlert();
                // Every input ends in an alert: either the server's refusal or the form's own
                // amount message.
                ASSERT_TRUE(alert);
                if (input.sentDigits) {
                    EXPECT_EQ(network->transferCount(), sentBefore + 1);
                    // The expectation is met only if the request text matched, which shows the
                    // ASCII digits were sent.
                    EXPECT_EQ(network->unmetExpectationCount(), awaited - 1)
                        << "the request carries the digits";
                } else {
                    EXPECT_EQ(alert->message, BKLocalizedString(input.refusalKey));
                    EXPECT_EQ(network->transferCount(), sentBefore) << "nothing refused is sent";
                }
                // Dismisses the alert so the next input starts with none.
                driver.tapAlertButton(0);
            }
        }
    }
}

} // namespace
} // namespace amount_fields_test
