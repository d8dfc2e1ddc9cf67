/*
 * Tests the account-password change command in two layers and then the service registry. The first
 * layer decodes raw base replies straight into shown text. The second sends the command through a
 * scripted network and records what reaches a delegate. Both fixtures load the same three-entry
 * text table, so the decoder cases and the delegate cases expect the same wording. The last test
 * registers the onboarding, accounts and banking commands and makes each one by class name or by
 * command word.
 */
#include "accounts/BKAccountsServices.h"
#include "banking/BKBankingCommands.h"
#include "banking/BKChangeAccountPasswordService.h"
#include "core/BKServiceRegistry.h"
#include "onboarding/BKOnboardingServices.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace account_password_change_test {
namespace {

using testing_support::ScriptedReply;

using PasswordScreen = testing_support::RecordingDelegateOf<BKChangeAccountPasswordServiceDelegate>;

// Maps the keys that replies carry to the words shown. "pin.done" and "acc.wrongpassword" come in
// the reply body, and "http.408" is used for an HTTP 408 status with an empty body.
const std::map<std::string, std::string> kTexts = {
    {"pin.done", "Password changed"}, {"acc.wrongpassword", "Wrong password"}, {"http.408", "Slow"}};

class AccountPasswordDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // The same table is passed as both arguments, so every key the decoder looks up resolves
        // to the same text.
        writeTables(kTexts, kTexts);
    }
};

// The change shows what the base worded: an accepted change and a refusal alike; a data reply shows
// nothing.
TEST_F(AccountPasswordDecodingTest, EveryReplyIsTheWordedText) {
    // Replies beginning "pin0" and "pin1" both decode to a message carrying the looked-up text.
    // The accepted reply followed by "|1|" decodes to an empty string value instead of a message.
    // Status 408 with an empty body decodes to the "http.408" text.
    const std::vector<std::pair<BKReply, BKDecoded<std::string>>> cases = {
        {ok("pin0pin.done"), BKReplyError::message("Password changed")},
        {ok("pin1acc.wrongpassword"), BKReplyError::message("Wrong password")},
        {ok("pin0pin.done|1|"), std::string()},
        {reply(408, ""), BKReplyError::message("Slow")},
    };
    for (const auto& [reply, decoded] : cases) {
        // A fresh command decodes each case so no state carries over, and the reply text is
        // printed to name a failing case.
        EXPECT_EQ(BKChangeAccountPasswordService::create()->decode(reply), decoded) << *reply.text;
    }
}

class AccountPasswordChangeTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kTexts);
    }
    // Records each delegate call as a string in events. It is held by shared pointer so the
    // command can take it as its delegate.
    std::shared_ptr<PasswordScreen> screen = std::make_shared<PasswordScreen>();
};

// Every reply, a data reply and an HTTP failure included, reaches the one message with its text.
TEST_F(AccountPasswordChangeTest, SendsFourFieldsAndPassesEveryReplyOn) {
    // Each case pairs a scripted reply with the single event expected after "start". The data
    // reply yields the method with empty text, matching the empty decode above.
    const std::vector<std::pair<ScriptedReply, std::string>> cases = {
        {ScriptedReply::ok("pin0pin.done"),
         "changeAccountPasswordServiceSeccessWithString: Password changed"},
        {ScriptedReply::ok("pin1acc.wrongpassword"),
         "changeAccountPasswordServiceSeccessWithString: Wrong password"},
        {ScriptedReply::ok("pin0pin.done|1|"), "changeAccountPasswordServiceSeccessWithString: "},
        {ScriptedReply::status(408, ""), "changeAccountPasswordServiceSeccessWithString: Slow"},
    };
    for (const auto& [reply, event] : cases) {
        // Cleared per case so the comparison sees only this send's events.
        screen->events.clear();
        auto command = BKChangeAccountPasswordService::create();
        command->setOldPassword("7391");
        command->setNewPassword("1357");
        command->setConfirmPassword("1357");
        command->setAccountCode("j1");
        command->setDelegate(screen);
        // The request line must be kPrefix, the word "pin", then old, new and confirm password and
        // the account code separated by spaces, then "|" and kVersion. Any other order fails the
        // expectation.
        network->expect(std::string(kPrefix) + "pin 7391 1357 1357 j1|" + kVersion, reply);
        ASSERT_EQ(command->sendData(), BKSendResult::Sent);
        // The reply is delivered on the run loop, so events are compared only after it has run
        // until idle.
        env.runLoop().runUntilIdle();
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", event}));
    }
    // One message row is expected per case, so the refusal and the HTTP failure are recorded like
    // the accepted change.
    EXPECT_EQ(messageRows().size(), cases.size());
}

// Replays of stored replies find every command of registration, login and accounts by its class name,
// and the commands that are looked up by their word by that word.
TEST_F(AccountPasswordChangeTest, EveryCommandOfRegistrationLoginAndAccountsCanBeMadeByName) {
    // All three registrations run first, because the names below span onboarding, accounts and
    // banking.
    BKRegisterOnboardingServices();
    BKRegisterAccountsServices();
    BKRegisterBankingCommands();
    const auto& registry = BKServiceRegistry::shared();
    for (const char* name :
         {"BKRegisterService", "BKLoginService", "BKLogin4TouchIDService", "BKMobileChangeStepOneService",
          "BKMobileChangeStepTwoService", "BKResetPasswordService", "BKResetConfirmService",
          "BKChangePasscodeService", "BKLogin4SimCardService", "BKActivateLogin4SimCardService",
          "BKChangeAccountPasswordService"}) {
        const auto command = registry.serviceForClassName(name);
        ASSERT_NE(command, nullptr) << name;
        // The made command must report the name it was looked up by.
        EXPECT_EQ(command->className(), name);
    }
    // Only some commands are also found by command word. "pin" is the word that starts the request
    // line checked above.
    const std::pair<const char*, const char*> words[] = {
        {"lgn", "BKLoginService"},          {"cm1", "BKMobileChangeStepOneService"},
        {"cpw", "BKChangePasscodeService"}, {"pin", "BKChangeAccountPasswordService"},
        {"register", "BKRegisterService"},  {"rstfin", "BKResetConfirmService"},
    };
    for (const auto& [word, name] : words) {
        const auto command = registry.serviceForCommandWord(word);
        ASSERT_NE(command, nullptr) << word;
        EXPECT_EQ(command->className(), name);
    }
}

} // namespace
} // namespace account_password_change_test
