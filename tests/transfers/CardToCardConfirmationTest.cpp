// The confirmation of a card-to-card transfer: the summary with the banks' logos, the rows an own-bank
// and another bank's destination ask for, the caps while typing, the joined checks, the date and source
// "ct4" carries, and where a refusal and a booked transfer lead. The screen is opened as the form opens
// it: from the storyboard, given the inquiry's answer through its role, pushed over the form.
#include "tests/ui/ScreenTestSupport.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/model/NumberStorage.h"
#include "core/orders/BKOrderSighting.h"
#include "platform/media/Image.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/FormTyping.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/bank_server/DigitPacking.h"
#include "transfers/BKTransferCardToCardStepTwoViewController.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace card_to_card_confirmation_test {
namespace {

using testing_support::RowField;
using testing_support::ScriptedReply;
using testing_support::textFieldAt;
using testing_support::typeKeyByKey;
using Screen = BKTransferCardToCardStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;

// The source card, which the receipt and the saved cards are expected to show as typed.
const std::string kSaraCard = "6045551012345670";
// The bank's number for the source card: the confirmation is handed it as srcCardToken, and ct4
// sends it where the source card would go.
const std::string kToken = "9955000000000001";
// A destination at another bank, which makes the screen ask for the expiry and shows four entry
// rows.
const std::string kNavaCard = "9900110000000017";
// A destination at the bank itself: isOwnBankDestination is true, the screen shows three entry
// rows and asks for no expiry.
const std::string kRezaCard = "6045553011122233";
const std::string kAmount = "5000000";
constexpr platform::IndexPath kPinRow = {Screen::kEntrySection, Screen::kSecondPasswordRow};
constexpr platform::IndexPath kCvv2Row = {Screen::kEntrySection, Screen::kCvv2Row};
constexpr platform::IndexPath kSettlementRow = {Screen::kEntrySection, Screen::kSettlementRow};
// The expiry row holds two fields, the month as the first and the year as the second
// (RowField::Second).
constexpr platform::IndexPath kExpiryRow = {Screen::kEntrySection, Screen::kExpiryRow};
constexpr platform::IndexPath kSendRow = {Screen::kSendSection, 0};
// 2025-03-19 12:00 UTC, the last day of the Persian year 1403, and 2025-03-20 09:09 UTC, the first of 1404.
constexpr platform::Date kLastDayOf1403{1'742'385'600};
constexpr platform::Date kFirstDayOf1404{1'742'461'740};

std::string text(std::string_view key) {
    return BKLocalizedString(key);
}

// Packs the digits the way the scripted bank replies carry numbers; the result is dereferenced at
// once, so the digits given must pack.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// What the confirmation is asked for; "" leaves a field untouched.
struct Typed {
    std::string pin2;
    std::string cvv2;
    // The month may be one digit, and ct4 then carries it padded to two, so "7" with year "06" is
    // sent as "0607".
    std::string month;
    std::string year;
    std::string settlement;
};

class CardToCardConfirmationTest : public ScreenTest {
protected:
    CardToCardConfirmationTest() {
        // Points the shared utility at this test's store, so whatever the screens save lands in
        // the context that savedEntries reads.
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    // Builds the confirmation as the form does. It makes the screen from the storyboard, hands it
    // the values through the confirmation role, and pushes it over a probe screen named like the
    // form. It returns null when the made screen lacks the role or is not this screen class.
    std::shared_ptr<Screen> open(const std::string& destination, const std::string& source = kSaraCard) {
        form = platform::ViewController::make<ProbeTableScreen>("BKTransferCardToCardViewController");
        driver.showScreen(form);
        auto made = BKInstantiateLanguageScreen(BKCardToCardConfirmationScreen::kIdentifier);
        auto role = std::dynamic_pointer_cast<BKCardToCardConfirmationScreen>(made);
        EXPECT_TRUE(role) << "made " << (made ? made->className() : "nothing");
        if (!role)
            return nullptr;
        BKCardToCardConfirmation values;
        values.srcCard = source;
        values.srcCardToken = kToken;
        values.destCard = destination;
        values.amount = BKAmount::fromDigits(kAmount).value();
        values.DestinationCardOwner = "Nava Tehrani";
        role->setConfirmation(std::move(values));
        form->navigationController()->pushViewController(made, true);
        driver.advance(platform::kPushTransitionDuration);
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        if (screen)
            screen->tableView()->layoutIfNeeded();
        return screen;
    }

    // The table is laid out first, so cells for rows brought into view by scrolling or typing
    // exist before the lookup.
    std::shared_ptr<BKTextFieldCell> cell(Screen& screen, platform::IndexPath path) {
        screen.tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<BKTextFieldCell>(screen.tableView()->cellForRowAtIndexPath(path));
    }

    // Types `keys` into the field as a keyboard would; false when a key was refused (the tests check
    // which keys the fields' limits turn away).
    bool typeInto(Screen& screen, platform::IndexPath path, std::string_view keys,
                  RowField which = RowField::First) {
        // typeKeyByKey counts the keys the field accepted, so the result is false as soon as any
        // key is refused. For example, "38214" into the cvv2 field accepts four keys, so this
        // returns false.
        return typeKeyByKey(driver, textFieldAt(screen, path, which), keys) == static_cast<int>(keys.size());
    }

    void fill(Screen& screen, const Typed& typed) {
        typeInto(screen, kPinRow, typed.pin2);
        typeInto(screen, kCvv2Row, typed.cvv2);
        typeInto(screen, kSettlementRow, typed.settlement);
        // Month and year are skipped when empty, so an own-bank screen, which has no expiry row,
        // is never asked for those fields.
        if (!typed.month.empty())
            typeInto(screen, kExpiryRow, typed.month);
        if (!typed.year.empty())
            typeInto(screen, kExpiryRow, typed.year, RowField::Second);
    }

    // The check alert's text, after which it is closed: its one button is OK.
    std::string checkAlert() {
        // The "<no alert>" text makes the caller's comparison with the expected message fail
        // readably. Tapping OK closes the alert so the next case starts without one.
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION1"));
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
        driver.tapAlertButton(0);
        return alert->message;
    }

    static std::string ct4(const std::string& destination, const std::string& rest) {
        // For example, ct4(destination, "84625 382 0607 -") expects the line "ct4 <token>
        // <destination> 5000000 84625 382 0607 -".
        return request("ct4 " + kToken + " " + destination + " " + kAmount + " " + rest);
    }

    // Fetches every NumberStorage entity with no predicate, sort or limit, and returns each as a
    // (number, type) pair in store order.
    std::vector<std::pair<std::string, int>> savedEntries() {
        std::vector<std::pair<std::string, int>> out;
        platform::Error error;
        for (auto& object : app->managedObjectContext()->executeFetchRequest(
                 {NumberStorage::kEntityName, {}, {}, 0}, &error)) {
            auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            out.emplace_back(entry->number(), entry->type());
        }
        return out;
    }

    // A new app delegate per test keeps the stores of different tests apart.
    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    std::shared_ptr<ProbeTableScreen> form;
};

// --- Rows ----------------------------------------------------------------------------------------------

TEST_F(CardToCardConfirmationTest, TheSummaryNamesBothCardsAndTheirBanks) {
    struct Case {
        std::string source;
        std::string destination;
        // Each row is compared as caption, value and logo name. Cards are shown by fours with
        // dashes, the amount with commas, and the logo is named by the card's first six digits:
        // "6045551012345670" gives "6045-5510-1234-5670" and "604555.png".
        std::vector<std::vector<std::string>> rows; // caption, value, logo
    };
    const std::string from = text("APPLICATION_UI_RECEIPTFROM") + " " + text("APPLICATION_UI_CARDTYPE");
    const std::string to = text("APPLICATION_UI_RECEIPTTO") + " " + text("APPLICATION_UI_CARDTYPE");
    const std::string amount = text("APPLICATION_UI_AMOUNT");
    const std::string owner = text("APPLICATION_UI_RECEIPTNAME");
    const std::vector<Case> cases = {
        {kSaraCard,
         kNavaCard,
         {{from, "6045-5510-1234-5670", "604555.png"},
          {amount, "5,000,000", ""},
          {to, "9900-1100-0000-0017", "990011.png"},
          {owner, "Nava Tehrani", ""}}},
        // A card under six characters has no bank to name by its prefix.
        {"60455",
         "99001",
         {{from, "6045-5", ""}, {amount, "5,000,000", ""}, {to, "9900-1", ""}, {owner, "Nava Tehrani", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + " to " + c.destination);
        auto screen = open(c.destination, c.source);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->tableView()->numberOfRowsInSection(Screen::kSummarySection), 4);
        for (int row = 0; row < 4; ++row) {
            auto summary = cell(*screen, {Screen::kSummarySection, row});
            ASSERT_TRUE(summary) << row;
            EXPECT_EQ(summary->reuseIdentifier(), "receiptDataCell");
            const auto logo = summary->bankIconImageView();
            // The logo counts as "" when the cell has no image view or the view has no image.
            EXPECT_EQ(
                (std::vector<std::string>{summary->customTextLabel()->text(), summary->textValue()->text(),
                                          logo && logo->image() ? logo->image()->name() : ""}),
                c.rows[static_cast<std::size_t>(row)]);
        }
    }
}

// Another bank's card asks for the source card's expiry; one of the bank's own does not. Both secrets
// are hidden while typed, and every field takes digits.
TEST_F(CardToCardConfirmationTest, OnlyAnotherBanksDestinationAsksForTheExpiry) {
    auto own = open(kRezaCard);
    ASSERT_TRUE(own);
    // Three entry rows: the second password, cvv2 and settlement.
    EXPECT_EQ(own->tableView()->numberOfRowsInSection(Screen::kEntrySection), 3);
    EXPECT_TRUE(own->isOwnBankDestination());

    auto other = open(kNavaCard);
    ASSERT_TRUE(other);
    auto table = other->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(Screen::kEntrySection), 4);
    // Only the first two sections have a header of height 50; the send section's header is 0.
    for (const int section : {0, 1})
        EXPECT_EQ(table->rectForHeaderInSection(section).height(), 50) << section;
    EXPECT_EQ(table->rectForHeaderInSection(2).height(), 0);
    struct Expected {
        platform::IndexPath path;
        bool second;
        int tag;
        std::string caption;
        std::string placeholder;
        bool secure;
    };
    const std::vector<Expected> fields = {
        {kPinRow, false, 0, text("APPLICATION_UI_SECONDCARDPASSWORD"),
         text("APPLICATION_UI_SECONDCARDPASSWORD"), true},
        {kCvv2Row, false, 1, "cvv2", "cvv2", true},
        {kSettlementRow, false, 23, text("APPLICATION_UI_SETTLEMENTID"), text("APPLICATION_UI_OPTIONAL"),
         false},
        {kExpiryRow, false, 20, text("APPLICATION_UI_EXPIREDATE"), "12", false},
        {kExpiryRow, true, 21, text("APPLICATION_UI_EXPIREYEAR"), "93", false},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.caption);
        auto found = cell(*other, f.path);
        ASSERT_TRUE(found);
        // The year is the second caption and field of the expiry row, so second picks
        // customTextLabel2 and textValue2.
        auto caption = f.second ? found->customTextLabel2() : found->customTextLabel();
        auto input = f.second ? found->textValue2() : found->textValue();
        ASSERT_TRUE(caption && input);
        EXPECT_EQ(caption->text(), f.caption);
        EXPECT_EQ(input->tag(), f.tag);
        EXPECT_EQ(input->placeholder(), f.placeholder);
        EXPECT_EQ(input->isSecureTextEntry(), f.secure);
        EXPECT_EQ(input->keyboardType(), platform::KeyboardType::ASCIICapableNumberPad);
    }
    EXPECT_EQ(other->title(), text("BKTransferCardToCardStepTwoViewController_Title"));
}

TEST_F(CardToCardConfirmationTest, TheCvv2AndTheExpiryAreCappedWhileTyping) {
    auto screen = open(kNavaCard);
    ASSERT_TRUE(screen);
    // cvv2 is capped at four digits, and month and year at two each, so the last key of each is
    // refused. The second password takes all thirteen keys here and is refused only when sending.
    EXPECT_FALSE(typeInto(*screen, kCvv2Row, "38214"));
    EXPECT_FALSE(typeInto(*screen, kExpiryRow, "123"));
    EXPECT_FALSE(typeInto(*screen, kExpiryRow, "934", RowField::Second));
    EXPECT_TRUE(typeInto(*screen, kPinRow, "8462584625841"));
    EXPECT_EQ(screen->cvv2(), "3821");
    EXPECT_EQ(screen->month(), "12");
    EXPECT_EQ(screen->year(), "93");
    EXPECT_EQ(screen->pin2(), "8462584625841");
    EXPECT_EQ(textFieldAt(*screen, kExpiryRow, RowField::Second)->text(), "93");
    // Beginning to edit plays the tap sound, so at least one sound must have been recorded.
    ASSERT_FALSE(env.sounds().played().empty()) << "the tap sound when editing begins";
}

// --- Checks --------------------------------------------------------------------------------------------

// Every failure joins one alert and nothing is sent; what passes goes. Years from 11 to 92 are refused.
TEST_F(CardToCardConfirmationTest, ChecksJoinTheirFailuresInOrder) {
    const std::string cvv2 = text("APPLICATION_UI_ENTERCVV2");
    const std::string pin = text("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::string pinLength = text("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    const std::string year = text("APPLICATION_UI_YEAR");
    const std::string month = text("APPLICATION_UI_MONTH");
    struct Case {
        std::string destination;
        Typed typed;
        std::string message; // "" when it is sent
    };
    // Messages join in the order cvv2, year, month, second password, one per line. The cases bound
    // the lengths: a cvv2 of 2 digits is refused while 3 and 4 pass, and a second password of 4 or
    // 13 digits is refused while 5 and 12 pass. An own-bank destination never reports the expiry.
    const std::vector<Case> cases = {
        {kRezaCard, {"", "", "", "", ""}, cvv2 + "\n" + pin},
        {kNavaCard,
         {"", "", "", "", ""},
         cvv2 + "\n" + text("APPLICATION_UI_ENTERYEAR") + "\n" + text("APPLICATION_UI_ENTERMONTH") + "\n" +
             pin},
        {kNavaCard,
         {"84625", "38", "7", "9", ""},
         text("APPLICATION_UI_ENTERCVV2LENGTH") + "\n" + text("APPLICATION_UI_ENTERYEARLENGTH")},
        {kNavaCard, {"84625", "382", "7", "92", ""}, year},
        {kNavaCard, {"84625", "382", "7", "93", ""}, ""},
        {kNavaCard, {"84625", "382", "7", "10", ""}, ""},
        {kNavaCard, {"84625", "382", "7", "11", ""}, year},
        {kNavaCard, {"84625", "382", "0", "93", ""}, month},
        {kNavaCard, {"84625", "382", "13", "93", ""}, month},
        {kNavaCard, {"8462", "382", "12", "93", ""}, pinLength},
        {kNavaCard, {"8462584625841", "382", "12", "93", ""}, pinLength},
        {kNavaCard, {"846258462584", "3821", "12", "93", ""}, ""},
        {kRezaCard, {"8462", "38", "", "", ""}, text("APPLICATION_UI_ENTERCVV2LENGTH") + "\n" + pinLength},
    };
    // The wall clock is fixed, so every case sees the same day whatever day the test runs.
    env.clock().setWallDate(kLastDayOf1403);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination + " pin " + c.typed.pin2 + " cvv2 " + c.typed.cvv2 + " month " +
                     c.typed.month + " year " + c.typed.year);
        auto screen = open(c.destination);
        ASSERT_TRUE(screen);
        fill(*screen, c.typed);
        // Only cases that pass expect a request. Year comes before the padded month, and "-"
        // stands for the empty settlement: {"84625", "382", "7", "93"} gives "84625 382 9307 -".
        if (c.message.empty())
            network->expect(ct4(c.destination, c.typed.pin2 + " " + c.typed.cvv2 + " " + c.typed.year +
                                                   (c.typed.month.size() == 1 ? "0" : "") + c.typed.month +
                                                   " -"),
                            ScriptedReply::silence());
        driver.tapRow(screen->tableView(), kSendRow);
        if (c.message.empty()) {
            EXPECT_FALSE(driver.visibleAlert());
            ASSERT_TRUE(screen->transferCardtoCardStepTwoService());
            // The scripted reply is silence, so the transfer is cancelled and the run loop drained
            // before the next case opens another screen.
            network->lastTransfer()->cancel();
            driver.runUntilIdle();
        } else {
            EXPECT_EQ(checkAlert(), c.message);
            // A refused case must not create the step-two service, since that would mean a request
            // had started.
            EXPECT_FALSE(screen->transferCardtoCardStepTwoService());
        }
    }
    // Zero unmet expectations means each passing case did send exactly the ct4 line set up for it.
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

// --- Sending -------------------------------------------------------------------------------------------

// "ct4" names the source by the bank's number for it. Another bank's card carries the typed expiry, the
// month in two digits; one of the bank's own carries the Persian year's last two digits and month of
// today, whose new year this calendar starts on 20 March.
TEST_F(CardToCardConfirmationTest, TheDateSentFollowsTheDestinationsBank) {
    struct Case {
        std::string destination;
        platform::Date today;
        Typed typed;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {kNavaCard, kLastDayOf1403, {"84625", "382", "7", "06", ""}, "84625 382 0607 -"},
        {kNavaCard, kLastDayOf1403, {"84625", "382", "11", "99", "4417"}, "84625 382 9911 4417"},
        {kRezaCard, kLastDayOf1403, {"84625", "382", "", "", ""}, "84625 382 0312 -"},
        {kRezaCard, kFirstDayOf1404, {"84625", "382", "", "", ""}, "84625 382 0401 -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // The clock is set before the screen opens, so the own-bank date taken from today is read
        // on the intended day.
        env.clock().setWallDate(c.today);
        network->expect(ct4(c.destination, c.fields), ScriptedReply::silence());
        auto screen = open(c.destination);
        ASSERT_TRUE(screen);
        fill(*screen, c.typed);
        driver.tapRow(screen->tableView(), kSendRow);
        EXPECT_FALSE(driver.visibleAlert());
        EXPECT_TRUE(testing_support::isCovered()) << "the overlay covers the window while the request runs";
        ASSERT_TRUE(screen->transferCardtoCardStepTwoService());
        // The owner name handed to the confirmation is passed on to the service that sends ct4.
        EXPECT_EQ(screen->transferCardtoCardStepTwoService()->cardOwnerName(), "Nava Tehrani");
        network->lastTransfer()->cancel();
        driver.runUntilIdle();
    }
    EXPECT_EQ(network->unmetExpectationCount(), 0u);
}

TEST_F(CardToCardConfirmationTest, ASettlementARequestLineCannotCarryIsRefusedBeforeSending) {
    auto screen = open(kRezaCard);
    ASSERT_TRUE(screen);
    fill(*screen, {"84625", "382", "", "", ""});
    // Characters the number pad lacks reach the form in a paste.
    auto settlement = textFieldAt(*screen, kSettlementRow);
    ASSERT_TRUE(settlement);
    // A paste bypasses the number pad, so '=' can reach the field. The send is then refused with
    // the screening message for that character, and transferCount stays 0.
    ASSERT_TRUE(testing_support::pasteText(*settlement, "12=3"));
    driver.tapRow(screen->tableView(), kSendRow);
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, BKScreeningRefusal("="));
    EXPECT_EQ(network->transferCount(), 0u);
}

// --- Outcomes ------------------------------------------------------------------------------------------

TEST_F(CardToCardConfirmationTest, ARefusalGoesBackToTheFormAndShowsTheTextThere) {
    // The reply is a refusal carrying a text key, and the alert shows that key's localized text.
    network->expect(ct4(kNavaCard, "84625 383 0607 -"), ScriptedReply::ok("ct41ct.cvv2.wrong"));
    auto screen = open(kNavaCard);
    ASSERT_TRUE(screen);
    fill(*screen, {"84625", "383", "7", "06", ""});
    driver.tapRow(screen->tableView(), kSendRow);
    // The confirmation is popped before the alert appears, so the stack already holds only the
    // form.
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKTransferCardToCardViewController"})
        << "the confirmation has left when the alert shows";
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, text("APPLICATION_UI_ATTENTION"));
    EXPECT_EQ(alert->message, text("ct.cvv2.wrong"));
    EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{text("APPLICATION_UI_OK")});
    // Once the pop animation ends the form is visible, and a refused transfer leaves no saved
    // card.
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(driver.visibleScreen(), form);
    EXPECT_TRUE(savedEntries().empty());
}

// The confirmation is taller than the window: a drag up from a field scrolls it with the pointer and
// sends nothing, and once a drag has brought Send into sight a click there sends the transfer.
TEST_F(CardToCardConfirmationTest, ADragUpTheFormScrollsItAndSendsNothingAndAClickOnSendSends) {
    auto screen = open(kNavaCard);
    ASSERT_TRUE(screen);
    fill(*screen, {"84625", "382", "7", "06", ""});
    const auto table = screen->tableView();
    // This is the largest vertical offset the table can scroll to: content height plus bottom
    // inset minus visible height, but never below 0. It must be positive, or the drag could not
    // scroll.
    const double lastOffset =
        std::max(0.0, table->contentSize().height + table->contentInset().bottom - table->bounds().height());
    ASSERT_GT(lastOffset, 0);
    const platform::Point from = platform::screenCentreOf(*cell(*screen, kPinRow));
    // The touch starts at the centre of the second-password cell and moves up 100 and then 200
    // points; ending as Scroll means it was not taken as a tap.
    EXPECT_EQ(driver.drag({from, {from.x, from.y - 100}, {from.x, from.y - 200}}),
              platform::TouchEnd::Scroll);
    // The content follows the 200-point drag unless it cannot scroll that far; if lastOffset were
    // 150, the offset would stop at 150.
    EXPECT_EQ(table->contentOffset().y, std::min(200.0, lastOffset));
    driver.advance(1);
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_FALSE(driver.visibleAlert());

    // dragIntoView scrolls until the send text can be seen. The found view must lie inside the
    // send row's cell, so a label with the same text elsewhere cannot pass.
    const auto send = driver.dragIntoView(table, text("APPLICATION_UI_SENDDATA"));
    ASSERT_TRUE(send && send->isDescendantOfView(table->cellForRowAtIndexPath(kSendRow).get()));
    EXPECT_EQ(network->transferCount(), 0u);
    // The reply is scripted only now, after the drag checks, so the one transfer counted later is
    // the one the click makes.
    network->expect(ct4(kNavaCard, "84625 382 0607 -"),
                    ScriptedReply::ok("ct40|" + kSaraCard + "|" + kNavaCard + "|1403/05/21 10:30|" +
                                      marked(kAmount) + "|" + marked("7001") + "|-|"));
    // A touch with a single point and no movement ends as a tap, which sends.
    EXPECT_EQ(driver.drag({platform::screenCentreOf(*send)}), platform::TouchEnd::Tap);
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_EQ(network->transferCount(), 1u);
    EXPECT_EQ(driver.visibleScreen()->className(), "BKTransferReceiptTableViewController");
}

// The receipt and the saved cards take the card as she typed it, not the bank's number for it; the card
// is saved once however often it is used.
TEST_F(CardToCardConfirmationTest, ABookedTransferSavesTheTypedCardOnceAndOpensItsReceipt) {
    // The second run sends the same transfer with another trace, to show the saved list still
    // holds one entry.
    for (const std::string trace : {"7001", "7002"}) {
        SCOPED_TRACE(trace);
        network->expect(ct4(kNavaCard, "84625 382 0607 -"),
                        ScriptedReply::ok("ct40|" + kSaraCard + "|" + kNavaCard + "|1403/05/21 10:30|" +
                                          marked(kAmount) + "|" + marked(trace) + "|-|"));
        auto screen = open(kNavaCard);
        ASSERT_TRUE(screen);
        fill(*screen, {"84625", "382", "7", "06", ""});
        driver.tapRow(screen->tableView(), kSendRow);
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert());
        // The receipt is pushed over the confirmation, which stays on the stack between the form
        // and the receipt.
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKTransferCardToCardViewController",
                                            "BKTransferCardToCardStepTwoViewController",
                                            "BKTransferReceiptTableViewController"}));
        auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
        ASSERT_TRUE(receipt);
        EXPECT_EQ(receipt->source(), kSaraCard);
        EXPECT_EQ(receipt->destination(), kNavaCard);
        EXPECT_EQ(receipt->ownerName(), "Nava Tehrani");
        EXPECT_EQ(receipt->amount(), "5,000,000");
        EXPECT_EQ(receipt->time(), "1403/05/21 10:30");
        EXPECT_EQ(receipt->traceNo(), trace);
        EXPECT_EQ(receipt->srcTransferType(), Receipt::kCard);
        EXPECT_EQ(receipt->destTransferType(), Receipt::kCard);
        ASSERT_TRUE(receipt->smsContent());
        // The receipt's SMS text is the one the screen built, and it includes the trace from the
        // reply.
        EXPECT_EQ(*receipt->smsContent(), screen->smsContent());
        EXPECT_NE(receipt->smsContent()->find(trace), std::string::npos) << *receipt->smsContent();
        // Only the typed source card is saved, with the card type, never the token the bank uses
        // for it.
        EXPECT_EQ(savedEntries(), (std::vector<std::pair<std::string, int>>{
                                      {kSaraCard, BKSearchTableViewController::kTypeCard}}));
        // She reads the receipt before she sends the same transfer again.
        driver.advance(kBKOutcomeSeenAfterSeconds);
    }
}

} // namespace
} // namespace card_to_card_confirmation_test
