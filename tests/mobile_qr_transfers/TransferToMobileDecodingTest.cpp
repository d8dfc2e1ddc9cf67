// The transfer-to-mobile commands, decoded from reply texts alone, and the fields they send.
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace transfer_to_mobile_decoding_test {
namespace {

// Account numbers are thirteen digits and the mobile number twelve; kSaraRial is the sender in
// every receipt, and the Reza accounts are destinations whose leading digits differ, so they show
// different kinds.
const std::string kSaraRial = "0100123456000";
const std::string kRezaRial = "0100200300400";
const std::string kRezaSavings = "0300200300411";
const std::string kRezaNumber = "989121110002";
const std::string kReference = "12345678901";

// Base setup runs first, then the same text table is written to both tables. "tm1.approved" and
// "tm2.a" are the templates for the inquiry and receipt texts, "j" and "p" are the kind names a
// receipt expects, and "acc.unknown" is looked up when an error reply carries that key.
class TransferToMobileDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"tm1.approved", "Send %@?"},
                             {"tm2.a", "A <%@><%@><%@><%@><%@><%@><%@>"},
                             {"j", "Current"},
                             {"p", "Savings"},
                             {"acc.unknown", "Unknown account"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

// Only the accounts, flag and tokens vary between cases; the account code, number, amount 1234567
// and owner always match the head of the replies below.
BKTransferToMobileInquiry inquiry(std::vector<std::string> accounts, std::string flag,
                                  std::optional<std::vector<std::string>> tokens) {
    return {"j1",
            kRezaNumber,
            *BKAmount::fromDigits("1234567"),
            "Reza Ahmadi",
            std::move(accounts),
            std::move(flag),
            std::move(tokens)};
}

// Fields 0 to 3, then as many accounts as the reply holds beyond six fields, then the flag and the
// token field, which is read only with the flag "1".
TEST_F(TransferToMobileDecodingTest, InquiriesReadTheAccountsBetweenTheOwnerAndTheFlag) {
    // Holds fields 0 to 3 after the "tm10" prefix; each case appends accounts, the flag and the
    // token field. For example, two accounts plus "1|05,01|" gives eight fields, which decode to
    // two accounts and the tokens "05" and "01".
    const std::string head = "tm10|j1|" + marked(kRezaNumber) + "|" + marked("1234567") + "|Reza Ahmadi|";
    // An empty token field with flag "1" still yields one empty token. Only five fields ("Reza
    // Ahmadi|0|") is bad format, as is a bare "tm10|".
    const std::vector<std::pair<std::string, BKDecoded<BKTransferToMobileInquiry>>> cases = {
        {head + "0|-|", inquiry({}, "0", std::nullopt)},
        {head + marked(kRezaRial) + "|" + marked(kRezaSavings) + "|1|05,01|",
         inquiry({kRezaRial, kRezaSavings}, "1", std::vector<std::string>{"05", "01"})},
        {head + marked(kRezaRial) + "|0|05,01|", inquiry({kRezaRial}, "0", std::nullopt)},
        {head + marked(kRezaRial) + "|2|05|", inquiry({kRezaRial}, "2", std::nullopt)},
        {head + marked(kRezaRial) + "|1||", inquiry({kRezaRial}, "1", std::vector<std::string>{""})},
        {"tm11acc.unknown", BKReplyError::message("Unknown account")},
        {"tm10|j1|" + marked(kRezaNumber) + "|" + marked("1234567") + "|Reza Ahmadi|0|",
         BKReplyError::badFormat()},
        {"tm10|", BKReplyError::badFormat()},
    };
    // Each reply goes through a fresh command, so no kept state carries between cases; the reply
    // text is printed on a mismatch.
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferToMobileStepOneService::create()->decode(ok(reply)), decoded) << reply;
    }
}

// The token types stay on the command only while the last reply offered them; the text kept for the
// inbox names the grouped amount.
TEST_F(TransferToMobileDecodingTest, InquiriesKeepTheTokenTypesOfTheirLastReply) {
    // One command is reused so that the second keep, whose flag is "0", replaces the offered token
    // types with none.
    auto command = BKTransferToMobileStepOneService::create();
    const auto offered = inquiry({kRezaRial}, "1", std::vector<std::string>{"05", "10"});
    command->keep(offered);
    EXPECT_EQ(command->tokenArray(), (std::vector<std::string>{"05", "10"}));
    EXPECT_EQ(command->shownText(offered), "Send 1,234,567?");
    command->keep(inquiry({kRezaRial}, "0", std::nullopt));
    EXPECT_FALSE(command->tokenArray());
}

// Text fills the seven "tm2.a" slots: sender, kind name, the last four destination digits
// (substr(9) of "0100200300400" gives "0400"), reference, date, grouped amount and 7001. Sign and
// balance stay empty unless a second field is sent.
BKTransferToMobileReceipt receipt(const std::string& destination, std::string typeText,
                                  std::optional<std::string> sign = std::nullopt,
                                  std::optional<std::string> balance = std::nullopt) {
    const std::string text = "A <" + kSaraRial + "><" + typeText + "><" + destination.substr(9) + "><" +
                             kReference + "><1403/05/21><1,234,567><7001>";
    return {kSaraRial,   destination, std::move(typeText), "1403/05/21",      "7001", kReference,
            "1,234,567", text,        std::move(sign),     std::move(balance)};
}

// Packs 13 sender + 13 destination + 8 date + 4 + 11 reference digits, which is 49, followed by
// the amount. The default "1234567" gives 56 digits, which decode to the date "1403/05/21" and the
// amount "1,234,567".
std::string booked(const std::string& destination, const std::string& amount = "1234567") {
    return *test_bank::packMarkedDigitPairs(kSaraRial + destination + "14030521" + "7001" + kReference +
                                            amount);
}

// Field 0 is cut at fixed places; the destination's type code names its kind (none for a code the client
// does not know); a second field is decoded apart and leaves the text as it was.
TEST_F(TransferToMobileDecodingTest, ResultsAreCutByPositionAndASecondFieldLeavesTheTextAlone) {
    // Leading digits "09" belong to no known kind, so the expected kind text is empty.
    const std::string unknownKind = "0900200300422";
    // The optional second field starts with a sign character, followed by marked digits that
    // become the balance.
    const std::vector<std::pair<std::string, BKDecoded<BKTransferToMobileReceipt>>> cases = {
        {"tm20|" + booked(kRezaRial) + "|", receipt(kRezaRial, "Current")},
        {"tm20|" + booked(kRezaSavings) + "|", receipt(kRezaSavings, "Savings")},
        {"tm20|" + booked(unknownKind) + "|", receipt(unknownKind, "")},
        {"tm20|" + booked(kRezaRial) + "|-" + marked("120000000") + "|",
         receipt(kRezaRial, "Current", "-", "120000000")},
        {"tm20|" + booked(kRezaRial) + "|+" + marked("5") + "|", receipt(kRezaRial, "Current", "+", "5")},
        {"tm21acc.unknown", BKReplyError::message("Unknown account")},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKTransferToMobileStepTwoService::create()->decode(ok(reply)), decoded) << reply;
    }
}

TEST_F(TransferToMobileDecodingTest, ResultsUnderFortyNineDigitsAreBadFormat) {
    // Dropping the first reference digit leaves 48 digits, one short of the fixed positions.
    const std::string fortyEight =
        *test_bank::packMarkedDigitPairs(kSaraRial + kRezaRial + "14030521" + "7001" + kReference.substr(1));
    // An empty field 0 is rejected the same way.
    for (const std::string& reply : {"tm20|" + fortyEight + "|", std::string("tm20||")}) {
        EXPECT_EQ(BKTransferToMobileStepTwoService::create()->decode(ok(reply)), BKReplyError::badFormat())
            << reply;
    }
    // Forty-nine digits: an amount of none.
    EXPECT_TRUE(
        BKTransferToMobileStepTwoService::create()->decode(ok("tm20|" + booked(kRezaRial, "") + "|")));
}

// The password, or the token when there is none; "-" for a missing settlement; the token type last and
// only when one applies.
TEST_F(TransferToMobileDecodingTest, OrdersSendSixFieldsOrSevenWithTheTokenType) {
    struct Case {
        std::string password, token, settlement;
        std::optional<std::string> tokenType;
        std::vector<std::string> fields;
    };
    // The first case has a password and no token, so six fields go, with "-" for the empty
    // settlement. The second has an empty password, so the token goes first and its type "05" is
    // appended. The third shows that the password takes precedence over a token. The owner name is
    // set but never sent.
    const std::vector<Case> cases = {
        {"7391", "", "", std::nullopt, {"7391", "j1", kRezaRial, "500", "+" + kRezaNumber, "-"}},
        {"", "123456", "", "05", {"123456", "j1", kRezaRial, "500", "+" + kRezaNumber, "-", "05"}},
        {"7391", "123456", "42", std::nullopt, {"7391", "j1", kRezaRial, "500", "+" + kRezaNumber, "42"}},
    };
    for (const auto& c : cases) {
        auto command = BKTransferToMobileStepTwoService::create();
        command->setAccountPassword(c.password);
        command->setTokenPassword(c.token);
        command->setAccountCode("j1");
        command->setDestAccNumber(kRezaRial);
        command->setAmount(*BKAmount::fromDigits("500"));
        command->setDestMobileNumber("+" + kRezaNumber);
        command->setSettlementID(c.settlement);
        command->setMobileOwnerName("Reza Ahmadi");
        command->setTokenType(c.tokenType);
        EXPECT_EQ(command->requestFields(), c.fields) << c.password << "/" << c.token;
    }
    // The inquiry sends only three fields: account code, mobile number and amount digits.
    auto inquiry = BKTransferToMobileStepOneService::create();
    inquiry->setAccountCode("j1");
    inquiry->setMobileNumber("+" + kRezaNumber);
    inquiry->setAmount(*BKAmount::fromDigits("500"));
    EXPECT_EQ(inquiry->requestFields(), (std::vector<std::string>{"j1", "+" + kRezaNumber, "500"}));
}

} // namespace
} // namespace transfer_to_mobile_decoding_test
