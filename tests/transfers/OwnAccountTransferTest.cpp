// The transfer to an own account ("tn0"): its request and its one text, decoded from reply texts alone.
#include "tests/accounts/DecoderTestSupport.h"
#include "transfers/BKTransferToMyAccountService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace own_account_transfer_test {
namespace {

const std::string kSaraRial = "0100123456000";
const std::string kSaraSavings = "0200001001009";
const std::string kSaraDollar = "0100123458012";
const std::string kDollarTwo = "0100987656014";
const std::string kDate = "14030521";
const std::string kDollarFa = "دلار آمریکا";

class OwnAccountTransferTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        Table fa = {{"tn2.a.bal", "S <%@><%@><%@><%@><%@>"},
                    {"tn20b", "B <%@><%@><%@><%@><%@><%@><%@>"},
                    {"tn.dest.same", "Same"},
                    {"ERR_BAD_FORMAT", "BAD"},
                    {"and", " و "},
                    {"rial", "ریال"}};
        Table en = fa;
        en["and"] = " and ";
        en["rial"] = "Rial";
        writeTables(fa, en);
    }

    static BKDecoded<BKTracedText> decode(const std::string& reply) {
        return BKTransferToMyAccountService::create()->decode(ok(reply));
    }
};

std::string booked(const std::string& source, const std::string& destination, const std::string& amount,
                   const std::string& trace = "7001") {
    return *test_bank::packMarkedDigitPairs(source + destination + kDate + trace + amount);
}

BKDecoded<BKTracedText> traced(std::string text, std::string trace = "7001") {
    return BKTracedText{std::move(text), std::move(trace)};
}

// Field 0 is cut by position; a balance field's first character is its sign only when it is "+" or "-",
// and is skipped in any case; the sign goes before the number in English and after it in Persian; the
// source's currency words both amounts. The trace is kept beside the text, its zeros and all.
TEST_F(OwnAccountTransferTest, TheTextCarriesTheBookedTransferAndTheSignedBalance) {
    const std::string rial = "tn00|" + booked(kSaraRial, kSaraSavings, "5000000") + "|";
    const std::string head = "<" + kSaraRial + "><" + kSaraSavings + "><1403/05/21><5,000,000 ";
    struct Case {
        int language;
        std::string reply;
        BKDecoded<BKTracedText> decoded;
    };
    const std::vector<Case> cases = {
        {kEnglish, rial, traced("S " + head + "Rial><7001>")},
        {kEnglish, rial + "-" + marked("2500000") + "|",
         traced("B " + head + "Rial><7001><-2,500,000 Rial><>")},
        {kPersian, rial + "-" + marked("2500000") + "|",
         traced("B " + head + "ریال><7001><2,500,000- ریال><>")},
        {kEnglish, rial + "+" + marked("0") + "|", traced("B " + head + "Rial><7001><+0 Rial><>")},
        // No sign: the first character is still no part of the number.
        {kEnglish, rial + "7" + marked("120") + "|", traced("B " + head + "Rial><7001><120 Rial><>")},
        {kEnglish, "tn00|" + booked(kSaraDollar, kDollarTwo, "250") + "|+" + marked("98456") + "|",
         traced("B <" + kSaraDollar + "><" + kDollarTwo +
                "><1403/05/21><250 United States dollar><7001><+984 United States dollar and 56 Cent><>")},
        {kPersian, "tn00|" + booked(kSaraDollar, kDollarTwo, "250") + "|",
         traced("S <" + kSaraDollar + "><" + kDollarTwo + "><1403/05/21><250 " + kDollarFa + "><7001>")},
        {kEnglish, "tn00|" + booked(kSaraRial, kSaraSavings, "5000000", "0042") + "|",
         traced("S " + head + "Rial><0042>", "0042")},
        {kEnglish, "tn01tn.dest.same", BKReplyError::message("Same")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        setLanguage(c.language);
        EXPECT_EQ(decode(c.reply), c.decoded);
    }
}

// Field 0 needs an amount digit behind its 38; a balance needs a character, a marker and a pair.
TEST_F(OwnAccountTransferTest, RepliesShorterThanTheLayoutAreBadFormat) {
    setLanguage(kEnglish);
    const std::string rial = "tn00|" + booked(kSaraRial, kSaraSavings, "5") + "|";
    for (const std::string& reply : {
             std::string("tn00||"),
             "tn00|" + marked(kSaraRial + kSaraSavings + kDate + "7001") + "|",
             rial + "|",
             rial + "+|",
             rial + "+u|",
             rial + "+p|",
         }) {
        EXPECT_EQ(decode(reply), BKDecoded<BKTracedText>(BKReplyError::badFormat())) << reply;
    }
}

// The password, the account code, the destination, the amount's digits and the settlement text or "-".
TEST_F(OwnAccountTransferTest, TheRequestSendsTheAmountsDigits) {
    struct Case {
        std::string amount;
        std::string settlement;
        std::string fields;
    };
    const std::vector<Case> cases = {
        {"5000000", "", "7391 j1 " + kSaraSavings + " 5000000 -"},
        {"5,000", "-", "7391 j1 " + kSaraSavings + " 5000 -"},
        {"12", "INV-42", "7391 j1 " + kSaraSavings + " 12 INV-42"},
    };
    for (const auto& c : cases) {
        auto command = BKTransferToMyAccountService::create();
        command->setAccountPassword("7391");
        command->setAccountNumber("j1");
        command->setDestinationAccountNumber(kSaraSavings);
        command->setAmount(BKAmount::fromText(c.amount).value());
        command->setSettlementID(c.settlement);
        std::string line;
        for (const auto& field : command->requestFields())
            line += (line.empty() ? "" : " ") + field;
        EXPECT_EQ(line, c.fields);
    }
}

} // namespace
} // namespace own_account_transfer_test
