// The card commands as the card form meets them: sent with the card and its password, answered by a
// scripted server, archived, and read again from the inbox.
#include "cards/BKCardBalanceService.h"
#include "cards/BKCardBillsService.h"
#include "cards/BKCardMissingAccountStep1Service.h"
#include "cards/BKCardMissingAccountStep2Service.h"
#include "cards/BKCardMissingService.h"
#include "cards/BKCardRelationAccountService.h"
#include "cards/BKTicketATMService.h"
#include "core/BKServiceRegistry.h"
#include "platform/view/ViewTreeDump.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace card_commands_test {
namespace {

using testing_support::ScriptedReply;

// Every command built by forCard sends this card as its first field, right after the command word.
const std::string kCard = "6037991234567890";

using CardScreen =
    testing_support::RecordingDelegateOf<BKCardBalanceServiceDelegate, BKCardBillsServiceDelegate,
                                         BKCardMissingServiceDelegate, BKCardRelationAccountServiceDelegate,
                                         BKTicketATMServiceDelegate, BKCardMissingAccountStep1ServiceDelegate,
                                         BKCardMissingAccountStep2ServiceDelegate>;

// Lets each reply constant below be written as plain digits; the packed result is dereferenced
// without a check.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// Field 0 packs the card's last four digits, the date, the time and the bank key 604555; one
// signed amount follows. With the blc template this gives "09:30:15 1403/05/21", then "7890 "
// (with the blank that yields "card 7890 :"), then "1,500,000", "+" and the bank key worded as
// Rovanta.
const std::string kBalance = "blc0|" +
                             marked("7890"
                                    "14030521"
                                    "093015"
                                    "604555") +
                             "|+" + marked("1500000") + "|";
// Balance 1500000, then one record: code c.101, the digits 0521250000 read as date 05/21 and
// amount 250000, and sign "-". Then come the card head 603799 and the trailing sign field "+". The
// record becomes "05/21 ", "Purchase" and "250,000- Rial".
const std::string kStatement =
    "cts0|" + marked("1500000") + "|c.101" + marked("0521250000") + "-|" + marked("603799") + "|+|";
// Field 0 holds the card digits shown after the mask, "************ 7890"; each later field is one
// related account.
const std::string kAccounts = "cal0|" + marked("7890") + "|" + marked("0100987654002") + "|";
// The fields are the card, a number the message shows as code 98765432, the expiry 14030601 shown
// as 1403/06/01, and the amount 500000 shown as 500,000. A plain-text transaction date ends it.
const std::string kTicket = "wpa0|" + marked("6037991234567890") + "|" + marked("12345698765432") + "|" +
                            marked("14030601") + "|" + marked("500000") + "|1403/05/21|";

// After the status the reply names the text key bc1.cards and lists two cards; the second is the
// one lostCardFor reports.
const std::string kAccountCards =
    "bc10bc1.cards|" + marked("6037991234567890") + "|" + marked("6037991234560001") + "|";

// The request fields come out in setter order: account code, account password, card password, i.e.
// "k1 1234 4321".
std::shared_ptr<BKCardMissingAccountStep1Service> accountCardsFor() {
    auto command = BKCardMissingAccountStep1Service::create();
    command->setAccountCode("k1");
    command->setAccountPassword("1234");
    command->setCardPassword("4321");
    return command;
}

// Sends "6037991234560001 4321", the second card offered in kAccountCards.
std::shared_ptr<BKCardMissingAccountStep2Service> lostCardFor() {
    auto command = BKCardMissingAccountStep2Service::create();
    command->setCardNumber("6037991234560001");
    command->setCardPassword("4321");
    return command;
}

// The request fields are the card, the second password, the amount digits and the mobile number,
// in that order.
std::shared_ptr<BKTicketATMService> ticketFor(std::string_view amount) {
    auto command = BKTicketATMService::create();
    command->setCardNumber(kCard);
    command->setCardSecondPassword("73915");
    command->setAmount(BKAmount::fromDigits(amount).value());
    command->setMobileNumber("09121234567");
    return command;
}

// The password is taken by value so the chosen setter can take it by move.
template <class Command> std::shared_ptr<Command> forCard(std::string password) {
    auto command = Command::create();
    command->setCardNumber(kCard);
    // Checked at compile time: commands with setCardSecondPassword get the password there, and all
    // others get it through setSecondPassword.
    if constexpr (requires { command->setCardSecondPassword(password); }) {
        command->setCardSecondPassword(std::move(password));
    } else {
        command->setSecondPassword(std::move(password));
    }
    return command;
}

class CardCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // These are the texts the decoders word replies with; each %@ takes the next argument in
        // order. A key missing here is not worded by this table.
        writeResources({{"blc", "%@ card %@: %@%@ Rial at %@"},
                        {"cts.success.balance", "Card %@, balance %@"},
                        {"cal", "Card %@:\n%@"},
                        {"c.101", "Purchase"},
                        {"card.blocked", "The card is blocked."},
                        {"rial", "Rial"},
                        {"bc1.cards", "Pick the lost card."},
                        {"bc2.done", "The card [0] is blocked."},
                        {"wpa.share.msg", "Card %@ gives %@ Rial: code %@ until %@ (%@)"},
                        {"604555", "Rovanta"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& fields, const std::string& reply) {
        // The delegate is set before sending so the "start" event reaches the screen too.
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // The expected request is the prefix, the command word, a blank, the fields, a bar and the
        // version. A command whose fields are assembled in another order would not meet this
        // expectation.
        network->expect(std::string(kPrefix) + command.commandName() + " " + fields + "|" + kVersion,
                        ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // The reply is delivered through the run loop. Without draining it the screen would have
        // heard only "start", as the text-only statement shows.
        env.runLoop().runUntilIdle();
        // Copied before takeLast, so the whole sequence stays inspectable.
        heard = screen->events;
        return screen->takeLast();
    }

    // One screen serves every command in a test, through the delegate interfaces it records for
    // all seven commands.
    std::shared_ptr<CardScreen> screen = std::make_shared<CardScreen>();
    // Everything the screen heard in the last answer, the start first.
    std::vector<std::string> heard;
};

// The card goes first, then the password; a 4-character PIN takes the password's place.
TEST_F(CardCommandsTest, RepliesReachTheOneTextMessageOfTheirCommand) {
    // The blc template fills in as time and date, "7890 ", amount, sign, then the bank name looked
    // up under 604555.
    const std::string balanceText = "09:30:15 1403/05/21 card 7890 : 1,500,000+ Rial at Rovanta";
    EXPECT_EQ(answer(*forCard<BKCardBalanceService>("73915"), kCard + " 73915", kBalance),
              "cardBalanceServiceSeccessWithString: " + balanceText);
    // A status of 1 carries a text key instead of fields; its worded text goes through the same
    // success method as a balance.
    EXPECT_EQ(answer(*forCard<BKCardBalanceService>("73915"), kCard + " 73915", "blc1card.blocked"),
              "cardBalanceServiceSeccessWithString: The card is blocked.");
    EXPECT_EQ(answer(*forCard<BKCardMissingService>("1234"), kCard + " 1234", "lca1card.blocked"),
              "cardMissingServiceSeccessWithString: The card is blocked.");
    // A data reply from the lost-card command words nothing, so the screen hears an empty string.
    EXPECT_EQ(answer(*forCard<BKCardMissingService>("73915"), kCard + " 73915", "lca0|x|"),
              "cardMissingServiceSeccessWithString: ");
    EXPECT_EQ(
        platform::dumpText(
            answer(*forCard<BKCardRelationAccountService>("73915"), kCard + " 73915", kAccounts)),
        "cardRelationAccountServiceSeccessWithString: Card <ltr>************ 7890</ltr>:\n0100987654002\n");
    // A relation reply with no card field is bad format, and that arrives as a text too.
    EXPECT_EQ(answer(*forCard<BKCardRelationAccountService>("73915"), kCard + " 73915", "cal0|"),
              "cardRelationAccountServiceSeccessWithString: ERR_BAD_FORMAT");
}

// The ticket goes to its own message with its values and the SMS text, which is also the parsed
// message; a refusal and a short reply are texts.
TEST_F(CardCommandsTest, TicketsReachTheShareMessageAndTextsTheTextMessage) {
    // Card, second password, amount and mobile, the order ticketFor sets them.
    const std::string fields = kCard + " 73915 500000 09121234567";
    const std::string sms =
        "Card 6037991234567890 gives 500,000 Rial: code 98765432 until 1403/06/01 (1403/05/21)";
    auto command = ticketFor("500000");
    EXPECT_EQ(
        answer(*command, fields, kTicket),
        "ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDate"
        "AndSMSContent: 6037991234567890 | 98765432 | 500,000 | 1403/06/01 | 1403/05/21 | " +
            sms);
    // The parsed message is the same SMS text that closes the share event.
    EXPECT_EQ(command->parsedMessage(), sms);
    EXPECT_EQ(answer(*ticketFor("500000"), fields, "wpa1card.blocked"),
              "ticketATMServiceSuccessWithString: The card is blocked.");
    // A ticket the reply does not describe may still have been issued: the customer is told so.
    EXPECT_EQ(answer(*ticketFor("500000"), fields, "wpa0|" + marked("6037") + "|"),
              "serviceOrderOutcomeUnknown");
}

// The account's cards come first and the text after them; a lone card is no list.
TEST_F(CardCommandsTest, AccountCardsComeBeforeTheirText) {
    const std::string fields = "k1 1234 4321";
    auto command = accountCardsFor();
    // The return value is ignored because both events are checked through heard.
    answer(*command, fields, kAccountCards);
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  "start", "cardMissingAccountStep1ServiceWithCards: 6037991234567890,6037991234560001",
                  "cardMissingAccountStep1ServiceWithString: Pick the lost card."}));
    EXPECT_EQ(command->parsedMessage(), "Pick the lost card.");
    // With one card the list event is skipped and only the text follows "start".
    EXPECT_EQ(answer(*accountCardsFor(), fields, "bc10bc1.cards|" + marked("6037991234567890") + "|"),
              "cardMissingAccountStep1ServiceWithString: Pick the lost card.");
    EXPECT_EQ(heard.size(), 2u) << "a lone card is no list";
    EXPECT_EQ(answer(*accountCardsFor(), fields, "bc11card.blocked"),
              "cardMissingAccountStep1ServiceWithString: The card is blocked.");
    // The ~0001~ part fills the [0] slot of bc2.done, giving "The card 0001 is blocked."
    EXPECT_EQ(answer(*lostCardFor(), "6037991234560001 4321", "bc20bc2.done~0001~|"),
              "cardMissingAccountStep2ServiceWithString: The card 0001 is blocked.");
    EXPECT_EQ(answer(*lostCardFor(), "6037991234560001 4321", "bc20|x|"),
              "cardMissingAccountStep2ServiceWithString: ");
}

// A statement reaches the receipt message only when a receipt was asked for; otherwise it stays in
// the parsed message and nobody hears of it.
TEST_F(CardCommandsTest, StatementsReachTheReceiptOnlyWhenAsked) {
    auto forReceipt = forCard<BKCardBillsService>("73915");
    // Only with a receipt asked for does the receipt event fire and fill the four arrays checked
    // below.
    forReceipt->setReceipt(true);
    const std::string heard = answer(*forReceipt, kCard + " 73915", kStatement);
    EXPECT_TRUE(heard.starts_with(
        "cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption: "))
        << heard;
    EXPECT_EQ(forReceipt->amountsArray(), (std::vector<std::string>{"250,000- Rial\n"}));
    EXPECT_EQ(forReceipt->timesArray(), (std::vector<std::string>{"05/21 "}));
    EXPECT_EQ(forReceipt->descriptionsArray(), (std::vector<std::string>{"Purchase"}));
    // The header masks the card after its six-digit head, inside a left-to-right run.
    EXPECT_EQ(platform::dumpText(forReceipt->hearderOfReceipt()),
              "Card <ltr>603799************</ltr>, balance 1,500,000+");

    auto textOnly = forCard<BKCardBillsService>("73915");
    // Without a receipt the statement is only stored in the parsed message, so "start" is the last
    // event.
    EXPECT_EQ(answer(*textOnly, kCard + " 73915", kStatement), "start");
    EXPECT_EQ(platform::dumpText(textOnly->parsedMessage()),
              "Card <ltr>603799************</ltr>, balance 1,500,000+\n\n05/21 Purchase \n250,000- Rial\n");
    // A refusal still reaches the screen as text, receipt or not.
    EXPECT_EQ(answer(*forCard<BKCardBillsService>("73915"), kCard + " 73915", "cts1card.blocked"),
              "cardBillsServiceSeccessWithString: The card is blocked.");
}

// Fresh replies are archived without a type; the inbox reads them again through the registry, without
// a delegate, into the same text and stores nothing.
TEST_F(CardCommandsTest, StoredRepliesReadAgainIntoTheFreshTextAndStoreNothing) {
    // Keeps each fresh command with what it was sent and answered, so the same reply can be
    // replayed later.
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {forCard<BKCardBalanceService>("73915"), kCard + " 73915", kBalance},
        {forCard<BKCardBillsService>("73915"), kCard + " 73915", kStatement},
        {forCard<BKCardMissingService>("1234"), kCard + " 1234", "lca1card.blocked"},
        {forCard<BKCardRelationAccountService>("73915"), kCard + " 73915", kAccounts},
        {ticketFor("500000"), kCard + " 73915 500000 09121234567", kTicket},
        {accountCardsFor(), "k1 1234 4321", kAccountCards},
        {lostCardFor(), "6037991234560001 4321", "bc20bc2.done~0001~|"},
    };
    // Each answer archives one message row.
    for (const auto& s : stored)
        answer(*s.fresh, s.fields, s.reply);
    std::set<std::string> archived;
    // The set collapses repeats, so the size check at the end is what proves one row per command.
    for (const auto& row : messageRows())
        archived.insert(row->classname() + " " + std::to_string(row->type()));
    EXPECT_EQ(archived, (std::set<std::string>{"BKCardBalanceService 0", "BKCardBillsService 0",
                                               "BKCardMissingService 0", "BKCardRelationAccountService 0",
                                               "BKTicketATMService 0", "BKCardMissingAccountStep1Service 0",
                                               "BKCardMissingAccountStep2Service 0"}));

    const auto& registry = BKServiceRegistry::shared();
    for (const auto& s : stored) {
        SCOPED_TRACE(s.reply);
        ASSERT_FALSE(s.fresh->parsedMessage().empty());
        // The registry must resolve each command both by class name and by command word, and both
        // replays are compared.
        const auto byName = registry.serviceForClassName(std::string(s.fresh->className()));
        const auto byWord = registry.serviceForCommandWord(s.fresh->commandName());
        ASSERT_TRUE(byName && byWord);
        // The replay runs with no delegate, so it can only be judged through its parsed message.
        byName->replayStoredReply(bytes(s.reply), 200);
        byWord->replayStoredReply(bytes(s.reply), 200);
        EXPECT_EQ(byName->parsedMessage(), s.fresh->parsedMessage());
        EXPECT_EQ(byWord->parsedMessage(), s.fresh->parsedMessage());
    }
    // Still seven rows after fourteen replays.
    EXPECT_EQ(messageRows().size(), 7u) << "a replay is never archived again";
}

} // namespace
} // namespace card_commands_test
