/*
 * Tests the reset request, reset confirmation and passcode change services, first at their
 * decoders and then sent over the scripted network to a delegate that records events.
 * PasscodeDecoderTest feeds a status and body to each decoder, with kPasscodeStrings as localized
 * text; PasscodeResetAndChangeTest writes the same strings as resources and uses answer to send
 * one request and collect the delegate's events. The cases cover the device description fixed into
 * the reset request when it is created, the user code stored only for a usable reply that has a
 * delegate, and the lock told apart from other refusals by its message key.
 */
#include "onboarding/BKChangePasscodeService.h"
#include "onboarding/BKResetConfirmService.h"
#include "onboarding/BKResetPasswordService.h"
#include "platform/services/DeviceProfile.h"
#include "tests/core/ServiceTestSupport.h"
#include "tests/onboarding/DecoderTestSupport.h"

#include <gtest/gtest.h>

namespace passcode_reset_and_change_test {
namespace {

using testing_support::ScriptedReply;

using PasscodeScreen =
    testing_support::RecordingDelegateOf<BKResetPasswordServiceDelegate, BKResetConfirmServiceDelegate,
                                         BKChangePasscodeServiceDelegate>;

// Decoded messages come out as these texts, e.g. status 503 gives "Away" through http.503.
const std::map<std::string, std::string> kPasscodeStrings = {{"reset.wrongcode", "Wrong code"},
                                                             {"APPLICATION_UI_INVALIDUSER", "Register again"},
                                                             {"ERR_BAD_FORMAT", "Unreadable"},
                                                             {"cpw.done", "Passcode changed"},
                                                             {"password.wrong", "Wrong passcode"},
                                                             {"http.408", "Slow"},
                                                             {"http.503", "Away"}};

class PasscodeDecoderTest : public DecoderTest {
protected:
    PasscodeDecoderTest() : DecoderTest(kPasscodeStrings) {}
};

// A 200 body is passed on whole, its invalid byte turned into the replacement character; a non-200
// status or message key gives the localized error.
TEST_F(PasscodeDecoderTest, ResetRequestPassesAnAcceptedBodyOnWhole) {
    const std::vector<DecoderCase<std::string>> cases = {
        {200, "code sent", std::string("code sent")},
        {200, "rst0\xff", std::string("rst0\xef\xbf\xbd")},
        {503, "", BKReplyError::message("Away")},
        {400, "reset.wrongcode", BKReplyError::message("Wrong code")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            BKResetPasswordService::create()->decode(read(BKResetPasswordService::kFacts, c.status, c.body)),
            c.expected)
            << c.body;
    }
}

// A 200 body with a blank or HTML is refused as "Register again"; "rcvmsgincorrect", with or
// without CRLF, is badFormat; an empty 200 body is accepted as an empty code; a 503 is refused
// whatever its body.
TEST_F(PasscodeDecoderTest, ResetConfirmationAcceptsOnlyAUsableUserCode) {
    const std::vector<DecoderCase<std::string>> cases = {
        {200, "Fresh123", std::string("Fresh123")},
        {200, "", std::string("")},
        {200, "<html><body>Proxy login</body></html>", BKReplyError::message("Register again")},
        {200, "Fresh 123", BKReplyError::message("Register again")},
        {200, "rcvmsgincorrect", BKReplyError::badFormat()},
        {200, "rcvmsgincorrect\r\n", BKReplyError::badFormat()},
        {400, "reset.wrongcode", BKReplyError::message("Wrong code")},
        {400, "reset.wrongcode\n", BKReplyError::message("Wrong code")},
        {503, "Fresh123", BKReplyError::message("Away")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKDecodeResetConfirmReply(read(BKResetConfirmService::kFacts, c.status, c.body)),
                  c.expected)
            << c.body;
    }
}

// Only a 200 whose message key is password.locked is the lock, with trailing "~x~|" ignored; a 500
// with the same text is not, and its raw text is kept.
TEST_F(PasscodeDecoderTest, PasscodeChangeIsTheLockByItsMessageKeyOnly) {
    const std::vector<DecoderCase<BKChangePasscodeReply>> cases = {
        {200, "cpw0cpw.done", BKChangePasscodeReply{false, "Passcode changed"}},
        {200, "cpw1password.wrong", BKChangePasscodeReply{false, "Wrong passcode"}},
        {200, "cpw1password.locked", BKChangePasscodeReply{true, "password.locked"}},
        {200, "cpw1password.locked~x~|", BKChangePasscodeReply{true, "password.locked"}},
        {500, "password.locked", BKChangePasscodeReply{false, "password.locked"}},
        {408, "", BKChangePasscodeReply{false, "Slow"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKChangePasscodeService::create()->decode(
                      read(BKChangePasscodeService::kFacts, c.status, c.body)),
                  c.expected)
            << c.body;
    }
}

class PasscodeResetAndChangeTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kPasscodeStrings);
    }

    // Clears earlier events, sets the delegate, expects exactly kPrefix + request + "|" +
    // kVersion, requires Sent, runs the loop, and drops a leading "start" so cases compare only
    // the outcome.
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

    // Set in the order the request lists them, matching kResetConfirmRequest.
    std::shared_ptr<BKResetConfirmService> resetConfirm() {
        auto command = BKResetConfirmService::create();
        command->setConfirmCode("48213");
        command->setAccNo("0100123456000");
        command->setCard4last("6045551012345670");
        command->setCard2pin("84625");
        command->setPasscode("Sara5820x");
        return command;
    }

    static constexpr const char* kResetConfirmRequest =
        "rstfin+48213+0100123456000+6045551012345670+84625+Sara5820x";

    std::shared_ptr<PasscodeScreen> screen = std::make_shared<PasscodeScreen>();
};

// In the device name, '+' becomes a blank and '&', '=', '|' and the newline become '#', giving
// "... phone 1 # co##x#"; LandscapeLeft is sent as 3, and the fields are joined with '/'.
TEST_F(PasscodeResetAndChangeTest, ResetRequestDescribesTheDeviceWithSeparatorsReplaced) {
    platform::DeviceProfile device;
    device.systemVersion = "17.2";
    device.systemName = "iOS";
    device.model = "iPhone";
    device.localizedModel = "iPhone";
    device.orientation = platform::DeviceOrientation::LandscapeLeft;
    device.name = "Ali's phone+1 & co=|x\n";
    platform::DeviceProfile::setCurrent(device);

    auto reset = BKResetPasswordService::create();
    EXPECT_EQ(answer(*reset, "reset+17.2/iOS/iPhone/iPhone/3/Ali's phone 1 # co##x#", 200, "code sent"),
              std::vector<std::string>{"resetPasswordServiceWithString: code sent"});

    // The description was made when the command was: a later change of the device does not reach it.
    auto second = BKResetPasswordService::create();
    device.name = "Other";
    platform::DeviceProfile::setCurrent(device);
    EXPECT_EQ(answer(*second, "reset+17.2/iOS/iPhone/iPhone/3/Ali's phone 1 # co##x#", 503, ""),
              std::vector<std::string>{"resetPasswordServiceFailedWithError: Away"});
    // Only the 503 produced a message row.
    EXPECT_EQ(messageRows().size(), 1u) << "only the refusal went through the base's parsing";
}

// The code is set to "u42" before each case; only a 200 with a usable body replaces it, an empty
// body included.
TEST_F(PasscodeResetAndChangeTest, ResetConfirmationStoresOnlyAUsableUserCode) {
    struct Case {
        int status;
        std::string body;
        std::string event;
        std::string code;
    };
    const std::vector<Case> cases = {
        {200, "Fresh123", "resetConfirmServiceWithPassCode: Sara5820x", "Fresh123"},
        {200, "", "resetConfirmServiceWithPassCode: Sara5820x", ""},
        {200, "Fresh 123", "resetConfirmServiceFailedWithError: Register again", "u42"},
        {200, "rcvmsgincorrect", "resetConfirmServiceFailedWithError: Unreadable", "u42"},
        {400, "reset.wrongcode", "resetConfirmServiceFailedWithError: Wrong code", "u42"},
        {503, "Fresh123", "resetConfirmServiceFailedWithError: Away", "u42"},
    };
    for (const auto& c : cases) {
        utility().setCode("u42");
        auto command = resetConfirm();
        EXPECT_EQ(answer(*command, kResetConfirmRequest, c.status, c.body), std::vector<std::string>{c.event})
            << c.body;
        EXPECT_EQ(utility().Code(), c.code) << c.body;
    }
    // Only the 400 and the 503 played a sound.
    EXPECT_EQ(env.sounds().played().size(), 2u) << "only the two refusals by status were parsed by the base";
}

// A reply with no delegate, and a stored reply replayed with one, both leave the code at "u42".
TEST_F(PasscodeResetAndChangeTest, ResetConfirmationWithoutADelegateOrByReplayStoresNothing) {
    auto orphan = resetConfirm();
    network->expect(std::string(kPrefix) + kResetConfirmRequest + "|" + kVersion,
                    ScriptedReply::ok("Fresh123"));
    orphan->sendData();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(utility().Code(), "u42");

    auto replayed = resetConfirm();
    replayed->setDelegate(std::static_pointer_cast<BKResetConfirmServiceDelegate>(screen));
    replayed->replayStoredReply(bytes("Fresh123"), 200);
    EXPECT_EQ(utility().Code(), "u42");
}

// A 200 done and a 500 both reach the success event, the 500 with its raw text; a 200 lock reaches
// the permanent-failure event instead.
TEST_F(PasscodeResetAndChangeTest, PasscodeChangeSendsBothPasscodesAndTellsTheLockApart) {
    struct Case {
        int status;
        std::string body;
        std::string event;
    };
    const std::vector<Case> cases = {
        {200, "cpw0cpw.done", "changePasscodeServiceSeccessWithString: Passcode changed"},
        {200, "cpw1password.locked", "changePasscodeServiceFailedPermanent"},
        {500, "password.locked", "changePasscodeServiceSeccessWithString: password.locked"},
    };
    for (const auto& c : cases) {
        auto command = BKChangePasscodeService::create();
        command->setCurrentPasscode("Sara5820x");
        command->setNewPasscode("Sara9999y");
        EXPECT_EQ(answer(*command, "cpw Sara5820x Sara9999y", c.status, c.body),
                  std::vector<std::string>{c.event})
            << c.body;
    }
    // Each case added one message row.
    EXPECT_EQ(messageRows().size(), cases.size());
}

} // namespace
} // namespace passcode_reset_and_change_test
