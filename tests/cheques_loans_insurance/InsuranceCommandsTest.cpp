// The insurance commands and the cheque-book statement as their screens meet them: the request line in
// the server's order, one delegate message per reply (a text in place of the insurance list included),
// the list never archived, and the archived replies read again through the registry into the same text.
#include "banking/BKGetInsuranceListService.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "core/BKServiceRegistry.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace insurance_commands_test {
namespace {

using testing_support::ScriptedReply;
using Heard = std::vector<std::string>;
using InsuranceScreen =
    testing_support::RecordingDelegateOf<BKGetInsuranceListServiceDelegate, BKInsurancePayoutServiceDelegate,
                                         BKSuratHesabDasteCheckServiceDelegate>;

const std::string kListMessage = "getInsuranceListServiceSuccessWithInsurances: ";
const std::string kListText = "getInsuranceListServiceWithString: ";
const std::string kPaymentText = "insurancePayoutServiceSuccessWithString: ";
const std::string kStatementText = "suratHesabDasteCheckServiceSuccessWithString: ";
const std::string kPaid = "ipo0ins.paid|" +
                          *test_bank::packMarkedDigitPairs("0100123456000"
                                                           "14030521"
                                                           "5001"
                                                           "125000") +
                          "|Car, third party|98765|";

std::shared_ptr<BKInsurancePayoutService> premium() {
    auto command = BKInsurancePayoutService::create();
    command->setAccountPassword("7391");
    command->setAccountNumber("j1");
    command->setAmount(*BKAmount::fromDigits("125000"));
    command->setInsuranceType("101");
    command->setInsuranceId("98765");
    return command;
}

std::shared_ptr<BKSuratHesabDasteCheckService> statementOf(const std::string& cheque) {
    auto command = BKSuratHesabDasteCheckService::create();
    command->setCheckNo(cheque);
    command->setAccountPassword("7391");
    command->setAccountCode("j1");
    return command;
}

class InsuranceCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"ipo.a", "Paid %@ %@ %@ %@ %@ %@"},
                        {"cbi.a", "Book %@ %@ %@ %@ %@ %@ %@ %@"},
                        {"ins.none", "None offered"},
                        {"acc.wrongpassword", "Wrong password"},
                        {"http.503", "Busy"}});
    }

    // Sends the command, whose request line after the word must be `fields`, with a new screen as its
    // delegate, and lets the scripted server answer; everything the screen heard after the start.
    Heard answer(BKService& command, const std::string& fields, ScriptedReply reply) {
        screen = std::make_shared<InsuranceScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + command.commandName() + fields + "|" + kVersion,
                        std::move(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        EXPECT_EQ(heard.front(), "start");
        heard.erase(heard.begin());
        return heard;
    }

    std::shared_ptr<InsuranceScreen> screen;
};

// "gil" sends no field. The list reaches its message in the bank's order of first mention, an empty one
// too; a server text, an unreadable list and an HTTP failure reach the text message, so the waiting
// screen is always told. No reply of "gil" is archived.
TEST_F(InsuranceCommandsTest, TheListOrItsTextAlwaysReachesTheScreenAndIsNeverArchived) {
    const auto command = BKGetInsuranceListService::create();
    EXPECT_EQ(
        answer(*command, "", ScriptedReply::ok("gil0ins.list|101, Car|205,Fire, flood|101,Car and driver|")),
        (Heard{kListMessage + "[101,Car and driver;205,Fire, flood;]"}));
    EXPECT_EQ(command->insurances(), (BKInsuranceList{{"101", "Car and driver"}, {"205", "Fire, flood"}}));

    const auto list = [this](ScriptedReply reply) {
        const auto command = BKGetInsuranceListService::create();
        const Heard heard = answer(*command, "", std::move(reply));
        EXPECT_TRUE(command->insurances().empty());
        return heard;
    };
    EXPECT_EQ(list(ScriptedReply::ok("gil0|")), (Heard{kListMessage + "[]"}));
    EXPECT_EQ(list(ScriptedReply::ok("gil1ins.none")), (Heard{kListText + "None offered"}));
    EXPECT_EQ(list(ScriptedReply::ok("gil0ins.list|101 Car|")), (Heard{kListText + "ERR_BAD_FORMAT"}));
    EXPECT_EQ(list(ScriptedReply::status(503, "")), (Heard{kListText + "Busy"}));
    EXPECT_TRUE(messageRows().empty());
}

// The premium goes out as password, account code, amount, type and insurance identifier. A confirmation
// reaches the receipt message with the values the receipt shows and its text as the SMS; a refusal the
// text message. Both are archived.
TEST_F(InsuranceCommandsTest, APremiumIsConfirmedWithItsReceiptValuesOrRefusedWithAText) {
    const std::string fields = " 7391 j1 125000 101 98765";
    EXPECT_EQ(
        answer(*premium(), fields, ScriptedReply::ok(kPaid)),
        (Heard{"insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTime"
               "WithTraceNoAndSMSContent: 0100123456000 | Car, third party | 98765 | 125000 | 1403/05/21 | "
               "5001 | Paid 0100123456000 Car, third party 98765 1403/05/21 125,000 5001"}));
    EXPECT_EQ(answer(*premium(), fields, ScriptedReply::ok("ipo1acc.wrongpassword")),
              (Heard{kPaymentText + "Wrong password"}));
    EXPECT_EQ(answer(*premium(), fields, ScriptedReply::ok("ipo0ins.paid|u12|Life|1|")),
              (Heard{"serviceOrderOutcomeUnknown"}));
    EXPECT_EQ(messageRows().size(), 3u);
}

// The cheque number gets zeros in front up to ten characters; the statement and a refusal reach the one
// message.
TEST_F(InsuranceCommandsTest, TheStatementSendsTheChequeNumberPadded) {
    EXPECT_EQ(answer(*statementOf("123"), " 0000000123 7391 j1", ScriptedReply::ok("cbi0chb|A|B|C|D|E|F|G|")),
              (Heard{kStatementText + "Book A B C D D E F G"}));
    EXPECT_EQ(
        answer(*statementOf("1234567890"), " 1234567890 7391 j1", ScriptedReply::ok("cbi1acc.wrongpassword")),
        (Heard{kStatementText + "Wrong password"}));
}

// The inbox and the last-reply command read a stored reply again without a delegate: the text of the
// fresh reply, and nothing archived. A replayed list shows no text of its own.
TEST_F(InsuranceCommandsTest, StoredRepliesReadAgainIntoTheFreshText) {
    struct Stored {
        std::shared_ptr<BKService> fresh;
        std::string fields;
        std::string reply;
    };
    const std::vector<Stored> stored = {
        {premium(), " 7391 j1 125000 101 98765", kPaid},
        {premium(), " 7391 j1 125000 101 98765", "ipo1acc.wrongpassword"},
        {statementOf("77"), " 0000000077 7391 j1", "cbi0chb|A|B|C|D|E|F|G|"},
        {BKGetInsuranceListService::create(), "", "gil0ins.list|101,Car|"},
    };
    const auto& registry = BKServiceRegistry::shared();
    std::vector<std::string> replayedTexts;
    for (const auto& s : stored) {
        const auto replayed = registry.serviceForClassName(std::string(s.fresh->className()));
        ASSERT_TRUE(replayed) << s.fresh->className();
        replayed->replayStoredReply(bytes(s.reply), 200);
        replayedTexts.push_back(replayed->parsedMessage());
    }
    EXPECT_TRUE(messageRows().empty()) << "a replay is never archived";
    for (std::size_t i = 0; i < stored.size(); ++i) {
        answer(*stored[i].fresh, stored[i].fields, ScriptedReply::ok(stored[i].reply));
        EXPECT_EQ(replayedTexts[i], stored[i].fresh->parsedMessage()) << stored[i].reply;
    }
    EXPECT_EQ(replayedTexts[0], "Paid 0100123456000 Car, third party 98765 1403/05/21 125,000 5001");
    EXPECT_EQ(replayedTexts[2], "Book A B C D D E F G");
    EXPECT_EQ(replayedTexts[3], "");
    EXPECT_EQ(registry.serviceForCommandWord("gil")->className(), "BKGetInsuranceListService");
    EXPECT_EQ(registry.serviceForCommandWord("ipo")->className(), "BKInsurancePayoutService");
    EXPECT_EQ(registry.serviceForCommandWord("cbi")->className(), "BKSuratHesabDasteCheckService");
}

} // namespace
} // namespace insurance_commands_test
