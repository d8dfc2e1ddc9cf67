// The special payment's inquiry and receipt, decoded from reply texts alone.
#include "payments/BKSpecialBillPaymentStepOneService.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace special_payment_decoding_test {
namespace {

const std::string kCard = "6045551012345670";

class SpecialPaymentDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"special.payment.i", "I <%@><%@><%@>"},
                             {"card.special.payment", "P <%@><%@><%@><%@><%@><%@><%@><%@>"},
                             {"604555", "Own Bank"},
                             {"special.unknown", "No such payment"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    // An inquiry whose three texts are sent as given (the server reverses them before sending).
    static std::string inquiry(const std::string& amount, const std::string& org, const std::string& service,
                               const std::string& note) {
        return "sp10|" + marked(kCard) + "|" + marked("100200300") + "|" + marked("1234567890") + "|" +
               amount + "|" + org + "|" + service + "|" + note + "|";
    }
    static std::string receipt(const std::string& amount, const std::string& day, const std::string& card) {
        return "sp20|" + marked(amount) + "|" + marked(day) + "|" + marked("6001") + "|" +
               marked("100200300") + "|" + marked("1234567890") + "|" + marked(card) + "|PIN-77|";
    }
};

BKSpecialPaymentInquiryReply specialInquiry(std::string amount, std::string org, std::string service,
                                            std::string note, std::string text) {
    return {std::move(amount),  kCard,           "100200300",    "1234567890", std::move(org),
            std::move(service), std::move(note), std::move(text)};
}

BKSpecialPaymentReceiptReply specialReceipt(std::string amount, std::string date, std::string card,
                                            std::string bank, std::string text) {
    return {std::move(amount), std::move(date), "6001",          "100200300",    "1234567890",
            "PIN-77",          std::move(card), std::move(bank), std::move(text)};
}

// Each text comes back in reading order, a character beyond the Basic Multilingual Plane kept whole
// (split into its two UTF-16 halves it would turn into two U+FFFD); the amount is never grouped.
TEST_F(SpecialPaymentDecodingTest, InquiriesReverseTheirTextsByCharacter) {
    const std::string persian = "\u0634\u0647\u0631"; // shin, he, re
    const std::string beyond = "a\U0001F600b";
    const std::vector<std::pair<std::string, BKDecoded<BKSpecialPaymentInquiryReply>>> cases = {
        {inquiry("1250000", "cba", "", persian),
         specialInquiry("1250000", "abc", "", "\u0631\u0647\u0634", "I <abc><><1250000>")},
        {inquiry("u12", beyond, "x y ", "\u0301e"),
         specialInquiry("u12", "b\U0001F600a", " y x", "e\u0301", "I <b\U0001F600a>< y x><u12>")},
        {"sp11special.unknown", BKReplyError::message("No such payment")},
        {"sp10|" + marked(kCard) + "|" + marked("1") + "|" + marked("2") + "|5|a|b|",
         BKReplyError::badFormat()},
    };
    for (const auto& [reply, decoded] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(BKSpecialBillPaymentStepOneService::create()->decode(ok(reply)), decoded);
    }
}

// Seven digits take two commas; the date keeps its zeros; the card field names its bank by its first six
// digits (an issuer the tables do not know shows its digits) and gives its last four to the text.
TEST_F(SpecialPaymentDecodingTest, ReceiptsWordTheirFields) {
    const std::vector<std::pair<std::string, BKDecoded<BKSpecialPaymentReceiptReply>>> cases = {
        {receipt("1250000", "14030105", "6045555670"),
         specialReceipt("1,250,000", "1403/01/05", "6045555670", "Own Bank",
                        "P <1,250,000><1403/01/05><6001><100200300><1234567890><PIN-77><5670><Own Bank>")},
        {receipt("500", "14031209", "9900110017"),
         specialReceipt("500", "1403/12/09", "9900110017", "990011",
                        "P <500><1403/12/09><6001><100200300><1234567890><PIN-77><0017><990011>")},
        {receipt("500", "1403010", "6045555670"), BKReplyError::badFormat()},
        {receipt("500", "14030105", "604555567"), BKReplyError::badFormat()},
        {"sp20|" + marked("500") + "|" + marked("14030105") + "|" + marked("6001") + "|" + marked("1") + "|" +
             marked("2") + "|" + marked("6045555670") + "|",
         BKReplyError::badFormat()},
        {"sp21special.unknown", BKReplyError::message("No such payment")},
    };
    for (const auto& [reply, decoded] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(BKSpecialBillPaymentStepTwoService::create()->decode(ok(reply)), decoded);
    }
}

} // namespace
} // namespace special_payment_decoding_test
