// The last-reply command: the server's last reply read again by the class that produced it, through the
// registry by class name, without archiving or storing anything.
#include "accounts/BKAccountBalanceService.h"
#include "core/BKServiceRegistry.h"
#include "settings_info/BKGetLastResponseService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace last_reply_test {
namespace {

using testing_support::ScriptedReply;

using LastReplyScreen =
    testing_support::RecordingDelegateOf<BKGetLastResponseServiceDelegate, BKAccountBalanceServiceDelegate>;

std::shared_ptr<BKGetLastResponseService> makeLastReply() {
    return BKGetLastResponseService::create();
}

class LastReplyTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"ERR_BAD_FORMAT", "Unreadable"},
                        {"auth.error", "Sign in again"},
                        {"cm2.wrongcode", "Wrong code"},
                        {"http.503", "Busy"}});
    }

    // What the screen heard for a "buz" answered with `reply`.
    std::vector<std::string> lastReplyHeard(const ScriptedReply& reply) {
        auto command = makeLastReply();
        command->setDelegate(screen);
        sendAndAnswer(*command, reply);
        return screen->events;
    }

    std::shared_ptr<LastReplyScreen> screen = std::make_shared<LastReplyScreen>();
};

// The table is the only map from word to class: 68 words, one class shared by "cm1" and "cm2"; the
// words of login, registration and logout are left out although the registry knows them.
TEST_F(LastReplyTest, TheCommandTableHoldsSixtyEightWordsAndSixtySevenClasses) {
    std::set<std::string_view> words;
    std::set<std::string_view> classes;
    for (const auto& [word, className] : BKGetLastResponseService::kCommandTable) {
        words.insert(word);
        classes.insert(className);
    }
    EXPECT_EQ(words.size(), 68u);
    EXPECT_EQ(classes.size(), 67u);
    EXPECT_EQ(BKGetLastResponseService::classNameForCommandWord("cm2"), "BKMobileChangeStepOneService");
    EXPECT_EQ(BKGetLastResponseService::classNameForCommandWord("cm1"), "BKMobileChangeStepOneService");
    for (const char* word : {"lgn", "lgt", "reg", "rst", "buz", "tq1", "ps1"}) {
        EXPECT_FALSE(BKGetLastResponseService::classNameForCommandWord(word)) << word;
    }
    EXPECT_TRUE(BKServiceRegistry::shared().serviceForCommandWord("lgn")) << "the registry knows more words";
}

// Every class the table names can be made, so no command's last reply is lost for want of its reader.
TEST_F(LastReplyTest, EveryClassOfTheTableIsMadeByTheRegistry) {
    for (const auto& [word, className] : BKGetLastResponseService::kCommandTable) {
        const auto made = BKServiceRegistry::shared().serviceForClassName(className);
        ASSERT_TRUE(made) << word << " " << className;
        EXPECT_EQ(made->facts().className, className);
    }
}

// A "cm2" reply is read by the first step's class, which decodes no fields: a refusal shows its text, an
// accepted reply no text, and the registered number and user code stay as they were (the second step
// would store the new user code).
TEST_F(LastReplyTest, ACm2ReplyIsReadByTheFirstStepAndChangesNoSetting) {
    EXPECT_EQ(lastReplyHeard(ScriptedReply::ok("cm21cm2.wrongcode")),
              (std::vector<std::string>{"start", "getLastResponseServiceSeccessWithString: Wrong code"}));
    screen->events.clear();
    EXPECT_EQ(lastReplyHeard(ScriptedReply::ok("cm20cm2.done|NewCode7|")),
              (std::vector<std::string>{"start", "getLastResponseServiceSeccessWithString: "}));
    EXPECT_EQ(utility().MobileNumber(), "09121234567");
    EXPECT_EQ(utility().Code(), "u42");
    EXPECT_TRUE(messageRows().empty()) << "neither the last reply nor its replay is archived";
}

// Texts that no command of the table can read are "ERR_BAD_FORMAT", told once; the two texts of an
// expired or refused sign-in are their own keys; a firewall page is told as every command tells it;
// another status goes to the replayed command.
TEST_F(LastReplyTest, UnreadableTextsAreBadFormatOnce) {
    const std::vector<std::pair<ScriptedReply, std::string>> cases = {
        {ScriptedReply::ok("lgn0lgn.ok|x|"), "Unreadable"},
        {ScriptedReply::ok("cm"), "Unreadable"},
        {ScriptedReply::ok(""), "Unreadable"},
        {ScriptedReply::ok("zzz0key"), "Unreadable"},
        {ScriptedReply::ok("buz0key"), "Unreadable"},
        {ScriptedReply::ok("cm2\xff"
                           "0cm2.done"),
         "Unreadable"},
        {ScriptedReply::ok("auth.error"), "Sign in again"},
        {ScriptedReply::ok("w.code01Blocked by the gateway"), "Blocked by the gateway"},
        {ScriptedReply::status(503, "cm10cm1.sent"), "Busy"},
    };
    for (const auto& [reply, text] : cases) {
        screen->events.clear();
        EXPECT_EQ(lastReplyHeard(reply),
                  (std::vector<std::string>{"start", "getLastResponseServiceSeccessWithString: " + text}));
    }
}

class LocalBankLastReplyTest : public LocalBankTest<LastReplyScreen> {};

// The bank sends the last reply again unchanged; read again it gives the text the live reply gave.
TEST_F(LocalBankLastReplyTest, ABalanceLastReplyGivesTheLiveText) {
    const auto [balance, live] = exchange([] {
        auto command = BKAccountBalanceService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        return command;
    });
    ASSERT_NE(live.find("accountBalanceServiceSeccessWithString: "), std::string::npos) << live;
    const auto rowsBefore = messageRows().size();
    const auto [last, heard] = exchange(makeLastReply);
    EXPECT_EQ(heard, "getLastResponseServiceSeccessWithString: " +
                         live.substr(std::string("accountBalanceServiceSeccessWithString: ").size()));
    EXPECT_EQ(messageRows().size(), rowsBefore);
}

} // namespace
} // namespace last_reply_test
