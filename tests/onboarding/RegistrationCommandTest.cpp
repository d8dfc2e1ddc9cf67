/*
 * Tests the registration reply decoder and the registration command built on it. The decoder tests
 * turn a step type, HTTP status and body into a response with the service's facts, decode it and
 * compare it with a reply built by the small helpers. The command tests fix the IMEI, user code
 * and device profile in SetUp so every request body can be predicted exactly. The network is
 * scripted with that body, the command sends, and the run loop is drained. The events recorded by
 * the delegate then show which outcome reached the screen and what was stored.
 */
#include "onboarding/BKRegisterService.h"
#include "platform/services/DeviceProfile.h"
#include "tests/core/ServiceTestSupport.h"
#include "tests/onboarding/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace registration_command_test {
namespace {

using testing_support::ScriptedReply;

// The mobile-number, verification and passcode screens as the registration command sees them.
using RegistrationScreen = testing_support::RecordingDelegateOf<BKRegisterServiceDelegate>;

// Written as resources in SetUp and given to the decoder fixture; the tests expect these texts,
// e.g. status 504 gives failedStatus("Gateway") and an unusable save body gives the "Register
// again" firewall text.
const std::map<std::string, std::string> kRegistrationStrings = {
    {"APPLICATION_UI_INVALIDUSER", "Register again"},
    {"http.503", "Away"},
    {"http.504", "Gateway"},
    {"password.wrong", "Wrong passcode"}};

// Sets only the outcome and text, so every other field keeps its default and a decoded reply
// matches only if the decoder set exactly what the helper below adds.
BKRegistrationReply outcome(BKRegistrationOutcome kind, std::string text = {}) {
    BKRegistrationReply reply;
    reply.outcome = kind;
    reply.text = std::move(text);
    return reply;
}
BKRegistrationReply registered() {
    return outcome(BKRegistrationOutcome::Registered);
}
BKRegistrationReply savedCode(std::string code) {
    auto reply = registered();
    reply.userCode = std::move(code);
    return reply;
}
// Only confirmation replies carry this flag: "OK3" expects true, "OK2" false.
BKRegistrationReply confirmed(bool atCentre) {
    auto reply = registered();
    reply.registeredAtCentre = atCentre;
    return reply;
}
BKRegistrationReply locked() {
    return outcome(BKRegistrationOutcome::Locked);
}
BKRegistrationReply notAccepted(std::string text) {
    return outcome(BKRegistrationOutcome::NotAccepted, std::move(text));
}
BKRegistrationReply failedStatus(std::string text) {
    return outcome(BKRegistrationOutcome::FailedStatus, std::move(text));
}
// goMobilePage is expected true only for a rejected save body; a firewall page found by its mark
// expects false.
BKRegistrationReply firewall(std::string text, bool goMobilePage) {
    auto reply = outcome(BKRegistrationOutcome::Firewall, std::move(text));
    reply.goMobilePage = goMobilePage;
    return reply;
}

class RegistrationDecoderTest : public DecoderTest {
protected:
    RegistrationDecoderTest() : DecoderTest(kRegistrationStrings) {}

    // read turns the status and body into a response using BKRegisterService::kFacts, which the
    // decoder then reads for the given step type.
    static BKDecoded<BKRegistrationReply> decode(std::int32_t type, int status, const std::string& body) {
        return BKDecodeRegistrationReply(type, read(BKRegisterService::kFacts, status, body));
    }
};

TEST_F(RegistrationDecoderTest, EachReplyGivesExactlyOneOutcome) {
    struct Case {
        std::int32_t type;
        int status;
        std::string body;
        BKRegistrationReply expected;
    };
    // Trailing line ends are dropped before matching ("OK3\r\n" still confirms), but a leading
    // space is not (" OK3" is not accepted). At status 200 the lock word locks only type 2, while
    // at 400 and 500 it locks every type. In "w.code01Blocked w.code01now" each mark is removed,
    // leaving "Blocked now".
    const std::vector<Case> cases = {
        {0, 200, "OK", registered()},
        {0, 200, "OK2", notAccepted("OK2")},
        {1, 200, "OK2", confirmed(false)},
        {1, 200, "OK3", confirmed(true)},
        {1, 200, "OK5", locked()},
        {1, 200, "OK", notAccepted("OK")},
        {1, 200, "OK3\r\n", confirmed(true)},
        {1, 200, " OK3", notAccepted(" OK3")},
        {2, 200, "password.locked\n", locked()},
        {1, 400, "password.locked\t", locked()},
        {1, 200, "password.locked", notAccepted("password.locked")},
        {2, 200, "password.locked", locked()},
        // A firewall page, whatever the status; only a page that begins with the mark.
        {0, 200, "w.code01Blocked w.code01now", firewall("Blocked now", false)},
        {2, 500, "w.code01page", firewall("page", false)},
        {0, 200, "see w.code01", notAccepted("see w.code01")},
        // Other statuses: the lock for every type, otherwise error 400 with the localised text.
        {0, 400, "password.locked", locked()},
        {1, 500, "password.locked", locked()},
        {1, 503, "password.locked", failedStatus("Away")},
        {2, 504, "anything", failedStatus("Gateway")},
        {2, 408, "password.wrong", failedStatus("Wrong passcode")},
        {0, 302, "no.key", failedStatus("no.key")},
    };
    // Streaming the case fields names the failing case, since one loop covers them all.
    for (const auto& c : cases) {
        EXPECT_EQ(decode(c.type, c.status, c.body), BKDecoded<BKRegistrationReply>(c.expected))
            << c.type << " " << c.status << " " << c.body;
    }
}

TEST_F(RegistrationDecoderTest, SaveTakesOnlyAUserCodeOfLettersMarksAndDigits) {
    struct Case {
        std::string body;
        std::optional<std::string> code;
    };
    // The code runs from the first "=" to the next "=" or "&", so "user=ab=cd&x=y" gives "ab",
    // "=Q1" gives "Q1" and "user=" gives an empty code. Multibyte UTF-8 text is taken. Spaces,
    // "-", "_", control bytes, invalid UTF-8, a body without "=" and "user&code=Q1" are refused.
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
        // Every refused body is expected as a firewall reply with the localised "Register again"
        // text and goMobilePage set.
        const auto expected = c.code ? savedCode(*c.code) : firewall("Register again", true);
        EXPECT_EQ(decode(2, 200, c.body), BKDecoded<BKRegistrationReply>(expected)) << c.body;
    }
}

// The user field is empty because SetUp clears the stored code.
constexpr const char* kFirstRun = "mobile=09121234567&user=&msg=";

class RegistrationCommandTest : public ServiceTest {
protected:
    // The register field is the IMEI, a "+", then the device text "17.2iOSiPhoneiPhone1Ali" built
    // from these profile values.
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kRegistrationStrings);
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

    // One expected body per step: 0 registers, 1 confirms with the code makeCommand sets, and any
    // other type saves the passcode.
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

    // Every command gets the same confirm code and passcode so its body matches requestOf, and the
    // recording screen receives its events.
    std::shared_ptr<BKRegisterService> makeCommand(std::int32_t type) {
        auto command = BKRegisterService::create(type);
        command->setConfirmCode("48213");
        command->setPasscode("Sara5820x");
        command->setDelegate(screen);
        return command;
    }

    // Sends one step and answers it; the events that followed the start.
    std::vector<std::string> answer(std::int32_t type, int status, const std::string& body) {
        // Cleared first so the result holds only this step's events.
        screen->events.clear();
        auto command = makeCommand(type);
        // The scripted reply is given only for this exact body.
        network->expect(requestOf(type), ScriptedReply::status(status, body));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        // The reply arrives on the run loop, so the delegate events exist only after it runs until
        // idle.
        env.runLoop().runUntilIdle();
        auto events = screen->events;
        // "start" is dropped so a step yields just its outcome event.
        if (!events.empty() && events.front() == "start") {
            events.erase(events.begin());
        }
        return events;
    }

    std::shared_ptr<RegistrationScreen> screen = std::make_shared<RegistrationScreen>();
};

TEST_F(RegistrationCommandTest, EachStepJoinsItsFieldWithPlusAndSendsNoVersion) {
    for (std::int32_t type : {0, 1, 2}) {
        // Type 2 gets "u=x", a usable save body, so each of the three steps ends in exactly one
        // event.
        EXPECT_EQ(answer(type, 200, type == 2 ? "u=x" : "OK3").size(), 1u) << type;
    }
    EXPECT_EQ(network->requestBodies(), (std::vector<std::string>{requestOf(0), requestOf(1), requestOf(2)}));

    // A "+" inside a passcode would split it on the server: the request is refused, nothing goes out.
    auto refused = makeCommand(2);
    refused->setPasscode("ab+c1234");
    EXPECT_EQ(refused->sendData(), BKSendResult::Refused);
    EXPECT_EQ(BKRegisterService::create(7)->sendData(), BKSendResult::Refused)
        << "an unknown type has no word";
    // Still three transfers: neither the "+" passcode nor the unknown type 7 put a request on the
    // network.
    EXPECT_EQ(network->transferCount(), 3u);
}

TEST_F(RegistrationCommandTest, DeviceTextReplacesSeparatorsAndIsCutTo49WithoutSplittingACharacter) {
    struct Case {
        std::string imei;
        std::string name;
        std::string field;
    };
    // "I+17.2iOSiPhoneiPhone1" is 22 units, so a 27-character name makes 49 and stays, while 28 is
    // cut back to 49. With "IMEI" the prefix is 25 units. Twenty-three letters reach 48, so a
    // two-unit emoji would need units 49 and 50 and is dropped. With twenty-two letters it takes
    // 48 and 49 and stays. Sixty "J"s cut to 49 leave no "+" and no device text.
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
        // requestMessage builds the body without sending, so requestBody can be checked with no
        // network reply.
        command->requestMessage();
        EXPECT_EQ(command->requestBody(), std::string(kFirstRun) + "register+" + c.field) << c.name;
    }
}

TEST_F(RegistrationCommandTest, EachOutcomeReachesItsMessage) {
    struct Case {
        std::int32_t type;
        int status;
        std::string body;
        std::string event;
    };
    // A not-accepted reply reports "failed 11" and an unlisted status "failed 400". In the second
    // firewall case the override is removed and the bell becomes a space, hence "Blocked " and two
    // spaces before "|".
    const std::vector<Case> cases = {
        {0, 200, "OK", "registerServiceRegisterMobile: 09121234567"},
        {1, 200, "OK5", "registerServiceFailedPermanent"},
        {0, 200, "w.code01Blocked", "serviceWafFailedAndGoMobilePage: Blocked | NO"},
        {0, 200, "w.code01\u202EBlocked\a", "serviceWafFailedAndGoMobilePage: Blocked  | NO"},
        {2, 200, "<html>proxy</html>", "serviceWafFailedAndGoMobilePage: Register again | YES"},
        {1, 200, "OK", "failed 11"},
        {2, 504, "anything", "failed 400"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.type, c.status, c.body), std::vector<std::string>{c.event})
            << c.type << " " << c.status << " " << c.body;
    }
    // lastError keeps the last failure: after the loop that is the 504 case with its localised
    // text.
    EXPECT_EQ(screen->lastError, (platform::Error{std::string(kBKServiceResponseErrorDomain),
                                                  kBKResponseFailedStatus, "Gateway"}));
    answer(0, 200, "OK2");
    EXPECT_EQ(screen->lastError,
              (platform::Error{std::string(kBKServiceResponseErrorDomain), kBKResponseNotAccepted, "OK2"}));
    // The server's own text, shown as it came but mended: bytes that are not UTF-8, an override, a bell.
    answer(0, 200, "\u202ENot\ayet \xff");
    EXPECT_EQ(screen->lastError, (platform::Error{std::string(kBKServiceResponseErrorDomain),
                                                  kBKResponseNotAccepted, "Not yet \uFFFD"}));
    EXPECT_TRUE(env.sounds().played().empty());
    EXPECT_TRUE(messageRows().empty()) << "registration replies are never archived";
}

// OK3 sets the flag, OK2 clears it, and OK5, a lock, leaves the true value from the OK3 before it.
TEST_F(RegistrationCommandTest, ConfirmationSetsTheRegisteredAtCentreFlag) {
    answer(1, 200, "OK3");
    EXPECT_TRUE(utility().isRegisteredAtMobilebankCenter());
    answer(1, 200, "OK2");
    EXPECT_FALSE(utility().isRegisteredAtMobilebankCenter());
    answer(1, 200, "OK3");
    answer(1, 200, "OK5");
    EXPECT_TRUE(utility().isRegisteredAtMobilebankCenter()) << "only OK2 and OK3 set it";
}

TEST_F(RegistrationCommandTest, SaveStoresOnlyAUsableUserCode) {
    EXPECT_EQ(answer(2, 200, "user=AbC123&mobile=09121234567"),
              std::vector<std::string>{"registerServiceRegisterMobile: 09121234567"});
    EXPECT_EQ(utility().Code(), "AbC123");

    utility().setCode("");
    answer(2, 200, "user=ab cd");
    EXPECT_EQ(utility().Code(), "");
}

TEST_F(RegistrationCommandTest, AReplayedReplyStoresNothing) {
    // Cleared first so the check below shows the replayed "OK3" did not set the flag.
    BKUtility::setRegisteredAtMobilebankCenter(false);
    // replayStoredReply decodes a reply outside a send; neither the "user=New1" code nor the
    // confirmation may be stored from it.
    BKRegisterService::create(2)->replayStoredReply(bytes("user=New1"), 200);
    BKRegisterService::create(1)->replayStoredReply(bytes("OK3"), 200);
    EXPECT_EQ(utility().Code(), "");
    EXPECT_FALSE(utility().isRegisteredAtMobilebankCenter());
}

} // namespace
} // namespace registration_command_test
