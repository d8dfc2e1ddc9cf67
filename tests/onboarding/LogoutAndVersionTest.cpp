/*
 * Checks the logout and version commands: first through their decoders, then as commands answering
 * a scripted reply, and last through stored replies replayed without a delegate. Logout takes any
 * reply as success except an expired session. A version reply is worded from kVersionStrings and
 * is archived as a message row when it comes from the network, but not when it is replayed.
 */
#include "core/BKServiceRegistry.h"
#include "core/commands/BKCheckVersionService.h"
#include "core/commands/BKCoreCommands.h"
#include "core/commands/BKLogoutService.h"
#include "settings_info/BKUpdateServiceInfoService.h"
#include "tests/core/ServiceTestSupport.h"
#include "tests/onboarding/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace logout_and_version_test {
namespace {

using testing_support::ScriptedReply;

// A screen that logs out and checks the version.
using RecordingScreen =
    testing_support::RecordingDelegateOf<BKLogoutServiceDelegate, BKCheckVersionServiceDelegate>;

// "vrs.new" has two %@ slots. As the expected "Version 5.97 is out, see the bank's site." shows,
// the first takes the version from the reply and the second takes the text stored under the
// numeric key, not the link the reply carries.
const std::map<std::string, std::string> kVersionStrings = {{"vrs.new", "Version %@ is out, see %@."},
                                                            {"604555", "the bank's site"},
                                                            {"vrs.current", "You have the latest version."},
                                                            {"http.503", "Away"},
                                                            {"ERR_BAD_FORMAT", "Unreadable"},
                                                            {"sif.k", "Open on Fridays"}};

class LogoutAndVersionDecoderTest : public DecoderTest {
protected:
    LogoutAndVersionDecoderTest() : DecoderTest(kVersionStrings) {}
};

// Any status and any body, even a byte that is not valid text, decode to the empty success.
TEST_F(LogoutAndVersionDecoderTest, LogoutTakesAnyReplyForTheAnswer) {
    const std::vector<std::pair<int, std::string>> replies = {
        {200, "lgt0bye"}, {200, ""}, {500, "boom"}, {404, "\xff"}, {200, "w.code01page"}};
    for (const auto& [status, body] : replies) {
        EXPECT_EQ(BKLogoutService::create()->decode(read(BKLogoutService::kFacts, status, body)),
                  BKDecoded<std::monostate>(std::monostate{}))
            << status << " " << body;
    }
}

// The version sits between the first two "~" after the key, and the field after it is ignored.
// "vrs.current" is an error carrying its worded text. A "vrs.new" without the "~" fields is
// unreadable, and a 503 is "Away".
TEST_F(LogoutAndVersionDecoderTest, VersionReplyIsWordedOverItsVersion) {
    const std::vector<DecoderCase<std::string>> cases = {
        {200, "vrs0vrs.new~5.97~ignored~|https://x|",
         std::string("Version 5.97 is out, see the bank's site.")},
        {200, "vrs0vrs.current", BKReplyError::message("You have the latest version.")},
        {200, "vrs0vrs.new|https://x|", BKReplyError::badFormat()},
        {503, "", BKReplyError::message("Away")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKDecodeVersionReply(read(BKCheckVersionService::kFacts, c.status, c.body)), c.expected)
            << c.body;
    }
}

class LogoutAndVersionTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kVersionStrings);
    }

    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
};

TEST_F(LogoutAndVersionTest, LogoutReportsOnceOnAnyReplyAndReadsNothing) {
    const std::vector<std::pair<int, std::string>> replies = {
        {200, "lgt0bye"}, {200, ""}, {500, "boom"}, {404, "\xff"}, {200, "w.code01page"}};
    for (const auto& [status, body] : replies) {
        screen->events.clear();
        const auto logout = BKLogoutService::create();
        logout->setDelegate(screen);
        // plainRequest shows the request without sending it: "lgt|" and the version, with no other
        // field.
        EXPECT_EQ(plainRequest(*logout), std::string(kPrefix) + "lgt|" + kVersion);
        sendAndAnswer(*logout, ScriptedReply::status(status, body));
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", "logoutServiceSeccess"}))
            << status << " " << body;
        // Logout reads no message from any reply, so parsedMessage stays empty.
        EXPECT_EQ(logout->parsedMessage(), "");
    }
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty());
}

TEST_F(LogoutAndVersionTest, AnExpiredSessionIsNotALogoutSuccess) {
    const auto logout = BKLogoutService::create();
    logout->setDelegate(screen);
    sendAndAnswer(*logout, ScriptedReply::ok("session.invalid"));
    // "session.invalid" is the one reply here that logout does not count as success; the screen
    // hears "expired" instead.
    EXPECT_EQ(screen->events, (std::vector<std::string>{"start", "expired"}));
}

TEST_F(LogoutAndVersionTest, VersionCheckSendsItsVersionAndTellsTheText) {
    const std::vector<std::pair<int, std::string>> replies = {
        {200, "vrs0vrs.new~5.97~ignored~|https://x|"}, {200, "vrs0vrs.new|https://x|"}, {503, ""}};
    const std::vector<std::string> texts = {"Version 5.97 is out, see the bank's site.", "Unreadable",
                                            "Away"};
    // replies and texts are paired by index.
    for (std::size_t i = 0; i < replies.size(); ++i) {
        screen->events.clear();
        const auto check = BKCheckVersionService::create();
        check->setCurrentVersion("5.96");
        check->setDelegate(screen);
        network->expect(std::string(kPrefix) + "vrs 5.96|" + kVersion,
                        ScriptedReply::status(replies[i].first, replies[i].second));
        ASSERT_EQ(check->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        EXPECT_EQ(screen->events,
                  (std::vector<std::string>{"start", "checkVersionServiceSeccessWithString: " + texts[i]}))
            << replies[i].second;
        EXPECT_EQ(check->parsedMessage(), texts[i]);
        // All three cases reach the same success message. Only replyDecodedToError shows that the
        // last two are errors.
        EXPECT_EQ(check->replyDecodedToError(), i != 0) << replies[i].second;
    }
    // Each of the three replies adds a message row, the empty 503 included.
    EXPECT_EQ(messageRows().size(), replies.size()) << "version replies are archived";
}

TEST_F(LogoutAndVersionTest, StoredRepliesReplayThroughTheRegistryWithoutADelegate) {
    // Registers the core commands so that the registry can find the version check by its class
    // name.
    BKRegisterCoreCommands();
    const auto check = BKServiceRegistry::shared().serviceForClassName("BKCheckVersionService");
    ASSERT_NE(check, nullptr);
    // An empty field after "~6.0~" still yields version 6.0.
    check->replayStoredReply(bytes("vrs0vrs.new~6.0~|u|"), 200);
    EXPECT_EQ(check->parsedMessage(), "Version 6.0 is out, see the bank's site.");

    const auto info = BKUpdateServiceInfoService::create();
    info->replayStoredReply(bytes("sif0sif.k|a|"), 200);
    EXPECT_EQ(info->parsedMessage(), "Open on Fridays");
    // Replayed replies are worded into parsedMessage but add no message rows.
    EXPECT_TRUE(messageRows().empty());
    EXPECT_EQ(BKServiceRegistry::shared().serviceForCommandWord("lgt")->className(), "BKLogoutService");
}

} // namespace
} // namespace logout_and_version_test
