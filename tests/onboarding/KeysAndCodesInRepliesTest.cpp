// A key or a code the bank sends is read without the line ends and blanks that a server or a gateway puts
// after it, wherever a reply is read as one: a refusal's message key is worded (and its order's note keeps
// the words), a user code is stored. A line end in front of the key, or a vertical tab or a no-break space
// after it, is no such addition: the reply then carries another word than the bank's key or code.
#include "core/orders/BKOrder.h"
#include "core/orders/BKOrderNotes.h"
#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKMobileChangeStepTwoService.h"
#include "onboarding/BKRegisterService.h"
#include "onboarding/BKResetConfirmService.h"
#include "settings_info/BKGetLastResponseService.h"
#include "tests/core/ServiceTestSupport.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keys_and_codes_in_replies_test {
namespace {

using testing_support::ScriptedReply;

using Screen =
    testing_support::RecordingDelegateOf<BKTransferToAnotherAccountStepTwoServiceDelegate,
                                         BKResetConfirmServiceDelegate, BKRegisterServiceDelegate,
                                         BKLogin4SimCardServiceDelegate, BKMobileChangeStepTwoServiceDelegate,
                                         BKGetLastResponseServiceDelegate>;

constexpr const char* kCode = "Q7m2Kd83";
constexpr const char* kNumber = "09121234567";
constexpr const char* kNewNumber = "09351112233";

// One way a reply is read as a key or a code: the command that reads it, the request it answers, the
// reply's text before and after the key or code, and what the customer is told when it is read, with the
// user code the device then holds and what the order's note keeps.
struct Reader {
    const char* name;
    std::function<std::shared_ptr<BKService>()> command;
    std::string request;
    std::string before;
    std::string key;
    std::string after;
    std::string told;
};

class KeysAndCodesInRepliesTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"tn.balance.insufficient", "Not enough money"},
                        {"auth.error", "Not signed in"},
                        {"cm2.done", "Number changed"},
                        {"APPLICATION_UI_INVALIDUSER", "Register again"}});
    }

    static std::vector<Reader> readers() {
        const std::string version = std::string("|") + kVersion;
        const std::string code = kCode;
        return {
            {"tn2's refusal",
             [] {
                 auto order = BKTransferToAnotherAccountStepTwoService::create();
                 order->setAccountPassword("7391");
                 order->setAccountCode("j1");
                 order->setDestinationAccountNumber("0100987654002");
                 order->setAmount(BKAmount::fromDigits("5000000").value());
                 return order;
             },
             "tn2 7391 j1 0100987654002 5000000 -" + version, "tn21", "tn.balance.insufficient", "",
             "transferToAnotherAccountStepTwoServiceSeccessWithString: Not enough money / u42 / Not enough "
             "money"},
            {"the passcode reset's new user code",
             [] {
                 auto reset = BKResetConfirmService::create();
                 reset->setConfirmCode("48213");
                 reset->setAccNo("0100123456000");
                 reset->setCard4last("6045551012345670");
                 reset->setCard2pin("84625");
                 reset->setPasscode("Sara5820x");
                 return reset;
             },
             "rstfin+48213+0100123456000+6045551012345670+84625+Sara5820x" + version, "", code, "",
             "resetConfirmServiceWithPassCode: Sara5820x / " + code + " / "},
            {"the registration's user code",
             [] {
                 auto save = BKRegisterService::create(BKRegisterService::kRegisterTypeSave);
                 save->setPasscode("Sara5820x");
                 return save;
             },
             "save+Sara5820x", "user=", code, "",
             "registerServiceRegisterMobile: " + std::string(kNumber) + " / " + code + " / "},
            {"the user code of a SIM-card login after installation",
             [] {
                 return BKLogin4SimCardService::create(BKLogin4SimCardService::kLoginTypeAfterInstallation);
             },
             "msspsave", "user=", code, "&mobile=1",
             "loginSimCardAfterInstallationRegisterMobile: " + std::string(kNumber) + " / " + code + " / "},
            {"the number change's user code",
             [] {
                 auto change = BKMobileChangeStepTwoService::create();
                 change->setMobileNumber(kNewNumber);
                 change->setConfirmCode("55555");
                 return change;
             },
             "cm2 " + std::string(kNewNumber) + " 55555" + version, "cm20cm2.done|", code, "|",
             "mobileChangeStepTwoServiceSuccessWithString: Number changed / " + code + " / "},
            {"the last reply's refused authentication", [] { return BKGetLastResponseService::create(); },
             "buz" + version, "", "auth.error", "",
             "getLastResponseServiceSeccessWithString: Not signed in / u42 / "},
        };
    }

    // What the command's delegate heard last after `reply` answered it, the user code the device then
    // holds, and the refusal its order's note keeps ("" without an order).
    std::string answer(const Reader& reader, const std::string& reply) {
        utility().setMobileNumber(kNumber);
        utility().setCode("u42");
        screen->events.clear();
        const auto command = reader.command();
        command->setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + reader.request, ScriptedReply::ok(reply));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        const auto* order = command->order();
        const auto note = order && order->note() ? BKOrderNotes::shared().note(*order->note()) : std::nullopt;
        return screen->takeLast() + " / " + utility().Code() + " / " + (note ? note->refusal : "");
    }

    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};

TEST_F(KeysAndCodesInRepliesTest, LineEndsAndBlanksAfterAKeyOrACodeDoNotCount) {
    for (const auto& reader : readers()) {
        for (const std::string added : {"", "\n", "\r\n", " ", "  \t\r\n"}) {
            EXPECT_EQ(answer(reader, reader.before + reader.key + added + reader.after), reader.told)
                << reader.name << " followed by " << testing::PrintToString(added);
        }
    }
}

TEST_F(KeysAndCodesInRepliesTest, ALineEndBeforeOrAnotherBlankAfterMakesAnotherWord) {
    for (const auto& reader : readers()) {
        for (const auto& [front, back] : std::vector<std::pair<std::string, std::string>>{
                 {"\n", ""}, {"\r\n", ""}, {"", "\v"}, {"", "\u00a0"}}) {
            const std::string heard =
                answer(reader, reader.before + front + reader.key + back + reader.after);
            EXPECT_NE(heard, reader.told)
                << reader.name << " as " << testing::PrintToString(front + reader.key + back);
            EXPECT_NE(heard.find(" / u42 / "), std::string::npos) << heard << ": no code is stored";
        }
    }
}

} // namespace
} // namespace keys_and_codes_in_replies_test
