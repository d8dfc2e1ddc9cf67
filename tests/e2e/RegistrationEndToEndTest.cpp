// A first run's commands against the local HTTPS test bank: the device registers a new number, confirms
// the code the bank "sent by SMS", saves the passcode and receives its user code, then logs in with it.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "onboarding/BKLoginService.h"
#include "onboarding/BKRegisterService.h"
#include "testing/LocalBankSession.h"
#include "testing/RecordingDelegate.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace registration_end_to_end_test {
namespace {

using FirstRunReceiver =
    testing_support::RecordingDelegateOf<BKRegisterServiceDelegate, BKLoginServiceDelegate>;

// Unlike the logged-in fixture, this one starts with no customer. It has its own environment and
// bank, plus one recorder that serves as both the register and the login delegate.
class RegistrationEndToEndTest : public ::testing::Test {
protected:
    // Sends the command and waits, with a bounded deadline, for its outcome; real threads carry the
    // transfer.
    std::string sendAndWait(BKService& command) {
        // Returns the outcome as the recorder heard it, as text such as
        // "registerServiceRegisterMobile: " followed by the mobile number.
        return testing_support::sendAndAwaitOutcome(env, command, *receiver);
    }

    // Creates a first-run command of the given type (register, confirm or save), each reporting to
    // the shared recorder.
    std::shared_ptr<BKRegisterService> step(std::int32_t type) {
        auto command = BKRegisterService::create(type);
        command->setDelegate(receiver);
        return command;
    }

    testing_support::TestEnvironment env;
    test_bank::LocalBankSession bank;
    std::shared_ptr<FirstRunReceiver> receiver = std::make_shared<FirstRunReceiver>();
};

TEST_F(RegistrationEndToEndTest, ANewNumberRegistersConfirmsSavesItsPasscodeAndLogsIn) {
    ASSERT_TRUE(bank.isRunning()) << bank.failure();
    // The application must be assembled and launched before its shared utility is filled with the
    // device's details.
    BKAssembleApplication();
    auto delegate = BKAppDelegate::create();
    ASSERT_TRUE(delegate->applicationDidFinishLaunchingWithOptions());
    auto& utility = BKUtility::sharedUtility();
    utility.setLanguage(1);
    const std::string mobile = "989127770000";
    utility.setMobileNumber(mobile);
    const std::string identifier = "1F0E7D3C-5B4A-4938-8271-6A5B4C3D2E1F";
    utility.setIMEI(identifier);
    // The device starts without a user code.
    ASSERT_EQ(utility.Code(), "");

    EXPECT_EQ(sendAndWait(*step(BKRegisterService::kRegisterTypeRegister)),
              "registerServiceRegisterMobile: " + mobile);
    // This is the code the bank generated for the number. The confirm step must send it back.
    const auto code = bank.bank().lastVerificationCode(mobile);
    ASSERT_TRUE(code) << "the bank sent no verification code";

    auto confirm = step(BKRegisterService::kRegisterTypeConfirm);
    confirm->setConfirmCode(*code);
    EXPECT_EQ(sendAndWait(*confirm), "registerServiceRegisterMobile: " + mobile);
    // After confirmation, the number is still not marked as registered at the centre.
    EXPECT_FALSE(utility.isRegisteredAtMobilebankCenter()) << "a new number is not known at the centre";

    auto save = step(BKRegisterService::kRegisterTypeSave);
    save->setPasscode("Newpass12x");
    EXPECT_EQ(sendAndWait(*save), "registerServiceRegisterMobile: " + mobile);
    const auto data = bank.bank().data();
    ASSERT_NE(data.findCustomer(mobile), nullptr);
    EXPECT_FALSE(utility.Code().empty());
    // Saving the passcode stores the user code the bank gave this customer.
    EXPECT_EQ(utility.Code(), data.findCustomer(mobile)->userCode);

    auto login = BKLoginService::create();
    login->setPasscode("Newpass12x");
    login->setDelegate(receiver);
    EXPECT_EQ(sendAndWait(*login), "loginServiceSeccess");

    const auto requests = bank.bank().requests();
    // Exactly four requests are made. The three first-run steps carry an empty user field because
    // no code exists yet, and their words are joined by "+". Only the login carries the new user
    // code, with its words joined by a space.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], "mobile=" + mobile + "&user=&msg=register+" + identifier + "+10.0LinuxPho");
    EXPECT_EQ(requests[1], "mobile=" + mobile + "&user=&msg=confirm+" + *code);
    EXPECT_EQ(requests[2], "mobile=" + mobile + "&user=&msg=save+Newpass12x");
    EXPECT_EQ(requests[3], "mobile=" + mobile + "&user=" + utility.Code() + "&msg=lgn Newpass12x");
}

} // namespace
} // namespace registration_end_to_end_test
