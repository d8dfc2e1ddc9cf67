/*
 * Drives answerRequest directly with the standard command table and a copy of the default data
 * file, sending "mobile=...&user=...&msg=..." bodies and comparing status and reply text together.
 * Steps name the last code sent to a number, or a customer's user code, through placeholders
 * filled from the live data just before a request is sent and just after it is answered, so a
 * reply can carry a code that the same request created. Each test walks one flow in order,
 * registration, lockout and reset, a number change, or account passwords and the SIM login, and
 * later steps rely on the state earlier ones left.
 */
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/TestBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace onboarding_commands_test {
namespace {

using namespace test_bank;

// Sara and Reza are customers in the default data, while kNewMobile becomes one only once the
// first test saves it.
const std::string kSaraMobile = "989121110001";
const std::string kRezaMobile = "989351110002";
const std::string kNewMobile = "989127770000";

// One request and the reply it must get. In both texts "{code:M}" stands for the last verification code
// the bank sent to M and "{user:M}" for the user code of the customer at M, each read when the text is
// used: the request's before it is answered, the reply's after.
struct Step {
    std::string body;
    // The status the reply must carry; the steps use 200 and 400, and some refusals still come
    // back under 200 with an error text.
    int status;
    std::string reply;
};

class OnboardingCommandsTest : public ::testing::Test {
protected:
    // Replaces every "{code:M}" first, then every "{user:M}", searching from the start again after
    // each replacement until none is left. A number with no code sent yields "none", and a number
    // with no customer yields an empty text, so "{user:989127770000}" reads as "" until that
    // customer is saved.
    std::string filled(std::string text) const {
        for (const std::string kind : {"{code:", "{user:"}) {
            std::size_t at;
            while ((at = text.find(kind)) != std::string::npos) {
                const auto end = text.find('}', at);
                const std::string mobile = text.substr(at + kind.size(), end - at - kind.size());
                std::string value;
                if (kind == "{code:") {
                    value = data.lastCodeSentTo(mobile).value_or("none");
                } else if (const Customer* customer = data.findCustomer(mobile)) {
                    value = customer->userCode;
                }
                // Replaces from the opening brace through the closing one, end - at + 1
                // characters.
                text.replace(at, end - at + 1, value);
            }
        }
        return text;
    }

    // The reply is filled only after answerRequest, so a "save" step can expect the user code that
    // the save itself assigned; filling it earlier would find no customer or an older code.
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            const std::string body = filled(step.body);
            const BankReply reply = answerRequest(commands, data, body);
            EXPECT_EQ(reply, (BankReply{step.status, filled(step.reply)})) << body;
        }
    }

    // The command text goes after "msg="; an empty user stands for a request made before sign-in.
    static std::string from(const std::string& mobile, const std::string& user) {
        return "mobile=" + mobile + "&user=" + user + "&msg=";
    }

    const CommandTable commands = standardCommands();
    // Google Test builds a fresh fixture for each test, so this copy resets and lockouts or moved
    // accounts never reach the next test.
    BankData data = loadBankDataFile(TestBank::defaultDataFile()).data;
};

// "save" before confirmation and "confirm" before "register" are refused, a "|4.0" suffix on
// register is malformed, a five-digit number is invalid, and only the sent code confirms with OK2.
// The saved passcode then signs in and the account list is empty.
TEST_F(OnboardingCommandsTest, ANewNumberRegistersAsANewCustomerWithoutAccounts) {
    const std::string anyone = from(kNewMobile, "");
    const std::string signedIn = from(kNewMobile, "{user:" + kNewMobile + "}");
    run({
        {anyone + "save+Newpass12x", 400, "register.notconfirmed"},
        {anyone + "confirm+12345", 200, "No registration is waiting for this number."},
        {anyone + "register+IMEI-1+17.2iOSiPhone", 200, "OK"},
        {anyone + "register+IMEI-1+17.2iOSiPhone|4.0", 200, "rcvmsgincorrect"},
        {from("98912", "") + "register+IMEI-1+17.2iOSiPhone", 200, "The mobile number is not valid."},
        {anyone + "confirm+x", 200, "The verification code is wrong."},
        {anyone + "confirm+{code:" + kNewMobile + "}", 200, "OK2"},
        {anyone + "save+Newpass12x", 200, "user={user:" + kNewMobile + "}&mobile=" + kNewMobile},
        {signedIn + "lgn Newpass12x", 200, "OK"},
        {signedIn + "lif|4.0", 200, "lif0acc.lif||0|"},
        {signedIn + "sif|4.0", 200, "sif0sif.info"},
    });
    EXPECT_EQ(data.findCustomer(kNewMobile)->passcode, "Newpass12x");
    EXPECT_TRUE(data.registrations.empty());
}

// A known number confirms with OK3 instead of OK2 and must save its existing passcode. After the
// save the old user code Q7m2Kd83 opens no session, while the code from the save reply does.
TEST_F(OnboardingCommandsTest, AKnownNumberRegistersWithItsPasscodeAndKeepsItsAccounts) {
    const std::string anyone = from(kSaraMobile, "");
    run({
        {anyone + "register+IMEI-2+device", 200, "OK"},
        {anyone + "confirm+{code:" + kSaraMobile + "}", 200, "OK3"},
        {anyone + "save+Wrong1234x", 400, "password.wrong"},
        {anyone + "save+Sara5820x", 200, "user={user:" + kSaraMobile + "}&mobile=" + kSaraMobile},
        {from(kSaraMobile, "Q7m2Kd83") + "lgt|4.0", 200, "session.invalid"},
        {from(kSaraMobile, "{user:" + kSaraMobile + "}") + "lgt|4.0", 200, "lgt0lgt.done"},
    });
    EXPECT_EQ(data.accountsOf(kSaraMobile).size(), 5u);
    // One wrong passcode came first, so a 0 here shows the right one reset the count.
    EXPECT_EQ(data.findCustomer(kSaraMobile)->failedPasscodes, 0) << "the right passcode clears the count";
}

// The third wrong code already answers OK5 and the right code after it gets the same, so the
// registration stays locked; registering again is refused and no reset is known.
TEST_F(OnboardingCommandsTest, ThreeWrongCodesLockTheRegistration) {
    const std::string anyone = from(kNewMobile, "");
    run({
        {anyone + "register+IMEI-1+d", 200, "OK"},
        {anyone + "confirm+x", 200, "The verification code is wrong."},
        {anyone + "confirm+y", 200, "The verification code is wrong."},
        {anyone + "confirm+z", 200, "OK5"},
        {anyone + "confirm+{code:" + kNewMobile + "}", 200, "OK5"},
        {anyone + "register+IMEI-1+d", 400, "password.locked"},
        {anyone + "reset+17.2/iOS|4.0", 400, "reset.unknown"},
    });
}

// Wrong passcodes through "lgn" and "cpw" count together, so the third locks out even the right
// passcode and the SIM activation. "rstfin" needs a prior "reset", then takes the sent code, an
// account, a card, its second PIN and a new passcode, refusing each wrong part by name. Success
// returns a new user code: the old one loses its session, and under the new one only the new
// passcode works.
TEST_F(OnboardingCommandsTest, ThreeWrongPasscodesLockUntilAReset) {
    const std::string sara = from(kSaraMobile, "Q7m2Kd83");
    const std::string saraAfterReset = from(kSaraMobile, "{user:" + kSaraMobile + "}");
    // The code placeholder is filled as each step is sent, so after the "reset" step it names the
    // code that step sent.
    const std::string reset = "rstfin+{code:" + kSaraMobile + "}";
    run({
        {sara + "lgn Wrong1", 200, "password.wrong"},
        {sara + "cpw Wrong2 Other12x|4.0", 200, "cpw1password.wrong"},
        {sara + "lgn Wrong3", 200, "password.locked"},
        {sara + "lgn Sara5820x", 200, "password.locked"},
        {sara + "cpw Sara5820x Other12x|4.0", 200, "cpw1password.locked"},
        {sara + "mssplgna Sara5820x", 400, "password.locked"},
        {from(kSaraMobile, "") + "register+IMEI-2+d", 400, "password.locked"},
        {sara + "rstfin+1+0100123456000+6045551012345670+84625+Fresh12x|4.0", 400, "reset.notrequested"},
        {sara + "reset+17.2/iOS/iPhone/iPhone/1/Sara's phone|4.0", 200, "OK"},
        {sara + "rstfin+x+0100123456000+6045551012345670+84625+Fresh12x|4.0", 400, "reset.wrongcode"},
        {sara + reset + "+0100987654002+6045551012345670+84625+Fresh12x|4.0", 400, "acc.unknown"},
        {sara + reset + "+0100123456000+6045551012345670+11111+Fresh12x|4.0", 400, "reset.wrongcard"},
        {sara + reset + "+0100123456000+6045553011122233+55021+Fresh12x|4.0", 400, "reset.wrongcard"},
        {sara + reset + "+0100123456000+6045551012345670+84625|4.0", 200, "rcvmsgincorrect"},
        {sara + reset + "+0100123456000+6045551012345670+84625+Fresh12x|4.0", 200,
         "{user:" + kSaraMobile + "}"},
        {sara + "lgn Fresh12x", 200, "session.invalid"},
        {saraAfterReset + "lgn Sara5820x", 200, "password.wrong"},
        {saraAfterReset + "lgn Fresh12x", 200, "OK"},
    });
}

// "cm1" refuses a number held by another customer, the same number or a short one; "cm2" needs
// that request and the sent code, and answers with the user code under the new number, after which
// the old session is gone.
TEST_F(OnboardingCommandsTest, ANumberChangeMovesTheCustomerWithAccountsAndCards) {
    const std::string sara = from(kSaraMobile, "Q7m2Kd83");
    run({
        {sara + "cm2 " + kNewMobile + " 12345|4.0", 200, "cm21cm2.notrequested"},
        {sara + "cm1 " + kRezaMobile + "|4.0", 200, "cm11cm1.taken"},
        {sara + "cm1 " + kSaraMobile + "|4.0", 200, "cm11cm1.same"},
        {sara + "cm1 98912|4.0", 200, "cm11cm1.badmobile"},
        {sara + "cm1 " + kNewMobile + "|4.0", 200, "cm10cm1.sent"},
        {sara + "cm2 " + kNewMobile + " x|4.0", 200, "cm21cm2.wrongcode"},
        {sara + "cm2 " + kNewMobile + " {code:" + kNewMobile + "}|4.0", 200,
         "cm20cm2.done|{user:" + kNewMobile + "}|"},
        {sara + "lgt|4.0", 200, "session.invalid"},
        {from(kNewMobile, "{user:" + kNewMobile + "}") + "lgt|4.0", 200, "lgt0lgt.done"},
    });
    // All five accounts and the card move to the new number, leaving none under the old one.
    EXPECT_EQ(data.accountsOf(kNewMobile).size(), 5u);
    EXPECT_TRUE(data.accountsOf(kSaraMobile).empty());
    EXPECT_EQ(data.findCard("6045551012345670")->ownerMobile, kNewMobile);
}

// The first "pin" sets j1's password to 1357, so the second fails with the old 7391. "mssplgn"
// reports NOTACTIVATED until "mssplgna" takes the right passcode, and after that it is answered
// without "|4.0" but malformed with it. "msspsave" with no user gives Sara's user code, and a
// number with no customer gets sim.unknown.
TEST_F(OnboardingCommandsTest, AccountPasswordsAndTheSimCardLogin) {
    const std::string sara = from(kSaraMobile, "Q7m2Kd83");
    run({
        // Sara's accounts in list order: j1, k2, j3, p4, j5.
        {sara + "pin 7391 1357 1357 j1|4.0", 200, "pin0pin.done"},
        {sara + "pin 7391 2468 2468 j1|4.0", 200, "pin1acc.wrongpassword"},
        {sara + "pin 2846 2468 2469 k2|4.0", 200, "pin1pin.mismatch"},
        {sara + "pin 2846 24 24 k2|4.0", 200, "pin1pin.format"},
        {sara + "pin 6602 2468 2468 j4|4.0", 200, "pin1acc.unknown"},
        {sara + "pin 6602 2468 2468 p4|4.0", 200, "pin0pin.done"},
        {sara + "pin 6602 2468|4.0", 200, "rcvmsgincorrect"},
        {sara + "mssplgn", 200, "NOTACTIVATED"},
        {sara + "mssplgna Wrong1", 400, "password.wrong"},
        {sara + "mssplgna Sara5820x", 200, "OK"},
        {sara + "mssplgns|4.0", 200, "OK"},
        {sara + "mssplgn", 200, "OK"},
        {sara + "mssplgn|4.0", 200, "rcvmsgincorrect"},
        {from(kSaraMobile, "") + "msspsave", 200, "user={user:" + kSaraMobile + "}&mobile=" + kSaraMobile},
        {from(kNewMobile, "") + "msspsave", 400, "sim.unknown"},
    });
    EXPECT_EQ(data.findAccount("0100123456000")->password, "1357");
    EXPECT_EQ(data.findAccount("0300123459941")->password, "2468");
}

} // namespace
} // namespace onboarding_commands_test
