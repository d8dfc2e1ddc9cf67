// The bill inquiry and payment replies, decoded from reply texts alone.
#include "payments/BKAccountBillPaymentStepOneService.h"
#include "payments/BKAccountBillPaymentStepTwoService.h"
#include "payments/BKCardBillPaymentStepOneService.h"
#include "payments/BKCardBillPaymentStepTwoService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bill_payment_decoding_test {
namespace {

const std::string kCard = "6037991234567890";
const std::string kAccount = "0100123456000";

class BillPaymentDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"bill.i", "I <%@><%@>"},
                             {"bill.payed", "P <%@><%@><%@><%@><%@><%@>"},
                             {"bill.payed.card", "C <%@><%@><%@><%@><%@><%@><%@><%@>"},
                             {"bill.2", "Electricity"},
                             {"b2", "Power"},
                             {"603799", "Own Bank"},
                             {"bill.refused", "Already paid"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    static std::string inquiry(const std::string& params, const std::string& number) {
        return "pg10bill~" + params + "|" + marked(number) + "|" + marked("1234567") + "|" + marked("98760") +
               "|";
    }
    // Payment data fields 0 to 4 (the type code unpacked, the others packed by their count of digits):
    // field 3 is the trace, field 4 the bill identifier.
    static std::string receipt(const std::string& word, const std::string& amount, const std::string& stamp,
                               const std::string& trace = "4455") {
        return word + "0pay|2|" + marked(amount) + "|" + marked(stamp) + "|" + marked(trace) + "|" +
               marked("778899") + "|";
    }
};

BKDecoded<BKTracedText> text(std::string shown, std::string trace = "4455") {
    return BKTracedText{std::move(shown), std::move(trace)};
}

BKBillInquiry billInquiry(std::string amount, std::string number, std::string billID, std::string text) {
    return {"bill.2", std::move(amount), std::move(number), std::move(billID), "98760", std::move(text)};
}

// The type key stays raw in the value and is worded only in the text; the amount is never unpacked, and
// is grouped as the screens show amounts when it is digits alone. A "p" marker drops the padding digit,
// a "u" marker keeps every digit.
TEST_F(BillPaymentDecodingTest, InquiriesKeepTheRawTypeAndGroupTheAmount) {
    const std::vector<std::pair<std::string, BKDecoded<BKBillInquiry>>> cases = {
        {inquiry("bill.2~1200000~", kCard),
         billInquiry("1,200,000", kCard, "1234567", "I <Electricity><1,200,000>")},
        {inquiry("bill.2~u0012~", kAccount),
         billInquiry("u0012", kAccount, "1234567", "I <Electricity><u0012>")},
        // Markers chosen by hand: "p" loses its first digit, "u" none, whatever the count.
        {"pg10bill~bill.2~5~|" + markedWith('p', "0" + kAccount) + "|" + markedWith('u', "01234567") + "|" +
             marked("98760") + "|",
         billInquiry("5", kAccount, "01234567", "I <Electricity><5>")},
        {"pg11bill.refused", BKReplyError::message("Already paid")},
        // Short replies: a missing amount, a missing identifier, no data at all (a worded text).
        {"pg10bill~bill.2~|" + marked(kCard) + "|" + marked("1") + "|" + marked("2") + "|",
         BKReplyError::badFormat()},
        {"pg10bill~bill.2~9~|" + marked(kCard) + "|" + marked("1") + "|", BKReplyError::badFormat()},
        {"pg10bill.refused", BKReplyError::message("Already paid")},
    };
    for (const auto& [reply, decoded] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(BKCardBillPaymentStepOneService::create()->decode(ok(reply)), decoded);
        EXPECT_EQ(BKAccountBillPaymentStepOneService::create()->decode(ok(reply)), decoded);
    }
}

// Seven digits take two commas; a 14-digit stamp is a date and a six-digit time, both written as receipts
// write them (a time of another length stays as it came); the card field names
// its bank by its first six digits and shows the rest, an unknown issuer showing its digits as the key's
// own text. The payment's trace is field 3 as unpacked, whatever its count of digits.
TEST_F(BillPaymentDecodingTest, ReceiptsWordTheirFields) {
    const std::string stamp = "14030521093015";
    const std::vector<std::pair<std::string, BKDecoded<BKTracedText>>> byCard = {
        {receipt("pg2", "1234567", stamp) + marked("6037997890") + "|",
         text("C <Power><1,234,567><1403/05/21><09:30:15><4455><778899><7890><Own Bank>")},
        {receipt("pg2", "500", "14030521") + marked("5022291234") + "|",
         text("C <Power><500><1403/05/21><><4455><778899><1234><502229>")},
        {receipt("pg2", "500", stamp) + marked("603799") + "|",
         text("C <Power><500><1403/05/21><09:30:15><4455><778899><><Own Bank>")},
        {receipt("pg2", "500", stamp, "90012") + marked("6037997890") + "|",
         text("C <Power><500><1403/05/21><09:30:15><90012><778899><7890><Own Bank>", "90012")},
        {receipt("pg2", "500", stamp) + marked("60379") + "|", BKReplyError::badFormat()},
        {receipt("pg2", "500", "1403052") + marked("6037997890") + "|", BKReplyError::badFormat()},
        {receipt("pg2", "500", stamp), BKReplyError::badFormat()},
        {"pg21bill.refused", BKReplyError::message("Already paid")},
    };
    for (const auto& [reply, decoded] : byCard)
        EXPECT_EQ(BKCardBillPaymentStepTwoService::create()->decode(ok(reply)), decoded) << reply;

    const std::vector<std::pair<std::string, BKDecoded<BKTracedText>>> fromAccount = {
        {receipt("pg5", "1234567", stamp), text("P <Power><1,234,567><1403/05/21><09:30:15><4455><778899>")},
        {receipt("pg5", "120", stamp, "9001"),
         text("P <Power><120><1403/05/21><09:30:15><9001><778899>", "9001")},
        {receipt("pg5", "120", "20240101"), text("P <Power><120><2024/01/01><><4455><778899>")},
        {receipt("pg5", "120", "140305210930"), text("P <Power><120><1403/05/21><0930><4455><778899>")},
        {"pg50pay|2|" + marked("500") + "|" + marked(stamp) + "|" + marked("4455") + "|",
         BKReplyError::badFormat()},
        {receipt("pg5", "500", "1403"), BKReplyError::badFormat()},
        {"pg51bill.refused", BKReplyError::message("Already paid")},
    };
    for (const auto& [reply, decoded] : fromAccount)
        EXPECT_EQ(BKAccountBillPaymentStepTwoService::create()->decode(ok(reply)), decoded) << reply;
}

} // namespace
} // namespace bill_payment_decoding_test
