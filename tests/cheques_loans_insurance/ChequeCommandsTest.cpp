// The cheque commands as their forms meet them: the fields in the server's order, every reply handed on
// as a text, the transmission's saved account entry, and stored replies read again through the registry
// without a delegate.
#include "cheques_loans_insurance/BKChequeDeterminAmountService.h"
#include "cheques_loans_insurance/BKChequeInquiryService.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateService.h"
#include "cheques_loans_insurance/BKChequeTranferDateService.h"
#include "core/BKServiceRegistry.h"
#include "core/model/NumberStorage.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cheque_commands_test {
namespace {

using testing_support::ScriptedReply;
using ChequeScreen = testing_support::RecordingDelegateOf<
    BKChequeDeterminAmountServiceDelegate, BKChequeInquiryServiceDelegate,
    BKChequeMaturitySetDateServiceDelegate, BKChequeTranferDateServiceDelegate>;
using Fields = std::vector<std::string>;

const std::string kCurrentAccount = "0100123456000";

std::shared_ptr<BKChequeDeterminAmountService> amountOf(const std::string& cheque) {
    auto command = BKChequeDeterminAmountService::create();
    command->setChequeNumber(cheque);
    command->setAccountPassword("7391");
    command->setAccountCode("j1");
    command->setAmount(*BKAmount::fromDigits("1234567"));
    return command;
}

std::shared_ptr<BKChequeInquiryService> inquiryOf(const std::string& cheque) {
    auto command = BKChequeInquiryService::create();
    command->setChequeNumber(cheque);
    command->setAccountPassword("7391");
    command->setAccountCode("j1");
    return command;
}

std::shared_ptr<BKChequeMaturitySetDateService> maturityOf(const std::string& cheque) {
    auto command = BKChequeMaturitySetDateService::create();
    command->setAccountCode("j1");
    command->setChequeNumber(cheque);
    command->setAmount(*BKAmount::fromDigits("1234567"));
    command->setDate("13960709");
    return command;
}

std::shared_ptr<BKChequeTranferDateService> transmissionOf(const std::string& account) {
    auto command = BKChequeTranferDateService::create();
    command->setAccountNumber(account);
    command->setAccountPassword("7391");
    return command;
}

// The request fields as the request line carries them, each after a blank.
std::string fieldsOf(BKService& command) {
    Fields fields;
    if (auto* c = dynamic_cast<BKChequeDeterminAmountService*>(&command))
        fields = c->requestFields();
    else if (auto* i = dynamic_cast<BKChequeInquiryService*>(&command))
        fields = i->requestFields();
    else if (auto* m = dynamic_cast<BKChequeMaturitySetDateService*>(&command))
        fields = m->requestFields();
    else if (auto* t = dynamic_cast<BKChequeTranferDateService*>(&command))
        fields = t->requestFields();
    std::string line;
    for (const auto& field : fields)
        line += " " + field;
    return line;
}

class ChequeCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(
            {{"chq.done", "Registered"}, {"acc.wrongpassword", "Wrong password"}, {"http.503", "Busy"}});
    }

    // Sends the command with a new screen as its delegate and lets the scripted server answer; everything
    // the screen heard after the start.
    std::vector<std::string> answer(BKService& command, ScriptedReply reply) {
        screen = std::make_shared<ChequeScreen>();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + command.commandName() + fieldsOf(command) + "|" + kVersion,
                        std::move(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto heard = screen->events;
        EXPECT_FALSE(heard.empty() || heard.front() != "start") << command.commandName();
        if (!heard.empty())
            heard.erase(heard.begin());
        return heard;
    }

    // The saved entries as "number type", with " named" for an entry that has a name.
    std::vector<std::string> savedEntries() {
        std::vector<std::string> entries;
        for (const auto& object :
             context().executeFetchRequest({NumberStorage::kEntityName, {}, {}, 0}, nullptr)) {
            const auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            entries.push_back(entry->number() + " " + std::to_string(entry->type()) +
                              (entry->hasName() ? " named" : ""));
        }
        return entries;
    }

    std::shared_ptr<ChequeScreen> screen;
};

// A cheque number shorter than ten characters gets zeros in front, a longer one goes as typed (the forms
// refuse it before sending); each command keeps its own order of fields.
TEST_F(ChequeCommandsTest, FieldsGoInEachCommandsOrderWithTheChequeNumberPadded) {
    struct Case {
        std::shared_ptr<BKService> command;
        std::function<Fields()> fields;
        std::string word;
        Fields sent;
    };
    const auto amount = amountOf("123");
    const auto fullAmount = amountOf("1234567890");
    const auto inquiry = inquiryOf("123");
    const auto maturity = maturityOf("123");
    const auto longMaturity = maturityOf("12345678901");
    const auto transmission = transmissionOf(kCurrentAccount);
    const std::vector<Case> cases = {
        {amount, [&] { return amount->requestFields(); }, "caa", {"0000000123", "7391", "j1", "1234567"}},
        {fullAmount,
         [&] { return fullAmount->requestFields(); },
         "caa",
         {"1234567890", "7391", "j1", "1234567"}},
        {inquiry, [&] { return inquiry->requestFields(); }, "chk", {"0000000123", "7391", "j1"}},
        {maturity,
         [&] { return maturity->requestFields(); },
         "chd",
         {"j1", "0000000123", "1234567", "13960709"}},
        {longMaturity,
         [&] { return longMaturity->requestFields(); },
         "chd",
         {"j1", "12345678901", "1234567", "13960709"}},
        {transmission, [&] { return transmission->requestFields(); }, "cht", {kCurrentAccount, "7391"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.command->commandName(), c.word);
        EXPECT_EQ(c.fields(), c.sent) << c.word;
    }
    EXPECT_EQ(amount->ChequeNumber(), "123") << "the command keeps the number as typed";
    EXPECT_EQ(answer(*amount, ScriptedReply::ok("caa0chq.done")),
              (std::vector<std::string>{"chequeDeterminAmountServiceSeccessWithString: Registered"}));
    EXPECT_EQ(network->requestBodies().back(),
              std::string(kPrefix) + "caa 0000000123 7391 j1 1234567|" + kVersion);
}

// Every reply that reaches a cheque command goes to its one message as the text shown: an acceptance, a
// refusal, an HTTP error's text, and nothing for a reply of bare data fields.
TEST_F(ChequeCommandsTest, EveryReplyReachesTheOneMessageAsText) {
    struct Command {
        std::function<std::shared_ptr<BKService>()> make;
        std::string message;
    };
    const std::vector<Command> commands = {
        {[] { return amountOf("123"); }, "chequeDeterminAmountServiceSeccessWithString"},
        {[] { return inquiryOf("123"); }, "chequeInquiryServiceSeccessWithString"},
        {[] { return maturityOf("123"); }, "chequeMaturitySetDateServiceSeccessWithString"},
        {[] { return transmissionOf(kCurrentAccount); }, "chequeTranferDateServiceSeccessWithString"},
    };
    for (const auto& c : commands) {
        const std::string word = c.make()->commandName();
        const std::vector<std::pair<std::function<ScriptedReply()>, std::string>> replies = {
            {[&] { return ScriptedReply::ok(word + "0chq.done"); }, "Registered"},
            {[&] { return ScriptedReply::ok(word + "1acc.wrongpassword"); }, "Wrong password"},
            {[] { return ScriptedReply::status(503, ""); }, "Busy"},
            {[&] { return ScriptedReply::ok(word + "0|1|2|"); }, ""},
        };
        for (const auto& [reply, text] : replies) {
            const auto command = c.make();
            EXPECT_EQ(answer(*command, reply()), (std::vector<std::string>{c.message + ": " + text})) << word;
            EXPECT_EQ(command->parsedMessage(), text) << word;
        }
    }
}

// The transmission keeps the account number it sent as one unnamed account entry after any reply, a
// refusal and an HTTP error text among them, and still one after sending it again; a time-out and an
// expired login bring no reply and keep nothing.
TEST_F(ChequeCommandsTest, ATransmissionKeepsItsAccountNumberAfterEveryReplyOnce) {
    answer(*transmissionOf(kCurrentAccount), ScriptedReply::ok("cht0chq.done"));
    EXPECT_EQ(savedEntries(), (std::vector<std::string>{kCurrentAccount + " 1"}));
    answer(*transmissionOf(kCurrentAccount), ScriptedReply::ok("cht1acc.wrongpassword"));
    EXPECT_EQ(savedEntries(), (std::vector<std::string>{kCurrentAccount + " 1"})) << "a resend adds no entry";
    answer(*transmissionOf("0100987654002"), ScriptedReply::status(503, ""));
    EXPECT_EQ(savedEntries(), (std::vector<std::string>{kCurrentAccount + " 1", "0100987654002 1"}));

    answer(*transmissionOf("0100123458012"), ScriptedReply::silence());
    env.runLoop().advance(platform::seconds(150));
    EXPECT_EQ(screen->events.back(), "timeout");
    EXPECT_EQ(answer(*transmissionOf("0100022346174"), ScriptedReply::ok("session.invalid")),
              (std::vector<std::string>{"expired"}));
    EXPECT_EQ(savedEntries().size(), 2u);
}

// Fresh replies are archived with no type; the inbox reads them again through the registry, by class
// name and by word, into the same text, archiving nothing and keeping no saved entry.
TEST_F(ChequeCommandsTest, StoredRepliesReadAgainIntoTheFreshTextAndKeepNothing) {
    const std::vector<std::shared_ptr<BKService>> fresh = {
        amountOf("123"), inquiryOf("123"), maturityOf("123"), transmissionOf(kCurrentAccount)};
    for (const auto& command : fresh)
        answer(*command, ScriptedReply::ok(command->commandName() + "1acc.wrongpassword"));
    const auto rows = messageRows();
    ASSERT_EQ(rows.size(), fresh.size());
    const auto keptByTheFreshReply = savedEntries();
    ASSERT_EQ(keptByTheFreshReply, (std::vector<std::string>{kCurrentAccount + " 1"}));

    const auto& registry = BKServiceRegistry::shared();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->classname());
        EXPECT_EQ(rows[i]->classname(), fresh[i]->className());
        EXPECT_EQ(rows[i]->type(), 0);
        const auto byName = registry.serviceForClassName(rows[i]->classname());
        const auto byWord = registry.serviceForCommandWord(fresh[i]->commandName());
        ASSERT_TRUE(byName && byWord);
        byName->replayStoredReply(rows[i]->message(), rows[i]->statuscode());
        byWord->replayStoredReply(rows[i]->message(), rows[i]->statuscode());
        EXPECT_EQ(byName->parsedMessage(), "Wrong password");
        EXPECT_EQ(byWord->parsedMessage(), "Wrong password");
    }
    // Even a command that holds an account number keeps none when it reads a stored reply.
    const auto filled = transmissionOf("0100987654002");
    filled->replayStoredReply(rows.back()->message(), rows.back()->statuscode());
    EXPECT_EQ(filled->parsedMessage(), "Wrong password");
    EXPECT_EQ(messageRows().size(), fresh.size()) << "a replay is never archived again";
    EXPECT_EQ(savedEntries(), keptByTheFreshReply) << "a replay keeps no account entry";
    EXPECT_FALSE(context().hasChanges());
}

} // namespace
} // namespace cheque_commands_test
