/*
 * Checks the login commands in two layers. The decoder tests build a reply from a status and a
 * body with `read` and the command's facts, then compare what each decoder makes of it. The
 * command tests script the network to answer one request, send the command, run the loop until
 * idle and compare what the recording screen heard. Both layers word the bank's keys through
 * kLoginStrings: the decoder fixture gets the table in its constructor and the command fixture
 * writes it as resources in SetUp, so texts such as "Wrong passcode" match in both.
 */
#include "onboarding/BKActivateLogin4SimCardService.h"
#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKLogin4TouchIDService.h"
#include "onboarding/BKLoginService.h"
#include "tests/core/ServiceTestSupport.h"
#include "tests/onboarding/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace login_command_test {
namespace {

using testing_support::ScriptedReply;

// A screen that logs in every way there is.
using LoginScreen =
    testing_support::RecordingDelegateOf<BKLoginServiceDelegate, BKLogin4TouchIDServiceDelegate,
                                         BKLogin4SimCardServiceDelegate,
                                         BKActivateLogin4SimCardServiceDelegate>;

// Each key a reply may carry, with the text the customer sees. The passcode decoder keeps the key
// itself (for example "password.wrong"), while the SIM-card and activation decoders return these
// texts (for example "Locked").
const std::map<std::string, std::string> kLoginStrings = {
    {"password.wrong", "Wrong passcode"},
    {"password.locked", "Locked"},
    {"sim.unknown", "Unknown SIM card"},
    {"http.503", "Away"},
    {"http.504", "Gateway"},
    {"WiFi", "Wi-Fi"},
    {"APPLICATION_UI_LOGINSERVERFAILED", "Server failed"},
    {"APPLICATION_UI_INVALIDUSER", "Register again"}};

class LoginDecoderTest : public DecoderTest {
protected:
    LoginDecoderTest() : DecoderTest(kLoginStrings) {}
};

// Both passcode logins read the bare reply with the same decoder.
TEST_F(LoginDecoderTest, PasscodeLoginReadsTheBareReply) {
    using Outcome = BKLoginOutcome;
    // The passcode decoder's answer to anything that is not one of the bank's words. It carries
    // the key of the server-failure text rather than the text, and the command later words it as
    // "Server failed".
    const BKLoginReply serverFailed{Outcome::ServerFailed, "APPLICATION_UI_LOGINSERVERFAILED"};
    // The status is weighed together with the body, not before it. With 503, "OK" is still
    // accepted, but "password.locked" becomes a server failure under "http.503". With 500,
    // "password.locked" is still locked, but "password.wrong" is told as the server failing. A 504
    // is "http.504" whatever the body.
    const std::vector<DecoderCase<BKLoginReply>> cases = {
        {200, "OK", BKLoginReply{Outcome::Accepted, ""}},
        {503, "OK", BKLoginReply{Outcome::Accepted, ""}},
        {200, "password.locked", BKLoginReply{Outcome::Locked, ""}},
        {500, "password.locked", BKLoginReply{Outcome::Locked, ""}},
        {503, "password.locked", BKLoginReply{Outcome::ServerFailed, "http.503"}},
        {504, "anything", BKLoginReply{Outcome::ServerFailed, "http.504"}},
        {200, "password.wrong", BKLoginReply{Outcome::Refused, "password.wrong"}},
        {400, "password.wrong", BKLoginReply{Outcome::Refused, "password.wrong"}},
        {400, "sim.unknown", BKLoginReply{Outcome::Refused, "sim.unknown"}},
        // No word of the bank's: a server or gateway failing, an empty reply, a page, the web firewall,
        // the client's own texts and any other text. The reply itself is never shown.
        {200, "ok", serverFailed},
        {200, "Wrong passcode.", serverFailed},
        {400, "WiFi", serverFailed},
        {200, "http.503", serverFailed},
        {200, "rcvmsgincorrect", serverFailed},
        {200, "<html><body>Sign in to the network</body></html>", serverFailed},
        {408, "password.wrong", serverFailed},
        {500, "password.wrong", serverFailed},
        {500, "<html>Internal error</html>", serverFailed},
        {502, "<html><body>502 Bad Gateway</body></html>", serverFailed},
        {502, "", serverFailed},
        {200, "", serverFailed},
        {200, "w.code01page", serverFailed},
    };
    for (const auto& c : cases) {
        // Each case is read once into a BKReply and handed to both passcode commands, so the two
        // must agree on every status and body.
        const BKReply reply = read(BKLoginService::kFacts, c.status, c.body);
        EXPECT_EQ(BKLoginService::create()->decode(reply), c.expected) << c.status << " " << c.body;
        EXPECT_EQ(BKLogin4TouchIDService::create()->decode(reply), c.expected) << c.status << " " << c.body;
    }
}

TEST_F(LoginDecoderTest, SimCardLoginTypesReadTheirReply) {
    using Outcome = BKSimCardLoginOutcome;
    // One SIM-card case. `type` is the login type given to the decoder; the command test below
    // sends type 1 as "mssplgn", type 2 as "mssplgna" and type 0 as "msspsave".
    struct Case {
        std::int32_t type;
        int status;
        std::string body;
        BKDecoded<BKSimCardLoginReply> expected;
    };
    // Type 1 drops a trailing line end, so "OK\n" is accepted. It turns an unknown body at 200
    // into a refusal worded "Server failed", but at 400 or 502 into an error. Type 2 accepts any
    // body at 200 and words a 400 by its key, even with a trailing tab. Type 0 takes the code
    // after "user=" up to "&", so "New9" is installed; a blank in the code, or no "user=", is
    // refused as "Register again". Type 3 is only ignored.
    const std::vector<Case> cases = {
        {1, 200, "OK", BKSimCardLoginReply{Outcome::Accepted, ""}},
        {1, 200, "NOTACTIVATED", BKSimCardLoginReply{Outcome::NeedsPasscode, ""}},
        {1, 200, "NOTACTIVATED\r\n", BKSimCardLoginReply{Outcome::NeedsPasscode, ""}},
        {1, 200, "OK\n", BKSimCardLoginReply{Outcome::Accepted, ""}},
        {1, 200, "password.locked", BKSimCardLoginReply{Outcome::Refused, "Locked"}},
        {1, 503, "OK", BKReplyError::message("Away")},
        {1, 500, "password.wrong", BKReplyError::message("Wrong passcode")},
        // The bank's own words are shown; anything else is told as the server failing, never as it came.
        {1, 200, "<html><body>Sign in</body></html>", BKSimCardLoginReply{Outcome::Refused, "Server failed"}},
        {1, 200, "", BKSimCardLoginReply{Outcome::Refused, "Server failed"}},
        {1, 400, "WiFi", BKReplyError::message("Server failed")},
        {1, 502, "<html>502 Bad Gateway</html>", BKReplyError::message("Server failed")},
        {2, 200, "anything at all", BKSimCardLoginReply{Outcome::Accepted, ""}},
        {2, 400, "password.wrong", BKReplyError::message("Wrong passcode")},
        {2, 400, "password.wrong\t", BKReplyError::message("Wrong passcode")},
        {2, 400, "password.locked", BKReplyError::message("Locked")},
        {2, 400, "", BKReplyError::message("Server failed")},
        {0, 400, "sim.unknown", BKReplyError::message("Unknown SIM card")},
        {0, 200, "user=New9&mobile=1", BKSimCardLoginReply{Outcome::Installed, "New9"}},
        {0, 200, "user=New 9", BKSimCardLoginReply{Outcome::Refused, "Register again"}},
        {0, 200, "New9", BKSimCardLoginReply{Outcome::Refused, "Register again"}},
        {0, 504, "user=New9", BKReplyError::message("Gateway")},
        {3, 200, "OK", BKSimCardLoginReply{Outcome::Ignored, ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKDecodeSimCardLoginReply(c.type, read(BKLogin4SimCardService::kFacts, c.status, c.body)),
                  c.expected)
            << c.type << " " << c.status << " " << c.body;
    }
}

TEST_F(LoginDecoderTest, SimCardActivationAcceptsOkWhateverTheStatus) {
    // Here "OK" is accepted at any status, with trailing blanks and line ends dropped. A leading
    // blank is not dropped, so " OK" is an error shown just as it came. A 503 is "Away" whatever
    // the body.
    const std::vector<DecoderCase<std::monostate>> cases = {
        {200, "OK", std::monostate{}},
        {500, "OK", std::monostate{}},
        {200, "OK \n", std::monostate{}},
        {200, " OK", BKReplyError::message(" OK")},
        {200, "password.locked", BKReplyError::message("Locked")},
        {400, "password.locked\r\n", BKReplyError::message("Locked")},
        {503, "x", BKReplyError::message("Away")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKActivateLogin4SimCardService::create()->decode(
                      read(BKActivateLogin4SimCardService::kFacts, c.status, c.body)),
                  c.expected)
            << c.status << " " << c.body;
    }
}

class LoginCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The same table as the decoder fixture, so the worded events match the decoders' texts.
        writeResources(kLoginStrings);
    }

    // Sends the command, expecting exactly `request` after the common prefix, answers it and returns
    // what the screen heard after the start.
    std::vector<std::string> answer(BKService& command, const std::string& request, int status,
                                    const std::string& body) {
        // Cleared on each call, because one fixture screen serves every case of a test and would
        // otherwise still hold the last case's events.
        screen->events.clear();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + request, ScriptedReply::status(status, body));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        // The reply arrives through the run loop, so the screen has heard nothing until the loop
        // runs idle.
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        // Only a leading "start" is dropped, so each case compares its outcome events alone.
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<LoginScreen> screen = std::make_shared<LoginScreen>();
};

// Both passcode logins send "lgn" and the passcode with no version; each outcome reaches its own message.
TEST_F(LoginCommandTest, PasscodeLoginsSendTheirPasscodeAndTellEachOutcome) {
    // The event BKLoginService should send (`login`), the one BKLogin4TouchIDService should send
    // (`enrolment`), and whether both should count the reply as the bank's refusal.
    struct Case {
        int status;
        std::string body;
        std::string login;
        std::string enrolment;
        bool refusedByTheBank;
    };
    // Only "password.wrong" counts as refused by the bank. A lock goes to the permanent-failure
    // message, and a 503, a gateway page or an empty body are worded failures with
    // refusedByTheBank false.
    const std::vector<Case> cases = {
        {200, "OK", "loginServiceSeccess", "loginPasscodeSuccess", false},
        {200, "password.locked", "loginServiceFailedPermanent", "login4TouchIDServiceFailedPermanent", false},
        {503, "password.locked", "loginServiceSeccessFailedWithString: Away",
         "loginPasscodeFailedFailedWithString: Away", false},
        {200, "password.wrong", "loginServiceSeccessFailedWithString: Wrong passcode",
         "loginPasscodeFailedFailedWithString: Wrong passcode", true},
        {502, "<html>Bad gateway</html>", "loginServiceSeccessFailedWithString: Server failed",
         "loginPasscodeFailedFailedWithString: Server failed", false},
        {200, "", "loginServiceSeccessFailedWithString: Server failed",
         "loginPasscodeFailedFailedWithString: Server failed", false},
    };
    for (const auto& c : cases) {
        auto login = BKLoginService::create();
        login->setPasscode("Sara5820x");
        login->setTouchId(true);
        EXPECT_EQ(answer(*login, "lgn Sara5820x", c.status, c.body), std::vector<std::string>{c.login})
            << c.body;
        // The Touch ID flag set before sending survives every outcome.
        EXPECT_TRUE(login->touchId());
        EXPECT_EQ(login->refusedByTheBank(), c.refusedByTheBank) << c.body;

        auto enrolment = BKLogin4TouchIDService::create();
        enrolment->setPasscode("Sara5820x");
        EXPECT_EQ(answer(*enrolment, "lgn Sara5820x", c.status, c.body),
                  std::vector<std::string>{c.enrolment})
            << c.body;
        EXPECT_EQ(enrolment->refusedByTheBank(), c.refusedByTheBank) << c.body;
    }
    // No login reply plays a sound or is archived as a message row.
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty());
}

// A delegate that does not answer the lock message hears it through the default body and nothing else.
TEST_F(LoginCommandTest, ALockToADelegateWithoutTheLockMessageReachesOnlyTheDefault) {
    auto quiet = std::make_shared<testing_support::RecordingDelegateOf<BKLoginServiceDelegate>>();
    auto login = BKLoginService::create();
    login->setPasscode("x");
    login->setDelegate(std::static_pointer_cast<BKLoginServiceDelegate>(quiet));
    network->expect(std::string(kPrefix) + "lgn x", ScriptedReply::ok("password.locked"));
    // Sent without the helper, so "start" stays in the list compared below.
    login->sendData();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(quiet->events, (std::vector<std::string>{"start", "loginServiceFailedPermanent"}));
}

TEST_F(LoginCommandTest, SimCardLoginTypesSendTheirWordAndTellEachOutcome) {
    struct Case {
        std::int32_t type;
        std::string request;
        int status;
        std::string body;
        std::string event;
    };
    // A 503 on type 1 and a 504 on type 0 reach the delegate's failure message instead of a worded
    // outcome. Only the accepted installation reports the stored number.
    const std::vector<Case> cases = {
        {1, "mssplgn", 200, "OK", "loginSimCardSuccess"},
        {1, "mssplgn", 200, "NOTACTIVATED", "loginSimCardNeedPasscode"},
        {1, "mssplgn", 200, "password.locked", "loginSimCardPasscodeFailedFailedWithString: Locked"},
        {1, "mssplgn", 503, "OK", "failed 400"},
        {2, "mssplgna Sara5820x", 200, "anything at all", "loginSimCardSuccess"},
        {0, "msspsave", 200, "user=New9&mobile=1",
         "loginSimCardAfterInstallationRegisterMobile: 09121234567"},
        {0, "msspsave", 200, "user=New 9", "loginSimCardPasscodeFailedFailedWithString: Register again"},
        {0, "msspsave", 504, "user=New9", "failed 400"},
    };
    for (const auto& c : cases) {
        // Reset before each case, so the check below sees only what this case stored: "New9" after
        // the installation event and "u42" after any other.
        utility().setCode("u42");
        auto login = BKLogin4SimCardService::create(c.type);
        login->setPasscode("Sara5820x");
        EXPECT_EQ(answer(*login, c.request, c.status, c.body), std::vector<std::string>{c.event}) << c.body;
        EXPECT_EQ(utility().Code(), c.event.starts_with("loginSimCardAfter") ? "New9" : "u42") << c.body;
    }
    // lastError keeps the last failure the screen heard. That is the final case's 504, worded
    // "Gateway".
    EXPECT_EQ(screen->lastError, (platform::Error{std::string(kBKServiceResponseErrorDomain),
                                                  kBKResponseFailedStatus, "Gateway"}));
    // Type 3 is refused before anything is sent.
    EXPECT_EQ(BKLogin4SimCardService::create(3)->sendData(), BKSendResult::Refused);

    // A replayed installation reply stores no user code, so the code set for the last case stays.
    BKLogin4SimCardService::create(0)->replayStoredReply(bytes("user=Replayed"), 200);
    EXPECT_EQ(utility().Code(), "u42");
}

// Activation appends "|" and the version to "mssplgns" and reports through the passcode login's
// message names. An unknown body such as "x" is shown as it came.
TEST_F(LoginCommandTest, SimCardActivationEndsWithTheVersionAndTellsEachOutcome) {
    const std::vector<std::pair<std::string, std::string>> replies = {
        {"OK", "loginServiceSeccess"}, {"x", "loginServiceSeccessFailedWithString: x"}};
    for (const auto& [body, event] : replies) {
        auto activation = BKActivateLogin4SimCardService::create();
        EXPECT_EQ(answer(*activation, std::string("mssplgns|") + kVersion, 200, body),
                  std::vector<std::string>{event});
    }
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty());
}

} // namespace
} // namespace login_command_test
