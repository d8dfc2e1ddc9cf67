// The local bank's card handlers answering the client's card commands, worded by the shipped English
// string table: the bank packs exactly what the commands unpack.
#include "cards/BKCardBalanceService.h"
#include "cards/BKCardBillsService.h"
#include "cards/BKCardMissingService.h"
#include "cards/BKCardRelationAccountService.h"
#include "platform/view/ViewTreeDump.h"
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/TestBank.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_cards_test {
namespace {

using testing_support::ScriptedReply;

using CardScreen =
    testing_support::RecordingDelegateOf<BKCardBalanceServiceDelegate, BKCardBillsServiceDelegate,
                                         BKCardMissingServiceDelegate, BKCardRelationAccountServiceDelegate>;

// Card numbers present in the default bank data file. Their last four digits, 5670 and 5435,
// appear in the expected replies.
const std::string kSaraCurrent = "6045551012345670";
const std::string kSaraSavings = "6045552098765435";

class LocalBankCardsTest : public ServiceTest {
protected:
    // Points the bundle at the shipped resources and selects language 1, which the expected
    // English replies below depend on. The mobile number and code set on utility() are part of the
    // utility state available when requests are built. A failed data load stops the test before
    // any exchange.
    void SetUp() override {
        ServiceTest::SetUp();
        platform::Bundle::setMainResourcesPath(ROVANTA_RESOURCES_DIR);
        utility().setLanguage(1);
        utility().setMobileNumber("989121110001");
        utility().setCode("Q7m2Kd83");
        auto load = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile());
        ASSERT_TRUE(load.ok()) << load.error;
        data = load.data;
    }

    // A command is sent once (its fields go on the request at every build), so a twin builds the
    // request that the bank's own handler answers, and `command` is sent with the screen as its
    // delegate; what the screen heard.
    template <class Command> std::string exchange(Command& command) {
        // The requires-expression picks whichever second-password accessor the command type has.
        // This keeps the twin's fields equal to those of `command`.
        const auto twin = Command::create();
        twin->setCardNumber(command.CardNumber());
        if constexpr (requires { command.CardSecondPassword(); }) {
            twin->setCardSecondPassword(command.CardSecondPassword());
        } else {
            twin->setSecondPassword(command.SecondPassword());
        }
        // Building the twin's request yields the body that the test bank answers against `data`,
        // which gives the status and body to script.
        twin->requestMessage();
        const auto reply = test_bank::answerRequest(commands, data, twin->requestBody());
        command.setDelegate(screen);
        // The network answers only a request whose body equals the twin's. If `command` built a
        // different body, it would not get the scripted reply.
        network->expect(twin->requestBody(), ScriptedReply::status(reply.status, reply.body));
        // sendData must report Sent. Running the loop until idle delivers the reply to the screen,
        // and takeLast returns the last delegate call it recorded.
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    template <class Command>
    static std::shared_ptr<Command> forCard(const std::string& card, std::string password) {
        auto command = Command::create();
        command->setCardNumber(card);
        if constexpr (requires { command->setCardSecondPassword(password); }) {
            command->setCardSecondPassword(std::move(password));
        } else {
            command->setSecondPassword(std::move(password));
        }
        return command;
    }

    // `data` is filled in SetUp and may be changed by the bank's handlers. Later exchanges in the
    // same test see those changes.
    const test_bank::CommandTable commands = test_bank::standardCommands();
    test_bank::BankData data;
    std::shared_ptr<CardScreen> screen = std::make_shared<CardScreen>();
};

// The order matters: blocking the current card changes the bank data. The final balance query for
// that card then answers that the card is blocked, so moving the block earlier would change the
// balance and statement replies.
TEST_F(LocalBankCardsTest, BalanceStatementAccountsAndABlockedCard) {
    EXPECT_EQ(exchange(*forCard<BKCardBalanceService>(kSaraCurrent, "84625")),
              "cardBalanceServiceSeccessWithString: 10:30:15 1403/05/21\nCard ending 5670 balance: "
              "+125,000,000 Rial\nRovanta Bank");
    EXPECT_EQ(exchange(*forCard<BKCardBalanceService>(kSaraSavings, "19374")),
              "cardBalanceServiceSeccessWithString: 10:30:15 1403/05/21\nCard ending 5435\nBalance: +0 "
              "Rial\nAvailable: +0 Rial");

    const auto statement = forCard<BKCardBillsService>(kSaraCurrent, "84625");
    // Asks for the receipt variant. The header, descriptions, times and amounts are then read back
    // from the command after the exchange.
    statement->setReceipt(true);
    EXPECT_TRUE(exchange(*statement).starts_with("cardBillsReceiptServiceSuccess"));
    // Only the first four digits of the card number stay visible in the header, wrapped in an ltr
    // mark.
    EXPECT_EQ(platform::dumpText(statement->hearderOfReceipt()),
              "Statement of card <ltr>6045************</ltr>\nBalance: +125,000,000 Rial");
    EXPECT_EQ(statement->descriptionsArray(),
              (std::vector<std::string>{"Salary deposit", "Card purchase", "ATM withdrawal", "Deposit"}));
    // Each time keeps a trailing space and each amount keeps a trailing newline. The expected
    // values include them.
    EXPECT_EQ(statement->timesArray(), (std::vector<std::string>{"03/12 ", "03/14 ", "03/15 ", "03/16 "}));
    EXPECT_EQ(statement->amountsArray().at(1), "-1,250,000 Rial\n");

    EXPECT_EQ(platform::dumpText(exchange(*forCard<BKCardRelationAccountService>(kSaraCurrent, "84625"))),
              "cardRelationAccountServiceSeccessWithString: Accounts of card <ltr>************ "
              "5670</ltr>:\n0100123456000\n");
    EXPECT_EQ(exchange(*forCard<BKCardMissingService>(kSaraCurrent, "4821")),
              "cardMissingServiceSeccessWithString: The card was blocked.");
    EXPECT_EQ(exchange(*forCard<BKCardBalanceService>(kSaraCurrent, "84625")),
              "cardBalanceServiceSeccessWithString: This card is blocked.");
}

} // namespace
} // namespace local_bank_cards_test
