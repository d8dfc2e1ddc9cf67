#include "core/BKServiceRegistry.h"
#include "onboarding/BKMobileChangeStepOneService.h"
#include "onboarding/BKMobileChangeStepTwoService.h"
#include "onboarding/BKOnboardingServices.h"
#include "platform/security/FakeBiometricPrompt.h"
#include "platform/security/InMemoryKeyProvider.h"
#include "platform/security/Keychain.h"
#include "testing/TouchIDItem.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedReply;

class NumberChangeScreen final : public RecordingServiceDelegate,
                                 public BKMobileChangeStepOneServiceDelegate,
                                 public BKMobileChangeStepTwoServiceDelegate {
public:
    void mobileChangeStepOneServiceSuccessWithString(BKMobileChangeStepOneService&,
                                                     const std::string& text) override {
        events.push_back("sent: " + text);
    }
    void mobileChangeStepOneServiceWithString(BKMobileChangeStepOneService&,
                                              const std::string& text) override {
        events.push_back("not sent: " + text);
    }
    void mobileChangeStepTwoServiceSuccessWithString(BKMobileChangeStepTwoService&,
                                                     const std::string& text) override {
        events.push_back("answered: " + text);
    }
};

const std::string kNewNumber = "989357770000";

class MobileChangeCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"cm1.sent", "Code sent"},
                        {"cm1.taken", "Number taken"},
                        {"cm2.done", "Number changed"},
                        {"cm2.wrongcode", "Wrong code"},
                        {"APPLICATION_UI_INVALIDUSER", "Register again"},
                        {"ERR_BAD_FORMAT", "Unreadable"},
                        {"http.504", "Gateway"}});
        platform::Keychain::setShared(platform::Keychain::create({{}, keys, prompt}));
    }

    std::vector<std::string> answer(BKService& command, const std::string& request, int status,
                                    const std::string& body) {
        screen->events.clear();
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + request + "|" + kVersion, ScriptedReply::status(status, body));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<BKMobileChangeStepTwoService> stepTwo() {
        auto command = BKMobileChangeStepTwoService::create();
        command->setMobileNumber(kNewNumber);
        command->setConfirmCode("55555");
        return command;
    }

    // Whether the Touch ID item of this number exists (the fingerprint is approved).
    bool hasTouchIdItem(const std::string& mobile) {
        return testing_support::storedTouchIdPasscode(env, *prompt, mobile).has_value();
    }

    std::shared_ptr<platform::InMemoryKeyProvider> keys = platform::InMemoryKeyProvider::withRandomKey();
    std::shared_ptr<platform::FakeBiometricPrompt> prompt = std::make_shared<platform::FakeBiometricPrompt>();
    std::shared_ptr<NumberChangeScreen> screen = std::make_shared<NumberChangeScreen>();
};

TEST_F(MobileChangeCommandTest, StepOneTellsSuccessByActionCodeZeroOnly) {
    struct Case {
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {200, "cm10cm1.sent", "sent: Code sent"},      {200, "cm11cm1.taken", "not sent: Number taken"},
        {200, "cm12cm1.sent", "not sent: "},           {504, "cm10cm1.sent", "not sent: Gateway"},
        {200, "w.code01blocked", "not sent: blocked"},
    };
    for (const auto& c : cases) {
        auto command = BKMobileChangeStepOneService::create();
        command->setMobileNumber(kNewNumber);
        EXPECT_EQ(answer(*command, "cm1 " + kNewNumber, c.status, c.body), std::vector<std::string>{c.event})
            << c.body;
    }
    EXPECT_EQ(utility().MobileNumber(), "09121234567");
    EXPECT_EQ(messageRows().size(), cases.size() - 1) << "step-one replies are archived, firewall pages not";
}

TEST_F(MobileChangeCommandTest, AnAcceptedStepTwoMovesToTheNewNumberAndForgetsTheOldTouchIdItem) {
    utility().addItemAsync("Sara5820x");
    env.runLoop().runUntilIdle();
    ASSERT_TRUE(hasTouchIdItem("09121234567"));

    auto command = stepTwo();
    EXPECT_EQ(answer(*command, "cm2 " + kNewNumber + " 55555", 200, "cm20cm2.done|NewCode7|"),
              std::vector<std::string>{"answered: Number changed"});
    EXPECT_EQ(utility().MobileNumber(), kNewNumber);
    EXPECT_EQ(utility().Code(), "NewCode7");
    EXPECT_FALSE(hasTouchIdItem("09121234567"));
    EXPECT_TRUE(messageRows().empty()) << "the reply holds the new user code";
}

TEST_F(MobileChangeCommandTest, AnyOtherStepTwoReplyChangesNothing) {
    struct Case {
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {200, "cm21cm2.wrongcode", "answered: Wrong code"},
        {504, "cm20cm2.done|NewCode7|", "answered: Gateway"},
        {200, "cm20cm2.done|New Code|", "answered: Register again"},
        {200, "cm20cm2.done|<b>|", "answered: Register again"},
        {200, "cm25cm2.done|NewCode7|", "answered: Unreadable"},
        {200, "w.code01page", "answered: page"},
    };
    utility().addItemAsync("Sara5820x");
    for (const auto& c : cases) {
        auto command = stepTwo();
        EXPECT_EQ(answer(*command, "cm2 " + kNewNumber + " 55555", c.status, c.body),
                  std::vector<std::string>{c.event})
            << c.body;
        EXPECT_EQ(utility().MobileNumber(), "09121234567") << c.body;
        EXPECT_EQ(utility().Code(), "u42") << c.body;
    }
    EXPECT_TRUE(hasTouchIdItem("09121234567"));
}

TEST_F(MobileChangeCommandTest, AReplayedStepTwoIsWordedButChangesNoSetting) {
    BKRegisterOnboardingServices();
    const auto replay = BKServiceRegistry::shared().serviceForCommandWord("cm2");
    ASSERT_NE(replay, nullptr);
    replay->replayStoredReply(bytes("cm20cm2.done|NewCode7|"), 200);
    EXPECT_EQ(replay->parsedMessage(), "Number changed");
    EXPECT_EQ(utility().MobileNumber(), "09121234567");
    EXPECT_EQ(utility().Code(), "u42");
}

} // namespace
