// The insurance list ("gil"), the premium confirmation ("ipo") and the cheque-book statement ("cbi"),
// decoded from reply texts alone. Templates put every value in brackets, so a value in the wrong place
// shows.
#include "banking/BKGetInsuranceListService.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "cheques_loans_insurance/BKSuratHesabDasteCheckService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace insurance_decoding_test {
namespace {

class InsuranceDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"ipo.a", "<%@><%@><%@><%@><%@><%@>"},
                             {"cbi.a", "<%@><%@><%@><%@><%@><%@><%@><%@>"},
                             {"ins.none", "None offered"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    static BKDecoded<BKInsuranceList> list(const std::string& text) {
        return BKGetInsuranceListService::create()->decode(ok(text));
    }
    static BKDecoded<BKInsurancePayment> payment(const std::string& text) {
        return BKInsurancePayoutService::create()->decode(ok(text));
    }
    static BKDecoded<std::string> statement(const std::string& text) {
        return BKSuratHesabDasteCheckService::create()->decode(ok(text));
    }
};

// Only the first comma splits; the name loses blanks and tabs at both ends, the identifier keeps all
// before the comma. A repeated identifier keeps its first place and takes the later name. One field
// without a comma spoils the whole list.
TEST_F(InsuranceDecodingTest, TheListSplitsAtTheFirstCommaAndKeepsTheFirstPlaceOfARepeatedType) {
    const BKDecoded<BKInsuranceList> bad = BKReplyError::badFormat();
    ASSERT_EQ(bad.error().text, "BAD");
    const std::vector<std::pair<std::string, BKDecoded<BKInsuranceList>>> cases = {
        {"gil0ins.list|101,Car|205,Fire, flood,  theft|",
         BKInsuranceList{{"101", "Car"}, {"205", "Fire, flood,  theft"}}},
        {"gil0ins.list|7, \t Life insurance \t |", BKInsuranceList{{"7", "Life insurance"}}},
        {"gil0ins.list| 7 ,Life|7,Home|", BKInsuranceList{{" 7 ", "Life"}, {"7", "Home"}}},
        {"gil0ins.list|101,Car|205,Fire|101,Car and driver|310,Life|205,|",
         BKInsuranceList{{"101", "Car and driver"}, {"205", ""}, {"310", "Life"}}},
        {"gil0ins.list|,Unnamed|", BKInsuranceList{{"", "Unnamed"}}},
        {"gil0|", BKInsuranceList{}},
        {"gil0ins.list|101,Car|205 Fire|", bad},
        {"gil0ins.list||", bad},
        {"gil1ins.none", BKReplyError::message("None offered")},
        {"gil0ins.none", BKReplyError::message("None offered")},
        {"rcvmsgincorrect", BKReplyError::message("BAD")},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(list(text), decoded) << text;

    const BKInsuranceList renamed = *list("gil0ins.list|101,Car|205,Fire|101,Car and driver|");
    EXPECT_EQ(*BKInsuranceNameOf(renamed, "101"), "Car and driver");
    EXPECT_EQ(BKInsuranceNameOf(renamed, "10"), nullptr);
}

// Field 0 unpacks into the account's 13 digits, the day, a four-digit trace and the amount (the marker
// "p" drops the first digit); the text groups the amount, the value keeps its digits. Field 0 shorter
// than the trace's end, or a missing name or identifier, does not fit.
TEST_F(InsuranceDecodingTest, TheConfirmationIsCutFromItsPackedField) {
    const std::string account = "0100123456000";
    const std::string odd = account + "14030521" + "5001" + "125000";
    ASSERT_EQ(marked(odd).front(), 'p');
    const auto decoded = payment("ipo0ins.paid|" + marked(odd) + "|Car, third party|98765|");
    ASSERT_TRUE(decoded) << decoded.error().text;
    EXPECT_EQ(*decoded,
              (BKInsurancePayment{account, "Car, third party", "98765", "125000", "1403/05/21", "5001",
                                  "<0100123456000><Car, third party><98765><1403/05/21>"
                                  "<125,000><5001>"}));

    const std::string even = account + "14030521" + "5002" + "000";
    EXPECT_EQ(payment("ipo0ins.paid|x" + *test_bank::packDigitPairs(even) + "|Life|1|")->amount, "000");
    EXPECT_EQ(payment("ipo0ins.paid|p" + *test_bank::packDigitPairs(even) + "|Life|1|")->source,
              "1001234560001");
    const std::string noAmount = account + "14030521" + "5003";
    EXPECT_EQ(payment("ipo0ins.paid|" + marked(noAmount) + "|Life|1|")->text,
              "<0100123456000><Life><1><1403/05/21><><5003>");

    const std::vector<std::pair<std::string, BKDecoded<BKInsurancePayment>>> refused = {
        {"ipo0ins.paid|" + marked(noAmount.substr(1)) + "|Life|1|", BKReplyError::badFormat()},
        {"ipo0ins.paid|" + marked(odd) + "|Life|", BKReplyError::badFormat()},
        {"ipo0ins.paid|" + marked(odd) + "|", BKReplyError::badFormat()},
        {"ipo1ins.none", BKReplyError::message("None offered")},
    };
    for (const auto& [text, result] : refused)
        EXPECT_EQ(payment(text), result) << text;
}

// Seven values A to G fill the eight places as A B C D D E F G, as they came; an eighth is not read, and
// six do not fit.
TEST_F(InsuranceDecodingTest, TheStatementNamesItsFourthValueTwice) {
    EXPECT_EQ(statement("cbi0chb.statement|A|B|C|D|E|F|G|"),
              BKDecoded<std::string>("<A><B><C><D><D><E><F><G>"));
    EXPECT_EQ(statement("cbi0chb.statement|0012|  1,000 |C|%@|E|F|G|H|"),
              BKDecoded<std::string>("<0012><  1,000 ><C><%@><%@><E><F><G>"));
    EXPECT_EQ(statement("cbi0chb.statement|A|B|C|D|E|F|").error().text, "BAD");
    EXPECT_EQ(statement("cbi1ins.none"), BKDecoded<std::string>(BKReplyError::message("None offered")));
}

} // namespace
} // namespace insurance_decoding_test
