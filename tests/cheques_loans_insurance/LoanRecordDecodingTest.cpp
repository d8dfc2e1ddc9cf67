// The loan record that "loi" and "il1" read, and the texts each words from it, decoded from reply
// texts alone. Templates list every value in brackets, so a value in the wrong place shows.
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneService.h"
#include "cheques_loans_insurance/BKFacilitiesInfoService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loan_record_decoding_test {
namespace {

const std::string kZeros15(15, '0');

// Field 0: a mark, an unread character, the loan number, the instalment amount, the first instalment
// paid, the overdue count and the remaining debt.
std::string head(const std::string& loan, const std::string& instalment, const std::string& firstPaid,
                 const std::string& overdue, const std::string& debt) {
    return "7x" + loan + instalment + firstPaid + overdue + debt;
}

const std::string kFeeOnly = head("6600001002005", kZeros15, "00000000", "0000", "000000000250000");
const std::string kCivil = head("6600001003003", kZeros15, "14010115", "0002", "000000001500000");
const std::string kPresented =
    head("6200001004008", "000001234567890", "14020115", "0012", "000000001500000");
const std::string kUnnamed = head("6500001005009", "000000000500000", "14030301", "0000", "000000000000000");

std::string dataReply(const std::string& word, const std::vector<std::string>& fields) {
    std::string text = word + "0";
    for (const auto& field : fields)
        text += "|" + field;
    return text + "|";
}

class LoanRecordDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const std::string nine = "<%@><%@><%@><%@><%@><%@><%@><%@><%@>";
        const Table table = {{"APPLICATION_UI_FACILITY_PREFIX_PRESENTED", "Presented"},
                             {"APPLICATION_UI_FACILITY_PREFIX_CIVIL_PARTICIPATION", "Civil"},
                             {"loi.gharzolhasane.karmozd", "F <%@><%@><%@>"},
                             {"loi.a.civilparticipation.lastversion.rovanta", "C " + nine},
                             {"loi0.lastversion.rovanta", "L " + nine + "<%@><%@><%@>"},
                             {"il10.lastversion.rovanta", "P " + nine + "<%@><%@><%@>"},
                             {"loi.denied", "Denied"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }

    static BKDecoded<std::string> information(const std::string& text) {
        return BKFacilitiesInfoService::create()->decode(ok(text));
    }
    static BKDecoded<std::string> payment(const std::string& text) {
        const auto decoded = BKFacilitiesBankPaymentStepOneService::create()->decode(ok(text));
        if (!decoded)
            return decoded.error();
        return decoded->text;
    }
};

// Both readers decode one record; they differ only in the fourth value of an instalment loan.
TEST_F(LoanRecordDecodingTest, RecordsAreWordedByTheirKind) {
    struct Case {
        std::vector<std::string> fields;
        BKDecoded<std::string> informationText;
        BKDecoded<std::string> paymentText;
    };
    const std::string presented = "<Presented><Owner><6200001004008>";
    const std::string presentedRest = "<1402/01/15><12><1,500,000><1407/01/15><36><12><0><1,500>";
    const std::vector<Case> cases = {
        // A fee-only test field of zeros wins over the "66" of a civil-participation number; fields 2
        // and 3 are not needed.
        {{kFeeOnly, "Sara Ahmadi"},
         std::string("F <6600001002005><250,000><Sara Ahmadi>"),
         std::string("F <6600001002005><250,000><Sara Ahmadi>")},
        // Counts of eight characters are enough for a civil-participation loan.
        {{kCivil, "Owner", "14050115", "00240010"},
         std::string("C <Civil><Owner><6600001003003><1,500,000><1401/01/15><2><1405/01/15><24><10>"),
         std::string("C <Civil><Owner><6600001003003><1,500,000><1401/01/15><2><1405/01/15><24><10>")},
        // Fifteen zeros are "0"; the last amount, padded by the bank as the others are, loses its padding
        // too.
        {{kPresented, "Owner", "14070115", "00360012" + kZeros15 + "0001500"},
         "L " + presented + "<1,234,567,890>" + presentedRest,
         "P " + presented + "<1,500,000>" + presentedRest},
        // An unnamed prefix has an empty type; a long date puts the rest into the day.
        {{kUnnamed, "Owner", "140801150", "00120000000000000500000123"},
         std::string(
             "L <><Owner><6500001005009><500,000><1403/03/01><0><0><1408/01/150><12><0><500,000><123>"),
         std::string("P <><Owner><6500001005009><0><1403/03/01><0><0><1408/01/150><12><0><500,000><123>")},
        // Short of what the kind needs.
        {{kFeeOnly.substr(1), "Sara Ahmadi"}, BKReplyError::badFormat(), BKReplyError::badFormat()},
        {{kFeeOnly}, BKReplyError::badFormat(), BKReplyError::badFormat()},
        {{kCivil, "Owner", "14050115"}, BKReplyError::badFormat(), BKReplyError::badFormat()},
        {{kCivil, "Owner", "14050", "00240010"}, BKReplyError::badFormat(), BKReplyError::badFormat()},
        {{kCivil, "Owner", "14050115", "0024001"}, BKReplyError::badFormat(), BKReplyError::badFormat()},
        {{kPresented, "Owner", "14070115", "00360012" + kZeros15.substr(1)},
         BKReplyError::badFormat(),
         BKReplyError::badFormat()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dataReply("loi", c.fields));
        EXPECT_EQ(information(dataReply("loi", c.fields)), c.informationText);
        EXPECT_EQ(payment(dataReply("il1", c.fields)), c.paymentText);
    }
}

// A civil-participation loan is worded by its own template whatever key the bank sent; any other loan by
// the key the bank sent; a server text is shown as it came.
TEST_F(LoanRecordDecodingTest, TemplatesFollowTheReplyKeyExceptForCivilParticipation) {
    const std::vector<std::string> civil = {kCivil, "Owner", "14050115", "00240010"};
    EXPECT_EQ(information("loi0other|" + civil[0] + "|Owner|14050115|00240010|"),
              information(dataReply("loi", civil)));
    EXPECT_EQ(information("loi0other|" + kPresented + "|Owner|14070115|00360012" + kZeros15 + "1|"),
              std::string("loi0other.lastversion.rovanta"));
    EXPECT_EQ(information("loi1loi.denied"), BKReplyError::message("Denied"));
    EXPECT_EQ(payment("il11loi.denied"), BKReplyError::message("Denied"));
}

} // namespace
} // namespace loan_record_decoding_test
