// A returning customer sends money from her card to another bank's card against the local HTTPS test
// bank, the way she would on the phone: the main menu's card tile, the card menu's card-to-card tile, her
// card through the saved-entry list's search bar, the destination card and the amount typed, the bank's
// owner on the confirmation, her card's second password, CVV2 and expiry, and the receipt. Money to a
// card from her card and from her account (the account services' transfer to a card) is the same money:
// after one is lost, the other asks first.
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/TextDirection.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/PlainNumberPad.h"
#include "testing/ScreenCover.h"
#include "testing/TableCells.h"
#include "testing/TestEnvironment.h"
#include "testing/TextEntry.h"
#include "tests/e2e/SaraLoggedInTest.h"
#include "transfers/BKTransferAccountToCardStepTwoViewController.h"
#include "transfers/BKTransferAccountToCardViewController.h"
#include "transfers/BKTransferCardToCardStepTwoViewController.h"
#include "transfers/BKTransferCardToCardViewController.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTextFieldCell.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace card_to_card_end_to_end_test {
namespace {

using testing_support::textFieldAt;

using Form = BKTransferCardToCardViewController;
using Confirmation = BKTransferCardToCardStepTwoViewController;
using Receipt = BKTransferReceiptTableViewController;
using AccountToCardForm = BKTransferAccountToCardViewController;
using AccountToCardConfirmation = BKTransferAccountToCardStepTwoViewController;

// Her card on her rial current account, her card on her savings account, and her second card on her
// current account.
const std::string kSaraCard = "6045551012345670";
const std::string kSaraSavingsCard = "6045552098765435";
const std::string kSaraSecondCard = "6045551012340002";
const std::string kSaraRial = "0100123456000";
const std::string kNavaCard = "9900110000000017";

class CardToCardEndToEndTest : public SaraLoggedInTest {
protected:
    // Types digits key by key into the focused field. The card and amount fields regroup their text
    // themselves, so they answer each key as refused while its digit shows.
    void typeKeys(const std::string& digits) {
        auto input = platform::Keyboard::shared().activeInput();
        ASSERT_TRUE(input);
        for (char key : digits)
            input->insertText(std::string(1, key));
        driver.runUntilIdle();
    }

    // Main menu, the card tile, the card menu's card-to-card tile, her card `source`, the card
    // `destination` and the amount, sent: the confirmation the bank's answer brings.
    std::shared_ptr<Confirmation> inquire(const std::string& source = kSaraCard,
                                          const std::string& destination = kNavaCard,
                                          const std::string& amount = "2500000") {
        openTile("APPLICATION_UI_CARDSERVICE");
        openTile("MESSAGECOMMAND_CT3_TITLE");
        EXPECT_EQ(driver.navigationStack(),
                  (std::vector<std::string>{"BKMainViewController", "BKCardServicesViewController",
                                            "BKTransferCardToCardViewController"}));
        auto form = std::dynamic_pointer_cast<Form>(driver.visibleScreen());
        if (!form)
            return nullptr;

        // Her card goes through the saved-entry list the first tap opens.
        driver.tap(textFieldAt(*form->tableView(), {Form::kSourceSection, 0}));
        driver.advance(platform::kModalTransitionDuration);
        auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(form->presentedViewController());
        EXPECT_TRUE(navigation) << "the first tap offers the saved cards";
        if (!navigation)
            return nullptr;
        EXPECT_TRUE(std::dynamic_pointer_cast<BKSearchTableViewController>(navigation->topViewController()));
        driver.type(source);
        driver.tapText(text("APPLICATION_UI_OK"));
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(form->presentedViewController());
        EXPECT_EQ(form->srcCardNumber(), source);

        // Right after the pick the destination field takes the typed digits; then the amount.
        driver.tap(textFieldAt(*form->tableView(), {Form::kDestinationSection, 0}));
        EXPECT_FALSE(form->presentedViewController());
        typeKeys(destination);
        driver.tap(textFieldAt(*form->tableView(), {Form::kDestinationSection, 1}));
        typeKeys(amount);
        EXPECT_EQ(form->destCardNumber(), destination);
        EXPECT_EQ(form->amount(), amount);

        driver.tapRow(form->tableView(), {Form::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        EXPECT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        EXPECT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        return confirmation;
    }

    // Her card's second password, CVV2 and, for another bank's destination, expiry (1405/06) on the
    // confirmation, typed a key at a time in the digits of her keypad: ASCII ones, or (`digits`
    // persianDigits) Persian ones.
    void fillConfirmation(
        Confirmation& confirmation,
        std::string (*digits)(std::string_view) = [](std::string_view d) { return std::string(d); }) {
        const auto table = confirmation.tableView();
        const auto typeKeys = [&](std::string_view keys) {
            for (const auto& key : testing_support::keysOf(digits(keys)))
                driver.type(key);
        };
        driver.tap(textFieldAt(*table, {Confirmation::kEntrySection, Confirmation::kSecondPasswordRow}));
        typeKeys("84625");
        driver.tap(textFieldAt(*table, {Confirmation::kEntrySection, Confirmation::kCvv2Row}));
        typeKeys("382");
        if (confirmation.isOwnBankDestination())
            return;
        driver.tap(textFieldAt(*table, {Confirmation::kEntrySection, Confirmation::kExpiryRow}));
        typeKeys("6");
        table->layoutIfNeeded();
        auto expiry = std::dynamic_pointer_cast<BKTextFieldCell>(
            table->cellForRowAtIndexPath({Confirmation::kEntrySection, Confirmation::kExpiryRow}));
        ASSERT_TRUE(expiry);
        driver.tap(expiry->textValue2());
        typeKeys("05");
    }

    static SendRow sendRowOf(const std::shared_ptr<Confirmation>& confirmation) {
        if (!confirmation)
            return {};
        return {confirmation, confirmation->tableView(), {Confirmation::kSendSection, 0}};
    }

    // Card to card from her card `source` to `destination`, the confirmation filled: its send row.
    SendRow cardToCard(const std::string& source, const std::string& destination, const std::string& amount) {
        auto confirmation = inquire(source, destination, amount);
        if (confirmation)
            fillConfirmation(*confirmation);
        return sendRowOf(confirmation);
    }

    // Main menu, account services, the transfer sheet's transfer to a card: her rial account, the card
    // `destination` and the amount, sent; on the confirmation the bank's answer brings, her account's
    // password: its send row.
    SendRow accountToCard(const std::string& destination, const std::string& amount) {
        openTile("APPLICATION_UI_ACCOUNTSERVICE");
        driver.tapText(text("MESSAGECOMMAND_CT_TITLE"));
        driver.advance(1.0);
        driver.tapAlertButton(4);
        driver.advance(platform::kPushTransitionDuration);
        auto form = std::dynamic_pointer_cast<AccountToCardForm>(driver.visibleScreen());
        EXPECT_TRUE(form) << ::testing::PrintToString(driver.navigationStack());
        if (!form)
            return {};
        pickAccount(form->tableView(), {AccountToCardForm::kAccountSection, 0}, kSaraRial);
        typeIntoRow(*form, {AccountToCardForm::kFieldSection, AccountToCardForm::kCardTag}, destination);
        typeIntoRow(*form, {AccountToCardForm::kFieldSection, AccountToCardForm::kAmountTag}, amount);
        if (::testing::Test::HasFatalFailure())
            return {};
        driver.tapRow(form->tableView(), {AccountToCardForm::kSendSection, 0});
        EXPECT_TRUE(env.runUntil([&] { return driver.visibleScreen() != form || driver.visibleAlert(); }))
            << "no answer from the bank";
        driver.advance(platform::kPushTransitionDuration);
        auto confirmation = std::dynamic_pointer_cast<AccountToCardConfirmation>(driver.visibleScreen());
        EXPECT_TRUE(confirmation) << ::testing::PrintToString(driver.navigationStack());
        if (!confirmation)
            return {};
        typeIntoRow(*confirmation, {AccountToCardConfirmation::kPasswordSection, 0},
                    bank.bank().data().findAccount(kSaraRial)->password);
        return {confirmation, confirmation->tableView(), {AccountToCardConfirmation::kSendSection, 0}};
    }
};

TEST_F(CardToCardEndToEndTest, SaraSendsFromHerCardToAnotherBanksCardUpToTheReceipt) {
    const std::int64_t before = balanceOf(kSaraRial);

    auto confirmation = inquire();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->DestinationCardOwner(), "Nava Tehrani");
    EXPECT_FALSE(confirmation->isOwnBankDestination());
    ASSERT_NO_FATAL_FAILURE(fillConfirmation(*confirmation));
    const auto table = confirmation->tableView();

    driver.tapRow(table, {Confirmation::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] {
        return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
    })) << "no answer from the bank";
    driver.advance(platform::kPushTransitionDuration);
    EXPECT_FALSE(testing_support::isCovered());
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    auto receipt = std::dynamic_pointer_cast<Receipt>(driver.visibleScreen());
    ASSERT_TRUE(receipt) << ::testing::PrintToString(driver.navigationStack());
    std::vector<std::string> values;
    for (int row = 0; row < Receipt::kRowCount; ++row) {
        auto field = textFieldAt(*receipt->tableView(), {0, row});
        values.push_back(field ? field->text() : "<no row>");
    }
    EXPECT_EQ(values, (std::vector<std::string>{platform::leftToRightRun("************ 5670"),
                                                platform::leftToRightRun("************ 0017"), "Nava Tehrani",
                                                "2,500,000", "7001", "1403/05/21 10:30"}));
    EXPECT_EQ(balanceOf(kSaraRial), before - 2500000);

    // The card she typed is among her saved cards now.
    platform::Error error;
    const auto saved = BKUtility::sharedUtility().managedObjectContext()->executeFetchRequest(
        {NumberStorage::kEntityName, {}, {}, 0}, &error);
    ASSERT_EQ(saved.size(), 1u);
    const auto entry = std::dynamic_pointer_cast<NumberStorage>(saved[0]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->number(), kSaraCard);
    EXPECT_EQ(entry->type(), BKSearchTableViewController::kTypeCard);

    // The inquiry names her card; the order names it by the number the bank gave it.
    const std::string signedIn =
        std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode + "&msg=";
    const auto requests = bank.bank().requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(requests.end() - 2, requests.end()),
              (std::vector<std::string>{signedIn + "ct3 " + kSaraCard + " " + kNavaCard + " 2500000|4.0",
                                        signedIn + "ct4 9955000000000001 " + kNavaCard +
                                            " 2500000 84625 382 0506 -|4.0"}));

    expectBookedOnceAndSpent(sendRowOf(confirmation), "ct4", kSaraCard, kSaraRial);
}

// Her keypad types Persian digits (the plain number pad of a system before 10): the second password,
// the CVV2 and the expiry month "۶" and year "۰۵" are taken as their digits, and the order the bank
// gets is the one ASCII typing sends.
TEST_F(CardToCardEndToEndTest, APersianKeypadConfirmsTheCardAsAsciiTypingDoes) {
    const testing_support::PlainNumberPad persianKeys;
    auto confirmation = inquire();
    ASSERT_TRUE(confirmation);
    ASSERT_NO_FATAL_FAILURE(fillConfirmation(*confirmation, &testing_support::persianDigits));
    driver.tapRow(confirmation->tableView(), {Confirmation::kSendSection, 0});
    ASSERT_TRUE(env.runUntil([&] {
        return std::dynamic_pointer_cast<Receipt>(driver.visibleScreen()) || driver.visibleAlert();
    })) << "no answer from the bank";
    ASSERT_FALSE(driver.visibleAlert()) << driver.visibleAlert()->message;
    const auto requests = bank.bank().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), std::string("mobile=") + sara::kMobile + "&user=" + sara::kUserCode +
                                   "&msg=ct4 9955000000000001 " + kNavaCard +
                                   " 2500000 84625 382 0506 -|4.0");
}

TEST_F(CardToCardEndToEndTest, AnAnswerLostOnTheWaySaysSoAndTheTransferGoesNoMore) {
    for (const LostAnswer& lost : kLostAnswers) {
        bank.bank().reset();
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        auto confirmation = inquire();
        ASSERT_TRUE(confirmation);
        ASSERT_NO_FATAL_FAILURE(fillConfirmation(*confirmation));
        ASSERT_NO_FATAL_FAILURE(expectOutcomeUnknownThenSpent(sendRowOf(confirmation), lost, true));
    }
}

TEST_F(CardToCardEndToEndTest, AnOrderWhoseOutcomeIsUnknownAsksBeforeALikeOne) {
    const auto fillTheVisibleConfirmation = [&] {
        auto confirmation = std::dynamic_pointer_cast<Confirmation>(driver.visibleScreen());
        if (!confirmation)
            return SendRow{};
        fillConfirmation(*confirmation);
        return sendRowOf(confirmation);
    };
    expectALikeOrderAsksFirst(
        [&] {
            inquire();
            return fillTheVisibleConfirmation();
        },
        {Form::kSendSection, 0}, fillTheVisibleConfirmation, kSaraCard, true, true);
}

// Money to a card from her card (which draws on her current account) is booked and its answer lost; she
// then sends the same amount to the same card from that account, or the other way round, or from another
// of her cards: she is asked first, her No sends nothing, and the bank holds the one booking.
TEST_F(CardToCardEndToEndTest, TheSameMoneyToACardAsksFirstWhetherItLeavesFromHerCardOrHerAccount) {
    const std::function<SendRow()> fromHerCard = [&] {
        return cardToCard(kSaraCard, kSaraSecondCard, "3000000");
    };
    const std::function<SendRow()> fromHerSavingsCard = [&] {
        return cardToCard(kSaraSavingsCard, kSaraSecondCard, "3000000");
    };
    const std::function<SendRow()> fromHerAccount = [&] { return accountToCard(kSaraSecondCard, "3000000"); };
    const struct {
        const char* name;
        const std::function<SendRow()>& lost;
        bool lostFromCard;
        const std::function<SendRow()>& again;
    } roads[] = {
        {"ct4 lost, then ct2", fromHerCard, true, fromHerAccount},
        {"ct2 lost, then ct4", fromHerAccount, false, fromHerCard},
        {"ct4 lost, then ct4 from her other card", fromHerCard, true, fromHerSavingsCard},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        bank.bank().reset();
        ASSERT_NO_FATAL_FAILURE(forgetOrderNotes());
        driver.rootNavigationController()->popToRootViewControllerAnimated(false);
        ASSERT_NO_FATAL_FAILURE(sendAndLoseTheAnswer(road.lost(), road.lostFromCard));

        const SendRow again = road.again();
        ASSERT_TRUE(again.screen) << ::testing::PrintToString(driver.navigationStack());
        const std::size_t requests = bank.bank().requests().size();
        driver.tapRow(again.table, again.row);
        ASSERT_TRUE(env.runUntil([&] { return driver.visibleAlert() || bank.bank().bookings().size() > 1; }))
            << "neither a question nor a booking";
        const auto question = driver.visibleAlert();
        ASSERT_TRUE(question) << "booked twice";
        EXPECT_EQ(question->message.rfind("An order like this one, sent at ", 0), 0u) << question->message;
        driver.tapAlertButton(0);
        driver.advance(1);
        EXPECT_EQ(bank.bank().requests().size(), requests) << "her No sends nothing";
        EXPECT_EQ(bank.bank().bookings().size(), 1u);
    }
}

} // namespace
} // namespace card_to_card_end_to_end_test
