// The own-account and card transfer commands as a screen meets them: sent, answered by a scripted server,
// archived, and read again from the inbox through the registry.
#include "core/BKServiceRegistry.h"
#include "core/model/Account.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"
#include "transfers/BKPayaTransferStepOneBankService.h"
#include "transfers/BKTransferCardtoCardStepOneService.h"
#include "transfers/BKTransferCardtoCardStepTwoService.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"
#include "transfers/BKTransferFromAccountToCardStepTwoService.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "transfers/BKTransferToMyAccountService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace own_and_card_transfer_commands_test {
namespace {

using testing_support::ScriptedReply;

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";

// This card belongs to another bank. Its prefix "990011" is the key whose text, "Other Bank",
// appears in the card-to-card receipt.
const std::string kOtherBankCard = "9900110000000017";
const std::string kSaraCard = "6045551012345670";
// This is the number that the card-to-card inquiry's reply hands on as the source card.
const std::string kCardToken = "9955000000000001";
const std::string kIban = "070900000000001234567890";

using TransferScreen = testing_support::RecordingDelegateOf<
    BKTransferToMyAccountServiceDelegate, BKTransferFromAccountToCardStepOneServiceDelegate,
    BKTransferFromAccountToCardStepTwoServiceDelegate, BKTransferCardtoCardStepOneServiceDelegate,
    BKTransferCardtoCardStepTwoServiceDelegate, BKPayaTransferStepOneBankServiceDelegate,
    BKTransferPayaStepTwoServiceDelegate>;

// This packs a digit string into the marked digit pairs that the replies' numeric fields use. The
// optional is dereferenced without a check.
std::string marked(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// Unlike LocalBankTest, replies here come from a scripted server. Each reply text is written by
// hand, so the decoders see exactly the fields under test.
class OwnAndCardTransferCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The table uses positional placeholders such as %4$@, so the checked texts show which
        // reply field lands in which argument.
        writeResources(
            {{"tn20b", "Sent %4$@ from %1$@ to %2$@ on %3$@, trace %5$@; balance %6$@."},
             {"acc.wrongpassword", "Wrong password"},
             {"ct1.ok", "Send %@ from <%@> to card %@ of %@?"},
             {"ct3.a", "Send %@ Rial to %@?"},
             {"tn6.a", "Send %1$@ from %2$@ to %4$@ of %3$@?"},
             {"tn5.a.bal", "Sent %2$@ to %1$@, trace %3$@."},
             {"ct4.a", "%1$@%2$@ to %3$@ [%4$@] of %5$@ at %6$@: %7$@, trace %8$@"},
             {"990011", "Other Bank"},
             {"ct2.a", "Sent %4$@ from %1$@ to card %2$@ on %3$@, trace %5$@."},
             {"ct2.a.bal", "Sent %4$@ from %1$@ to card %2$@ on %3$@, trace %5$@; balance %7$@%6$@."},
             {"rial", "Rial"},
             {"ERR_BAD_FORMAT", "BAD"}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`;
    // what the screen heard after the start.
    std::string answer(BKService& command, const std::string& body, const std::string& reply) {
        // The command takes the base delegate type, so the recording screen is cast up to it.
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        // The scripted server accepts only this exact request: prefix, body, "|" and the version.
        // A different body does not match the expectation.
        network->expect(std::string(kPrefix) + body + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        // This returns the last line the screen recorded, which is the delegate call that the
        // reply produced.
        return screen->takeLast();
    }

    // The row is saved, so later lookups of local accounts by code can find it. A failed save
    // stops the test with the error's description.
    void storeAccount(const std::string& number, const std::string& code) {
        auto row = context().insertNewObjectForEntityForName<Account>(Account::kEntityName);
        ASSERT_TRUE(row);
        row->setAccountnumber(number);
        row->setAccountcode(code);
        platform::Error error;
        ASSERT_TRUE(context().save(&error)) << error.description;
    }

    // The last archived row is the fresh reply of `className`, filed as a transfer; the inbox reads it again
    // through the registry into the fresh text and files nothing new.
    void expectReplayedLikeFresh(const std::string& className, const BKService& fresh) {
        const auto rows = messageRows();
        ASSERT_FALSE(rows.empty());
        const auto& row = rows.back();
        EXPECT_EQ(row->classname(), className);
        // Type 3 files the row under transfers.
        EXPECT_EQ(row->type(), 3);
        // The registry builds a new command from the command word. It must be the same class as
        // the fresh one for the replay to match.
        const auto stored = BKServiceRegistry::shared().serviceForCommandWord(fresh.commandName());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->className(), className);
        // Replaying the stored reply and status must rebuild the same parsedMessage as the fresh
        // command.
        stored->replayStoredReply(row->message(), row->statuscode());
        EXPECT_EQ(stored->parsedMessage(), fresh.parsedMessage());
        // The row count taken before the replay must be unchanged afterwards.
        EXPECT_EQ(messageRows().size(), rows.size()) << "a replay is never archived again";
    }

    std::shared_ptr<TransferScreen> screen = std::make_shared<TransferScreen>();
};

// This factory lets each send get a new command with the same fields.
std::shared_ptr<BKTransferToMyAccountService> ownTransfer() {
    auto command = BKTransferToMyAccountService::create();
    command->setAccountPassword("7391");
    command->setAccountNumber("j1");
    command->setDestinationAccountNumber(kSaraSavings);
    command->setAmount(BKAmount::fromDigits("5000000").value());
    return command;
}

// A booked transfer and a refusal reach the one message; the text is archived without a type (the
// inbox's transfer filter leaves own-account transfers out) and read again by the inbox into the same
// text, without a new row.
TEST_F(OwnAndCardTransferCommandsTest, OwnAccountTransfersReachTheirOneMessageAndReplay) {
    // Without a settlement ID, the request ends with "-".
    const std::string body = "tn0 7391 j1 " + kSaraSavings + " 5000000 -";
    // The first field packs source, destination, date, trace and amount. The balance field is a
    // sign character followed by marked digits.
    const std::string booked = "tn00|" + marked(kSaraRial + kSaraSavings + "14030521" + "7001" + "5000000") +
                               "|-" + marked("25") + "|";
    const auto fresh = ownTransfer();
    // The sign trails the number here ("25-"). The own-account decoder test shows the same
    // placement for Persian.
    const std::string text = "Sent 5,000,000 Rial from " + kSaraRial + " to " + kSaraSavings +
                             " on 1403/05/21, trace 7001; balance 25- Rial.";
    EXPECT_EQ(answer(*fresh, body, booked), "transferToMyAccountServiceSeccessWithString: " + text);
    // "tn01" marks a refusal. Its key is looked up in the table and the text goes to the same
    // success-with-string call.
    EXPECT_EQ(answer(*ownTransfer(), body, "tn01acc.wrongpassword"),
              "transferToMyAccountServiceSeccessWithString: Wrong password");
    const auto rows = messageRows();
    // Both replies are archived, the refusal as well, in the order they came.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->classname(), "BKTransferToMyAccountService");
    // Type 0 keeps own-account transfers out of the inbox's transfer filter.
    EXPECT_EQ(rows[0]->type(), 0);

    const auto stored = BKServiceRegistry::shared().serviceForCommandWord("tn0");
    ASSERT_TRUE(stored);
    stored->replayStoredReply(rows[0]->message(), rows[0]->statuscode());
    EXPECT_EQ(stored->parsedMessage(), text);
    EXPECT_EQ(messageRows().size(), 2u) << "a replay is never archived again";
}

// The text names the registered account whose code begins with the reply's letter and digit, letters
// compared without case and "_" taken as itself; without one the number is empty and the data message
// still goes out. The token types stay on the command, and a replay rebuilds the same text.
TEST_F(OwnAndCardTransferCommandsTest, AccountToCardInquiriesNameTheLocalAccountAndReplay) {
    // Two local accounts are stored, so the lookup has to pick by code: "j1" → kSaraRial, while
    // "k2" must not match.
    storeAccount(kSaraSavings, "k2");
    storeAccount(kSaraRial, "j1");
    const std::string body = "ct1 j1 " + kOtherBankCard + " 500";
    // The reply builder puts the letter in front of the packed digit, account, card and amount,
    // then adds the owner "Nava".
    const auto reply = [](const std::string& letter, const std::string& digit) {
        return "ct10ct1.ok|" + letter + marked(digit + kSaraRial + kOtherBankCard + "500") + "|Nava|";
    };
    const std::string data =
        "transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNo"
        "AndAccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicate"
        "AndTrace: ";
    struct Case {
        std::string reply;
        std::string heard;
        std::string text;
    };
    // "J1" still finds "j1" because the letter comparison ignores case. "p4" and "_1" find no
    // account, so the text shows "<>". Only the first case adds token-or-pin "1" and token types;
    // the others leave that field empty.
    const std::vector<Case> cases = {
        {reply("j", "1") + "1|0|05,01,10|",
         data + "j | 1 | " + kSaraRial + " | " + kOtherBankCard + " | 500 | Nava | 1 | NO | ",
         "<" + kSaraRial + ">"},
        {reply("J", "1"), data + "J | 1 | " + kSaraRial + " | " + kOtherBankCard + " | 500 | Nava |  | NO | ",
         "<" + kSaraRial + ">"},
        {reply("p", "4"), data + "p | 4 | " + kSaraRial + " | " + kOtherBankCard + " | 500 | Nava |  | NO | ",
         "<>"},
        {reply("_", "1"), data + "_ | 1 | " + kSaraRial + " | " + kOtherBankCard + " | 500 | Nava |  | NO | ",
         "<>"},
        {"ct11acc.wrongpassword", "transferFromAccountToCardStepOneServiceSeccessWithString: Wrong password",
         ""},
    };
    for (const auto& c : cases) {
        auto command = BKTransferFromAccountToCardStepOneService::create();
        command->setAccountCode("j1");
        command->setDestinationCardNumber(kOtherBankCard);
        command->setAmount(BKAmount::fromDigits("500").value());
        EXPECT_EQ(answer(*command, body, c.reply), c.heard) << c.reply;
        // The refusal case produces no inquiry text, so only its delegate line is checked.
        if (!c.text.empty()) {
            EXPECT_EQ(command->parsedMessage(),
                      "Send 500 from " + c.text + " to card " + kOtherBankCard + " of Nava?");
        }
    }
    const auto rows = messageRows();
    // Every case is archived, the refusal as well, so there is one row per case.
    ASSERT_EQ(rows.size(), cases.size());
    EXPECT_EQ(rows[0]->classname(), "BKTransferFromAccountToCardStepOneService");
    EXPECT_EQ(rows[0]->type(), 3);

    const auto stored = BKServiceRegistry::shared().serviceForCommandWord("ct1");
    ASSERT_TRUE(stored);
    stored->replayStoredReply(rows[0]->message(), rows[0]->statuscode());
    EXPECT_EQ(stored->parsedMessage(),
              "Send 500 from <" + kSaraRial + "> to card " + kOtherBankCard + " of Nava?");
    // The replayed command also restores the token types from the stored reply.
    EXPECT_EQ(std::dynamic_pointer_cast<BKTransferFromAccountToCardStepOneService>(stored)->tokenArray(),
              (std::vector<std::string>{"05", "01", "10"}));
    EXPECT_EQ(messageRows().size(), cases.size()) << "a replay is never archived again";
}

// The receipt message carries the owner the command was given; the text shows the balance with its sign.
TEST_F(OwnAndCardTransferCommandsTest, AccountToCardOrdersReachTheReceiptAndReplay) {
    auto command = BKTransferFromAccountToCardStepTwoService::create();
    command->setAccountPassword("7391");
    command->setAccountCode("j1");
    command->setDestinationAccountNumber(kSaraRial);
    command->setDestinationCardNumber(kOtherBankCard);
    command->setAmount(BKAmount::fromDigits("1234567").value());
    command->setCardOwnerName("Nava");
    const std::string sms =
        "Sent 1,234,567 from " + kSaraRial + " to card " + kOtherBankCard + " on 1403/05/21, trace 7001.";
    // The reply's balance field is "+" followed by the marked 120000000.
    EXPECT_EQ(answer(*command, "ct2 7391 j1 " + kSaraRial + " " + kOtherBankCard + " 1234567 -",
                     "ct20|" + marked(kSaraRial + kOtherBankCard + "14030521" + "7001" + "1234567") + "|+" +
                         marked("120000000") + "|"),
              "transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAnd"
              "AmountInTimeWithTraceNoAndSMSContent: " +
                  kSaraRial + " | " + kOtherBankCard + " | Nava | 1,234,567 | 1403/05/21 | 7001 | " + sms);
    // ct2.a.bal puts argument 7, the sign, before argument 6, the number. The text therefore reads
    // "+120,000,000".
    EXPECT_EQ(command->parsedMessage(), "Sent 1,234,567 from " + kSaraRial + " to card " + kOtherBankCard +
                                            " on 1403/05/21, trace 7001; balance +120,000,000.");
    expectReplayedLikeFresh("BKTransferFromAccountToCardStepTwoService", *command);
}

// The data message hands on the source card as the server named it, for the execution to carry.
TEST_F(OwnAndCardTransferCommandsTest, CardToCardInquiriesReachTheDataMessageAndReplay) {
    auto command = BKTransferCardtoCardStepOneService::create();
    command->setSrcCardNumber(kSaraCard);
    command->setDestCardNumber(kOtherBankCard);
    command->setAmount(BKAmount::fromDigits("1234567").value());
    // After the owner come the source token and the destination card. "1" followed by the marked
    // trace gives "YES" and trace 7001.
    EXPECT_EQ(
        answer(*command, "ct3 " + kSaraCard + " " + kOtherBankCard + " 1234567",
               "ct30|" + marked("1234567") + "|Nava|" + marked(kCardToken) + "|" + marked(kOtherBankCard) +
                   "|1" + marked("7001") + "|"),
        "transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwner"
        "AndAllowDuplicateAndTrace: " +
            kCardToken + " | " + kOtherBankCard + " | 1234567 | Nava | YES | 7001");
    // ct3.a adds the "Rial" unit itself.
    EXPECT_EQ(command->parsedMessage(), "Send 1,234,567 Rial to Nava?");
    expectReplayedLikeFresh("BKTransferCardtoCardStepOneService", *command);
    // A command with no fields set sends three empty fields, which gives "ct3" followed by three
    // spaces.
    EXPECT_EQ(answer(*BKTransferCardtoCardStepOneService::create(), "ct3   ", "ct31acc.wrongpassword"),
              "transferCardToCardStepOneServiceSuccessWithString: Wrong password");
}

// A fresh reply is archived with the owner's name behind the class name ("-" as given, nothing when there
// is none) and the text, SMS and delegate get the owner or "-"; the inbox gives the name back through
// `destName` and, without a destination card, the replayed text names no bank.
TEST_F(OwnAndCardTransferCommandsTest, CardToCardOrdersArchiveTheOwnerAndReplayWithIt) {
    // The receipt's fields are the source label, destination label, time, marked amount, marked
    // trace and a last field "x".
    const std::string receipt =
        "ct40|card 5670|card 0017|10:30|" + marked("1234567") + "|" + marked("7004") + "|x|";
    // The request sends the expiry "0406" and ends with "-".
    const std::string body = "ct4 " + kCardToken + " " + kOtherBankCard + " 1234567 84625 382 0406 -";
    const std::string heard = "transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwner"
                              "NameAndAmountInTimeWithTraceNoAndSMSContent: " +
                              kCardToken + " | " + kOtherBankCard + " | ";
    const auto order = [](const std::string& owner) {
        auto command = BKTransferCardtoCardStepTwoService::create();
        command->setSrcCard(kCardToken);
        command->setDestCard(kOtherBankCard);
        command->setAmount(BKAmount::fromDigits("1234567").value());
        command->setPin2("84625");
        command->setCvv2("382");
        command->setDate("0406");
        command->setCardOwnerName(owner);
        return command;
    };
    // The bank name comes from the "990011" text, matched to the destination card's prefix. The
    // owner shows as "-".
    const std::string dashText = "card 5670 to card 0017 [Other Bank] of - at 10:30: 1,234,567, trace 7004";
    // Both "-" and an empty owner give "-" in the delegate line and the text. The archived class
    // name keeps the owner exactly as given, even when it is empty.
    for (const std::string owner : {"-", ""}) {
        auto command = order(owner);
        EXPECT_EQ(answer(*command, body, receipt), heard + "- | 1,234,567 | 10:30 | 7004 | " + dashText);
        EXPECT_EQ(command->parsedMessage(), dashText);
        EXPECT_EQ(messageRows().back()->classname(), "BKTransferCardtoCardStepTwoService+destName=" + owner);
    }
    auto named = order("Nava Tehrani");
    answer(*named, body, receipt);
    const auto row = messageRows().back();
    EXPECT_EQ(row->classname(), "BKTransferCardtoCardStepTwoService+destName=Nava Tehrani");
    EXPECT_EQ(row->type(), 3);
    // A refusal goes to the string call, not the receipt.
    EXPECT_EQ(answer(*order("Nava"), body, "ct41acc.wrongpassword"),
              "transferCardToCardStepTwoServiceSuccessWithString: Wrong password");

    const auto rows = messageRows().size();
    // The registry is looked up by class name here, without the "+destName=" part. The owner is
    // set separately through setDestName.
    const auto stored = BKServiceRegistry::shared().serviceForClassName("BKTransferCardtoCardStepTwoService");
    ASSERT_TRUE(stored);
    // The stored command has no destination card, so the replayed text shows "[]" in place of a
    // bank name.
    stored->setDestName("Nava Tehrani");
    stored->replayStoredReply(row->message(), row->statuscode());
    EXPECT_EQ(stored->parsedMessage(),
              "card 5670 to card 0017 [] of Nava Tehrani at 10:30: 1,234,567, trace 7004");
    // The replay also puts the owner set through setDestName into cardOwnerName.
    EXPECT_EQ(std::dynamic_pointer_cast<BKTransferCardtoCardStepTwoService>(stored)->cardOwnerName(),
              "Nava Tehrani");
    EXPECT_EQ(messageRows().size(), rows) << "a replay is never archived again";
}

// The IBAN inquiry keeps the offered token types; the order hands on the account code, the owner it was
// given and no time. Both replay into their fresh texts.
TEST_F(OwnAndCardTransferCommandsTest, IbanTransfersReachTheirMessagesAndReplay) {
    auto inquiry = BKPayaTransferStepOneBankService::create();
    inquiry->setAccountCode("j1");
    inquiry->setSHEBACode(kIban);
    inquiry->setAmount(BKAmount::fromDigits("1234567").value());
    // The request ends with "-" because no payment ID is set. The IBAN comes back in unmarked
    // digit pairs. The fields "1" and "0" then give token-or-pin "1" and "NO".
    EXPECT_EQ(answer(*inquiry, "tn6 j1 " + kIban + " 1234567 -",
                     "tn60tn6.a|x|" + marked(kSaraRial) + "|" + *test_bank::packDigitPairs(kIban) + "|" +
                         marked("1234567") + "|Nava|-|1|0|05,01|"),
              "payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestination"
              "AccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace: " +
                  kSaraRial + " | IR" + kIban + " | - | 1234567 | Nava | 1 | NO | ");
    EXPECT_EQ(inquiry->tokenArray(), (std::vector<std::string>{"05", "01"}));
    // tn6.a takes the amount, account, owner and IBAN by position. The IBAN is argument 4 and the
    // owner argument 3.
    EXPECT_EQ(inquiry->parsedMessage(), "Send 1,234,567 from " + kSaraRial + " to IR" + kIban + " of Nava?");
    expectReplayedLikeFresh("BKPayaTransferStepOneBankService", *inquiry);

    // The owner is optional, so nullopt can be sent as well as a name.
    const auto order = [](std::optional<std::string> owner) {
        auto command = BKTransferPayaStepTwoService::create();
        command->setAccountCode("j1");
        command->setSHEBACode(kIban);
        command->setAmount(BKAmount::fromText("1,234,567").value());
        command->setTokenPassword("482916");
        command->setTokenType("05");
        command->setOwnerName(std::move(owner));
        return command;
    };
    // After the amount come "-" for no payment ID, then the token password and its type.
    const std::string body = "tn5 j1 " + kIban + " 1234567 - 482916 05";
    // The receipt packs IBAN, trace and amount in one field. The trace is six digits, 700001.
    const std::string receipt = "tn50|" + marked(kIban + "700001" + "1234567") + "|";
    const std::string sms = "Sent 1,234,567 to IR" + kIban + ", trace 700001.";
    const std::string heard =
        "transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAnd"
        "AmountInTimeWithTraceNoAndSMSContent: j1 | IR" +
        kIban + " | ";
    auto named = order("Nava");
    // The delegate line carries the account code "j1", not an account number. The time is "nil".
    EXPECT_EQ(answer(*named, body, receipt), heard + "Nava | 1,234,567 | nil | 700001 | " + sms);
    // With no owner given, the owner field is also "nil".
    EXPECT_EQ(answer(*order(std::nullopt), body, receipt), heard + "nil | 1,234,567 | nil | 700001 | " + sms);
    EXPECT_EQ(named->parsedMessage(), sms);
    expectReplayedLikeFresh("BKTransferPayaStepTwoService", *named);
    // A refusal uses the transferBetweenBankService prefix, the same family as the success line.
    EXPECT_EQ(answer(*order("Nava"), body, "tn51acc.wrongpassword"),
              "transferBetweenBankServiceSeccessWithString: Wrong password");
}

} // namespace
} // namespace own_and_card_transfer_commands_test
