#include "onboarding/BKRegisterService.h"
#include "platform/services/DeviceProfile.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedReply;

// The mobile-number, verification and passcode screens as the registration command sees them.
class RegistrationScreen final : public RecordingServiceDelegate, public BKRegisterServiceDelegate {
public:
    void registerServiceRegisterMobile(BKRegisterService&, const std::string& mobile) override {
        events.push_back("registered " + mobile);
    }
    void registerServiceFailedPermanent(BKRegisterService&) override { events.push_back("locked"); }
    void serviceFailedWithError(BKService&, const platform::Error& error) override {
        events.push_back(error.domain + " " + std::to_string(error.code) + ": " + error.description);
    }
    void serviceWafFailedAndGoMobilePage(BKService&, const std::string& text, bool goMobilePage) override {
        events.push_back(std::string(goMobilePage ? "waf, to mobile page: " : "waf: ") + text);
    }
};

constexpr const char* kFirstRun = "mobile=09121234567&user=&msg=";
constexpr const char* kError = "BKServiceResponseErrorDomain ";

class RegistrationCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"APPLICATION_UI_INVALIDUSER", "Register again"},
                        {"http.503", "Away"},
                        {"http.504", "Gateway"},
                        {"password.wrong", "Wrong passcode"}});
        utility().setCode("");
        utility().setIMEI("IMEI1");
        platform::DeviceProfile device;
        device.systemVersion = "17.2";
        device.systemName = "iOS";
        device.model = "iPhone";
        device.localizedModel = "iPhone";
        device.orientation = platform::DeviceOrientation::Portrait;
        device.name = "Ali";
        platform::DeviceProfile::setCurrent(device);
    }

    static std::string requestOf(std::int32_t type) {
        switch (type) {
        case 0:
            return std::string(kFirstRun) + "register+IMEI1+17.2iOSiPhoneiPhone1Ali";
        case 1:
            return std::string(kFirstRun) + "confirm+48213";
        default:
            return std::string(kFirstRun) + "save+Sara5820x";
        }
    }

    std::shared_ptr<BKRegisterService> makeCommand(std::int32_t type) {
        auto command = BKRegisterService::create(type);
        command->setConfirmCode("48213");
        command->setPasscode("Sara5820x");
        command->setDelegate(screen);
        return command;
    }

    // Sends one step and answers it; the events that followed the start.
    std::vector<std::string> answer(std::int32_t type, int status, const std::string& body) {
        screen->events.clear();
        auto command = makeCommand(type);
        network->expect(requestOf(type), ScriptedReply::status(status, body));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<RegistrationScreen> screen = std::make_shared<RegistrationScreen>();
};

TEST_F(RegistrationCommandTest, EachStepJoinsItsFieldWithPlusAndSendsNoVersion) {
    for (std::int32_t type : {0, 1, 2}) {
        EXPECT_EQ(answer(type, 200, type == 2 ? "u=x" : "OK3").size(), 1u) << type;
    }
    EXPECT_EQ(network->requestBodies(), (std::vector<std::string>{requestOf(0), requestOf(1), requestOf(2)}));

    // A "+" inside a passcode would split it on the server: the request is refused, nothing goes out.
    auto refused = makeCommand(2);
    refused->setPasscode("ab+c1234");
    EXPECT_EQ(refused->sendData(), BKSendResult::Refused);
    EXPECT_EQ(BKRegisterService::create(7)->sendData(), BKSendResult::Refused)
        << "an unknown type has no word";
    EXPECT_EQ(network->transferCount(), 3u);
}

TEST_F(RegistrationCommandTest, DeviceTextReplacesSeparatorsAndIsCutTo49WithoutSplittingACharacter) {
    struct Case {
        std::string imei;
        std::string name;
        std::string field;
    };
    const std::vector<Case> cases = {
        // Everything that could end or split a field becomes "#"; the joining "+" stays.
        {"IMEI1", "A&B=C|D+E F\tG\x7fH", "IMEI1+17.2iOSiPhoneiPhone1A#B#C#D#E#F#G#H"},
        {"IMEI1", "\xd8\xb9\xd9\x84\xdb\x8c", "IMEI1+17.2iOSiPhoneiPhone1\xd8\xb9\xd9\x84\xdb\x8c"},
        // 49 characters stay whole, 50 are cut to 49.
        {"I", "123456789012345678901234567", "I+17.2iOSiPhoneiPhone1123456789012345678901234567"},
        {"I", "1234567890123456789012345678", "I+17.2iOSiPhoneiPhone1123456789012345678901234567"},
        // The 49th unit would be the first half of an emoji: the emoji goes whole; one unit earlier it fits.
        {"IMEI", "abcdefghijklmnopqrstuvw\xf0\x9f\x98\x80",
         "IMEI+17.2iOSiPhoneiPhone1abcdefghijklmnopqrstuvw"},
        {"IMEI", "abcdefghijklmnopqrstuv\xf0\x9f\x98\x80",
         "IMEI+17.2iOSiPhoneiPhone1abcdefghijklmnopqrstuv\xf0\x9f\x98\x80"},
        // A cut that leaves no "+" sends the identifier alone.
        {std::string(60, 'J'), "x", std::string(49, 'J')},
    };
    for (const auto& c : cases) {
        utility().setIMEI(c.imei);
        auto device = platform::DeviceProfile::current();
        device.name = c.name;
        platform::DeviceProfile::setCurrent(device);
        auto command = makeCommand(0);
        command->requestMessage();
        EXPECT_EQ(command->requestBody(), std::string(kFirstRun) + "register+" + c.field) << c.name;
    }
}

TEST_F(RegistrationCommandTest, EachReplyGivesExactlyOneOutcome) {
    struct Case {
        std::int32_t type;
        int status;
        std::string body;
        std::string event;
    };
    const std::string registered = "registered 09121234567";
    const std::vector<Case> cases = {
        {0, 200, "OK", registered},
        {0, 200, "OK2", kError + std::string("11: OK2")},
        {1, 200, "OK2", registered},
        {1, 200, "OK3", registered},
        {1, 200, "OK5", "locked"},
        {1, 200, "OK", kError + std::string("11: OK")},
        {1, 200, "OK3\n", kError + std::string("11: OK3\n")},
        {1, 200, "password.locked", kError + std::string("11: password.locked")},
        {2, 200, "password.locked", "locked"},
        // A firewall page, whatever the status; only a page that begins with the mark.
        {0, 200, "w.code01Blocked w.code01now", "waf: Blocked now"},
        {2, 500, "w.code01page", "waf: page"},
        {0, 200, "see w.code01", kError + std::string("11: see w.code01")},
        // Other statuses: the lock for every type, otherwise error 400 with the localised text.
        {0, 400, "password.locked", "locked"},
        {1, 500, "password.locked", "locked"},
        {1, 503, "password.locked", kError + std::string("400: Away")},
        {2, 504, "anything", kError + std::string("400: Gateway")},
        {2, 408, "password.wrong", kError + std::string("400: Wrong passcode")},
        {0, 302, "no.key", kError + std::string("400: no.key")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.type, c.status, c.body), std::vector<std::string>{c.event})
            << c.type << " " << c.status << " " << c.body;
    }
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty()) << "registration replies are never archived";
}

TEST_F(RegistrationCommandTest, ConfirmationSetsTheRegisteredAtCentreFlag) {
    answer(1, 200, "OK3");
    EXPECT_TRUE(utility().isRegisteredAtMobilebankCenter());
    answer(1, 200, "OK2");
    EXPECT_FALSE(utility().isRegisteredAtMobilebankCenter());
    answer(1, 200, "OK3");
    answer(1, 200, "OK5");
    EXPECT_TRUE(utility().isRegisteredAtMobilebankCenter()) << "only OK2 and OK3 set it";
}

TEST_F(RegistrationCommandTest, SaveStoresOnlyAUserCodeOfLettersMarksAndDigits) {
    struct Case {
        std::string body;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"user=AbC123&mobile=09121234567", "AbC123"},
        {"code=\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\xdb\xb1\xdb\xb2",
         "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85\xdb\xb1\xdb\xb2"},
        {"user=e\xcc\x81", "e\xcc\x81"},
        {"user=ab=cd&x=y", "ab"},
        {"user=", ""},
        {"=Q1", "Q1"},
        {"user=ab cd", std::nullopt},
        {"user=a-b", std::nullopt},
        {"user=a_b", std::nullopt},
        {"user=ab\x01", std::nullopt},
        {"user=\xff\xfe", std::nullopt},
        {"<html>proxy</html>", std::nullopt},
        {"user&code=Q1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        utility().setCode("");
        const auto events = answer(2, 200, c.body);
        if (c.stored) {
            EXPECT_EQ(events, std::vector<std::string>{"registered 09121234567"}) << c.body;
            EXPECT_EQ(utility().Code(), *c.stored) << c.body;
        } else {
            EXPECT_EQ(events, std::vector<std::string>{"waf, to mobile page: Register again"}) << c.body;
            EXPECT_EQ(utility().Code(), "") << c.body;
        }
    }
}

TEST_F(RegistrationCommandTest, AReplayedReplyStoresNothing) {
    BKUtility::setRegisteredAtMobilebankCenter(false);
    BKRegisterService::create(2)->replayStoredReply(bytes("user=New1"), 200);
    BKRegisterService::create(1)->replayStoredReply(bytes("OK3"), 200);
    EXPECT_EQ(utility().Code(), "");
    EXPECT_FALSE(utility().isRegisteredAtMobilebankCenter());
}

} // namespace
