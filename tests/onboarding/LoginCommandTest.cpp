#include "onboarding/BKActivateLogin4SimCardService.h"
#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKLogin4TouchIDService.h"
#include "onboarding/BKLoginService.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedReply;

// A screen that logs in every way there is and writes down what it is told.
class LoginScreen final : public RecordingServiceDelegate,
                          public BKLoginServiceDelegate,
                          public BKLogin4TouchIDServiceDelegate,
                          public BKLogin4SimCardServiceDelegate,
                          public BKActivateLogin4SimCardServiceDelegate {
public:
    void loginServiceSeccess(BKLoginService&) override { events.push_back("ok"); }
    void loginServiceSeccessFailedWithString(BKLoginService&, const std::string& text) override {
        events.push_back("refused: " + text);
    }
    void loginServiceFailedPermanent(BKLoginService&) override { events.push_back("locked"); }
    void loginPasscodeSuccess(BKLogin4TouchIDService&) override { events.push_back("ok"); }
    void loginPasscodeFailedFailedWithString(BKLogin4TouchIDService&, const std::string& text) override {
        events.push_back("refused: " + text);
    }
    void login4TouchIDServiceFailedPermanent(BKLogin4TouchIDService&) override { events.push_back("locked"); }
    void loginSimCardSuccess(BKLogin4SimCardService&) override { events.push_back("ok"); }
    void loginSimCardNeedPasscode(BKLogin4SimCardService&) override { events.push_back("need passcode"); }
    void loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService&,
                                                    const std::string& text) override {
        events.push_back("refused: " + text);
    }
    void loginSimCardAfterInstallationRegisterMobile(BKLogin4SimCardService&,
                                                     const std::string& mobile) override {
        events.push_back("installed " + mobile);
    }
    void loginServiceSeccess(BKActivateLogin4SimCardService&) override { events.push_back("ok"); }
    void loginServiceSeccessFailedWithString(BKActivateLogin4SimCardService&,
                                             const std::string& text) override {
        events.push_back("refused: " + text);
    }
    void serviceFailedWithError(BKService&, const platform::Error& error) override {
        events.push_back("error " + std::to_string(error.code) + ": " + error.description);
    }
};

class LoginCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"password.wrong", "Wrong passcode"},
                        {"password.locked", "Locked"},
                        {"http.503", "Away"},
                        {"http.504", "Gateway"},
                        {"APPLICATION_UI_INVALIDUSER", "Register again"}});
    }

    // Sends the command, expecting exactly `request` after the common prefix, answers it and returns
    // what the screen heard after the start.
    std::vector<std::string> answer(BKService& command, const std::string& request, int status,
                                    const std::string& body) {
        screen->events.clear();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + request, ScriptedReply::status(status, body));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<LoginScreen> screen = std::make_shared<LoginScreen>();
};

// Both passcode logins send "lgn" and the passcode with no version, and read the bare reply the same way.
TEST_F(LoginCommandTest, PasscodeLoginsReadTheBareReply) {
    struct Case {
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {200, "OK", "ok"},
        {503, "OK", "ok"},
        {200, "password.locked", "locked"},
        {500, "password.locked", "locked"},
        {503, "password.locked", "refused: Away"},
        {504, "anything", "refused: Gateway"},
        {200, "password.wrong", "refused: Wrong passcode"},
        {200, "ok", "refused: ok"},
        {200, "OK\n", "refused: OK\n"},
        {200, "w.code01page", "refused: w.code01page"},
    };
    for (const auto& c : cases) {
        auto login = BKLoginService::create();
        login->setPasscode("Sara5820x");
        login->setTouchId(true);
        EXPECT_EQ(answer(*login, "lgn Sara5820x", c.status, c.body), std::vector<std::string>{c.event})
            << c.body;
        EXPECT_TRUE(login->touchId());

        auto enrolment = BKLogin4TouchIDService::create();
        enrolment->setPasscode("Sara5820x");
        EXPECT_EQ(answer(*enrolment, "lgn Sara5820x", c.status, c.body), std::vector<std::string>{c.event})
            << c.body;
    }
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty());
}

// A delegate that does not answer the lock message hears it through the default body and nothing else.
TEST_F(LoginCommandTest, ALockToADelegateWithoutTheLockMessageReachesOnlyTheDefault) {
    class Quiet final : public RecordingServiceDelegate, public BKLoginServiceDelegate {};
    auto quiet = std::make_shared<Quiet>();
    auto login = BKLoginService::create();
    login->setPasscode("x");
    login->setDelegate(std::static_pointer_cast<BKLoginServiceDelegate>(quiet));
    network->expect(std::string(kPrefix) + "lgn x", ScriptedReply::ok("password.locked"));
    login->sendData();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(quiet->events, (std::vector<std::string>{"start", "loginServiceFailedPermanent"}));
}

TEST_F(LoginCommandTest, SimCardLoginTypesSendTheirWordAndReadTheirReply) {
    struct Case {
        std::int32_t type;
        std::string request;
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {1, "mssplgn", 200, "OK", "ok"},
        {1, "mssplgn", 200, "NOTACTIVATED", "need passcode"},
        {1, "mssplgn", 200, "password.locked", "refused: Locked"},
        {1, "mssplgn", 503, "OK", "error 400: Away"},
        {1, "mssplgn", 500, "password.wrong", "error 400: Wrong passcode"},
        {2, "mssplgna Sara5820x", 200, "anything at all", "ok"},
        {2, "mssplgna Sara5820x", 400, "password.wrong", "error 400: Wrong passcode"},
        {0, "msspsave", 200, "user=New9&mobile=1", "installed 09121234567"},
        {0, "msspsave", 200, "user=New 9", "refused: Register again"},
        {0, "msspsave", 200, "New9", "refused: Register again"},
        {0, "msspsave", 504, "user=New9", "error 400: Gateway"},
    };
    for (const auto& c : cases) {
        utility().setCode("u42");
        auto login = BKLogin4SimCardService::create(c.type);
        login->setPasscode("Sara5820x");
        EXPECT_EQ(answer(*login, c.request, c.status, c.body), std::vector<std::string>{c.event}) << c.body;
        EXPECT_EQ(utility().Code(), c.event.starts_with("installed") ? "New9" : "u42") << c.body;
    }
    EXPECT_EQ(BKLogin4SimCardService::create(3)->sendData(), BKSendResult::Refused);

    BKLogin4SimCardService::create(0)->replayStoredReply(bytes("user=Replayed"), 200);
    EXPECT_EQ(utility().Code(), "u42");
}

TEST_F(LoginCommandTest, SimCardActivationEndsWithTheVersionAndAcceptsOkWhateverTheStatus) {
    const std::vector<std::pair<int, std::string>> replies = {
        {200, "OK"}, {500, "OK"}, {200, "password.locked"}, {503, "x"}};
    const std::vector<std::string> events = {"ok", "ok", "refused: Locked", "refused: Away"};
    for (std::size_t i = 0; i < replies.size(); ++i) {
        auto activation = BKActivateLogin4SimCardService::create();
        EXPECT_EQ(
            answer(*activation, std::string("mssplgns|") + kVersion, replies[i].first, replies[i].second),
            std::vector<std::string>{events[i]});
    }
}

} // namespace
