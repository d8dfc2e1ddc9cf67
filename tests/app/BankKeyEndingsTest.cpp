// A server or a gateway in front of the bank may end the bank's word with a line end or blanks: the
// word is still the bank's, for a login and for the refusal of a money order alike. A blank in front of
// the word, or a change inside it, makes another text.
#include "onboarding/BKLoginService.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferToAnotherAccountStepTwoService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace bank_key_endings_test {
namespace {

using Order = BKTransferToAnotherAccountStepTwoService;

const std::map<std::string, std::string> kKeyTexts = {
    {"password.wrong", "Wrong passcode"},
    {"tn.balance.insufficient", "Balance too low"},
    {"APPLICATION_UI_LOGINSERVERFAILED", "Server failed"},
    {"ERR_BAD_FORMAT", "Unreadable"},
};

constexpr std::string_view kEndings[] = {"", "\n", "\r\n", " ", "\t", " \t\r\n"};

class BankKeyEndingsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(kKeyTexts, kKeyTexts);
    }

    // A reply as a command of these facts is given it.
    static BKReply read(const BKCommandFacts& facts, int status, std::string_view body) {
        return BKReadReply(facts.reading, status, body);
    }
    static BKLoginReply login(int status, const std::string& body) {
        return BKLoginService::create()->decode(read(BKLoginService::kFacts, status, body)).value();
    }
    // What the order's outcome rests on: the error its decoder gives, and whether the command's own
    // refusal check reads the reply as the bank's refusal (which alone settles the order as not booked).
    struct OrderAnswer {
        BKReplyError error;
        bool refusedByTheBank;
        bool operator==(const OrderAnswer&) const = default;
    };
    static OrderAnswer order(int status, const std::string& body) {
        const BKReply reply = read(Order::kFacts, status, body);
        const auto decoded = Order::create()->decode(reply);
        EXPECT_FALSE(decoded) << body;
        return {decoded ? BKReplyError{} : decoded.error(),
                BKIsOwnRefusalOfWord(reply, Order::kFacts.commandWord, Order::kFacts.bankRefusals)};
    }
};

TEST_F(BankKeyEndingsTest, AKeyEndedByLineEndsOrBlanksIsStillTheBanksWord) {
    using Outcome = BKLoginOutcome;
    for (const std::string_view ending : kEndings) {
        const std::string end(ending);
        const auto where = ::testing::Message() << "ending " << ::testing::PrintToString(end);
        EXPECT_EQ(login(200, "OK" + end), (BKLoginReply{Outcome::Accepted, ""})) << where;
        EXPECT_EQ(login(200, "password.locked" + end), (BKLoginReply{Outcome::Locked, ""})) << where;
        EXPECT_EQ(login(200, "password.wrong" + end), (BKLoginReply{Outcome::Refused, "password.wrong"}))
            << where;
        EXPECT_EQ(login(400, "password.wrong" + end), (BKLoginReply{Outcome::Refused, "password.wrong"}))
            << where;
        EXPECT_EQ(order(400, "tn.balance.insufficient" + end),
                  (OrderAnswer{BKReplyError::message("Balance too low"), true}))
            << where;
        EXPECT_EQ(order(500, "tn.balance.insufficient" + end),
                  (OrderAnswer{BKReplyError::message("Balance too low"), true}))
            << where;
        EXPECT_TRUE(order(400, "rcvmsgincorrect" + end).refusedByTheBank) << where;
        EXPECT_TRUE(order(200, "rcvmsgincorrect" + end).refusedByTheBank) << where;
    }
}

TEST_F(BankKeyEndingsTest, ABlankInFrontOrAChangeInsideMakesAnotherText) {
    const BKLoginReply serverFailed{BKLoginOutcome::ServerFailed, "APPLICATION_UI_LOGINSERVERFAILED"};
    for (const std::string body : {" OK", "\nOK", "O K", "OK.", "ok\n"})
        EXPECT_EQ(login(200, body), serverFailed) << ::testing::PrintToString(body);
    for (const std::string body :
         {" password.wrong", "\tpassword.wrong", "password. wrong", "password.wrong.\n"})
        EXPECT_EQ(login(400, body), serverFailed) << ::testing::PrintToString(body);
    for (const std::string body :
         {" tn.balance.insufficient", "\ntn.balance.insufficient", "tn.balance .insufficient",
          "tn.balance.insufficient.\r\n", " rcvmsgincorrect", "rcvmsg incorrect\n"}) {
        EXPECT_FALSE(order(400, body).refusedByTheBank) << ::testing::PrintToString(body);
    }
}

} // namespace
} // namespace bank_key_endings_test
