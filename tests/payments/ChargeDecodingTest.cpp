// The charge record and the replies that carry it, the top-up's reply and the top-up's total with its
// fee, decoded from reply texts alone.
#include "banking/BKChargeLastTreeService.h"
#include "banking/BKChargeReplies.h"
#include "payments/BKAccountSimChargeService.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKCardSimChargeService.h"
#include "payments/BKChargeBoughtInDateService.h"
#include "payments/BKTopupFee.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace charge_decoding_test {
namespace {

class ChargeDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"st.2", "Irancell"},
                             {"cat.6", "1000000"},
                             {"cat.1", "20000"},
                             {"scc.a.card", "C <%@><%@><%@><%@><%@><%@><%@>"},
                             {"scc.a", "A <%@><%@><%@><%@><%@>"},
                             {"sci0charge", "L <%@><%@><%@><%@><%@><%@>"},
                             {"scd0charge", "D <%@><%@><%@><%@><%@><%@>"},
                             {"tcc.a.card", "T <%@><%@>"},
                             {"603799", "Own Bank"},
                             {"charge.refused", "Refused"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    static std::string packed(const std::string& digits) { return *test_bank::packDigitPairs(digits); }
    // Operator "2", amount category "6", the 4th day of the 3rd month at 09:05:07, then the two numbers
    // as given (each with its marker).
    static std::string record(const std::string& first, const std::string& second) {
        return "26" + packed("0304") + packed("090507") + first + second;
    }
};

BKChargeRecord chargeRecord(std::string first, std::string second) {
    return {"Irancell", "1,000,000", "03/04", "09:05:07", std::move(first), std::move(second)};
}

// The second number starts at the first "p" after the first number's marker, else at the first "u"; a
// "p" number loses its padding digit, a "u" number keeps every digit.
TEST_F(ChargeDecodingTest, RecordsSplitAtTheSecondMarker) {
    const std::vector<std::pair<std::string, std::optional<BKChargeRecord>>> cases = {
        {record(markedWith('p', "012345"), markedWith('u', "6789")), chargeRecord("12345", "6789")},
        {record(markedWith('p', "0123"), markedWith('p', "045678")), chargeRecord("123", "45678")},
        {record(markedWith('u', "1234"), markedWith('u', "5678")), chargeRecord("1234", "5678")},
        {record(markedWith('u', "1234"), markedWith('p', "0056")), chargeRecord("1234", "056")},
        // Nine characters: both numbers empty.
        {record("u", "u"), chargeRecord("", "")},
        // A marker at 7 alone is never the second one; eight characters are too short.
        {record(markedWith('p', "0123"), packed("4567")), std::nullopt},
        {record("u", ""), std::nullopt},
    };
    for (const auto& [field, decoded] : cases)
        EXPECT_EQ(BKDecodeChargeRecord(field), decoded) << field;
}

// "sca" takes the padding zeros off the first number, "scc" shows it as unpacked; the card names its
// bank by its first six digits and shows the rest. A reply that lacks a readable field is "BAD". A
// purchase names no trace: neither the serial nor the code is taken for one.
TEST_F(ChargeDecodingTest, PurchasesWordTheRecordWithoutItsDay) {
    const std::string padded = record(markedWith('u', "000120"), markedWith('u', "9876"));
    const std::string zeros = record(markedWith('p', "0000"), markedWith('u', "9876"));
    const std::string card = markedWith('u', "6037991234567890");
    struct Case {
        std::string reply;
        BKDecoded<BKTracedText> byCard;
        BKDecoded<BKTracedText> fromAccount;
    };
    const BKReplyError bad = BKReplyError::badFormat();
    const std::vector<Case> cases = {
        {"scc0|" + padded + "|" + card + "|",
         BKTracedText::untraced("C <Irancell><1,000,000><000120><9876><09:05:07><1234567890><Own Bank>"),
         BKTracedText::untraced("A <Irancell><1,000,000><120><9876><09:05:07>")},
        {"scc0|" + zeros + "|" + markedWith('u', "603799") + "|",
         BKTracedText::untraced("C <Irancell><1,000,000><000><9876><09:05:07><><Own Bank>"),
         BKTracedText::untraced("A <Irancell><1,000,000><0><9876><09:05:07>")},
        {"scc0|" + padded + "|" + markedWith('p', "060379") + "|", bad,
         BKTracedText::untraced("A <Irancell><1,000,000><120><9876><09:05:07>")},
        {"scc0|" + padded + "|", bad, BKTracedText::untraced("A <Irancell><1,000,000><120><9876><09:05:07>")},
        {"scc0|" + record("p", packed("12")) + "|" + card + "|", bad, bad},
        {"scc0|", bad, bad},
        {"scc1charge.refused", BKReplyError::message("Refused"), BKReplyError::message("Refused")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(BKCardSimChargeService::create()->decode(ok(c.reply)), c.byCard);
        EXPECT_EQ(BKAccountSimChargeService::create()->decode(ok(c.reply)), c.fromAccount);
    }
}

// Each record is worded with the reply's own command, action code and key, followed by a blank line;
// one unreadable record spoils the whole list.
TEST_F(ChargeDecodingTest, ListsWordEveryRecord) {
    const std::string first = record(markedWith('p', "0123"), markedWith('u', "4567"));
    const std::string second =
        "31" + packed("1230") + packed("235959") + markedWith('u', "88") + "p" + packed("09");
    const std::vector<std::pair<std::string, BKDecoded<std::string>>> cases = {
        {"sci0charge|" + first + "|" + second + "|",
         std::string("L <Irancell><1,000,000><03/04><09:05:07><123><4567>\n\n"
                     "L <st.3><20,000><12/30><23:59:59><88><9>\n\n")},
        {"scd0charge|" + first + "|", std::string("D <Irancell><1,000,000><03/04><09:05:07><123><4567>\n\n")},
        {"sci0|", std::string()},
        {"sci0charge|" + first + "|" + first.substr(0, 8) + "|", BKReplyError::badFormat()},
        {"scd1charge.refused", BKReplyError::message("Refused")},
    };
    for (const auto& [reply, decoded] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(BKChargeLastTreeService::create()->decode(ok(reply)), decoded);
        EXPECT_EQ(BKChargeBoughtInDateService::create()->decode(ok(reply)), decoded);
    }
}

// The amount is grouped only when the customer named the operator; one field is too few. The reply names
// no trace.
TEST_F(ChargeDecodingTest, TopupsGroupTheAmountOnlyWithAChosenOperator) {
    const auto chosen = BKCardChargeTopupService::create();
    chosen->setTarabord(true);
    const auto byPrefix = BKCardChargeTopupService::create();
    const std::vector<std::pair<std::string, std::pair<BKDecoded<BKTracedText>, BKDecoded<BKTracedText>>>>
        cases = {
            {"tcc0ok|09121234567|1234567|",
             {BKTracedText::untraced("T <09121234567><1,234,567>"),
              BKTracedText::untraced("T <09121234567><1234567>")}},
            {"tcc0ok|09121234567|", {BKReplyError::badFormat(), BKReplyError::badFormat()}},
            {"tcc1charge.refused", {BKReplyError::message("Refused"), BKReplyError::message("Refused")}},
        };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(chosen->decode(ok(reply)), decoded.first) << reply;
        EXPECT_EQ(byPrefix->decode(ok(reply)), decoded.second) << reply;
    }
}

TEST(TopupFeeTest, TheTotalIsTheAmountTimes109PercentCut) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"100000", "109000"},
        {"50001", "54501"}, // 54501.09
        {"1", "1"},
        {"0", "0"},
        // A double product would give ...999 here.
        {"999999999999999", "1089999999999998"},
        {"1000000000000000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [amount, total] : cases) {
        const auto withFee = BKTopupTotalWithFee(*BKAmount::fromDigits(amount));
        EXPECT_EQ(withFee ? std::optional(withFee->digits()) : std::nullopt, total) << amount;
    }
}

} // namespace
} // namespace charge_decoding_test
