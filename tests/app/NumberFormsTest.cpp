// The numbers a customer reads on the screens that once showed them in a form of their own take the form
// of their neighbours: amounts grouped by thousands, dates and times as the bank's booked ones
// ("yyyy/mm/dd", "hh:mm:ss", zero-padded), traces without padding zeros. The forms kept on purpose stay as
// they are. (The top-up's fee total is read through its screen in TopupFormTest.)
#include "banking/BKTransferReceiptRows.h"
#include "core/BKAmount.h"
#include "payments/BKBillPaymentReplies.h"
#include "settings_info/BKInboxRowTexts.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferPayaStepTwoService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace number_forms_test {
namespace {

const std::string kNavaIban = "070900000000001234567890";
const std::string kSaraCard = "6045551012345670";

class NumberFormsTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"bill.i", "<%@><%@>"}, {"tn5.a.bal", "<%@><%@><%@>"}};
        writeTables(table, table);
    }

    static BKBillInquiry billInquiry(const std::string& amount) {
        const auto decoded =
            BKDecodeBillInquiry(ok("pg10bill~bill.2~" + amount + "~|" + marked(kSaraCard) + "|" +
                                   marked("7748521019") + "|" + marked("12000027") + "|"));
        return decoded ? *decoded : BKBillInquiry{};
    }
    static BKIbanReceipt ibanReceipt(const std::string& trace, const std::string& amount) {
        const auto decoded = BKTransferPayaStepTwoService::create()->decode(
            ok("tn50|" + marked(kNavaIban + trace + amount) + "|"));
        return decoded ? *decoded : BKIbanReceipt{};
    }
};

TEST_F(NumberFormsTest, NumbersTakeTheFormOfTheirNeighbours) {
    const struct {
        const char* where;
        std::function<std::string()> shown;
        std::string expected;
    } cases[] = {
        {"bill confirmation, amount", [] { return billInquiry("1200000").amount; }, "1,200,000"},
        {"bill inquiry's text, amount", [] { return billInquiry("1200000").text; }, "<bill.2><1,200,000>"},
        {"bill confirmation, a worded amount", [] { return billInquiry("u12").amount; }, "u12"},
        {"IBAN receipt, trace", [] { return ibanReceipt("007003", "2500000").trace; }, "7003"},
        {"IBAN receipt, a trace without padding", [] { return ibanReceipt("700001", "2500000").trace; },
         "700001"},
        {"IBAN receipt, amount", [] { return ibanReceipt("007003", "2500000").amount; }, "2,500,000"},
        {"IBAN receipt's text", [] { return ibanReceipt("007003", "2500000").text; },
         "<IR" + kNavaIban + "><2,500,000><7003>"},
        // 2025-03-20 09:09 UTC, the first day of 1404; the tests run in UTC.
        {"receipt without a booked time, date and time",
         [] { return BKTransferReceiptTimeOf(platform::Date{1'742'461'740}); }, "1404/01/01 09:09"},
        {"inbox row, date and time", [] { return BKInboxRowDate(platform::Date{1'742'461'746}); },
         "1404/01/01 09:09:06"},
        {"amount from a reply, digits", [] { return BKGroupedAmountText("109000"); }, "109,000"},
        {"amount from a reply, already grouped", [] { return BKGroupedAmountText("1,200,000"); },
         "1,200,000"},
        {"amount from a reply, empty", [] { return BKGroupedAmountText(""); }, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown(), c.expected) << c.where;
    }
}

} // namespace
} // namespace number_forms_test
