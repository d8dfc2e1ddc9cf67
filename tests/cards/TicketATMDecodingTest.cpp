// The cardless withdrawal ticket decoded from reply texts alone.
#include "cards/BKTicketATMService.h"
#include "tests/accounts/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ticket_atm_decoding_test {
namespace {

class TicketATMDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables({{"wpa.share.msg", "F <%@><%@><%@><%@><%@>"}, {"ERR_BAD_FORMAT", "BAD"}},
                    {{"wpa.share.msg", "E <%@><%@><%@><%@><%@>"}, {"ERR_BAD_FORMAT", "BAD"}});
        setLanguage(kEnglish);
    }

    static BKATMTicket ticket(std::string card, std::string code, std::string amount, std::string expiry,
                              std::string date) {
        BKATMTicket t;
        t.sourceCard = std::move(card);
        t.withdrawCode = std::move(code);
        t.amount = std::move(amount);
        t.expiry = std::move(expiry);
        t.transactionDate = std::move(date);
        t.smsText = "E <" + t.sourceCard + "><" + t.amount + "><" + t.withdrawCode + "><" + t.expiry + "><" +
                    t.transactionDate + ">";
        return t;
    }
};

// The ticket names no trace: its trace stays "", and the withdraw code is never taken for one.
TEST_F(TicketATMDecodingTest, TicketsAreReadFromTheirFiveFields) {
    const std::string card = marked("6037991234567890");
    const std::string code = marked("12345698765432");
    const std::string expiry = marked("14030601");
    const std::string date = "1403/05/21 09:30";
    struct Case {
        std::string reply;
        BKDecoded<BKATMTicket> decoded;
    };
    const std::vector<Case> cases = {
        // A 14-digit withdraw field gives its last eight; the expiry is split as yyyy/mm/dd.
        {"wpa0|" + card + "|" + code + "|" + expiry + "|" + marked("1500000") + "|" + date + "|",
         ticket("6037991234567890", "98765432", "1,500,000", "1403/06/01", date)},
        {"wpa0|" + card + "|" + code + "|" + expiry + "|" + marked("500") + "|" + date + "|",
         ticket("6037991234567890", "98765432", "500", "1403/06/01", date)},
        // A marker alone carries no amount; "p" drops the first digit before the six are dropped.
        {"wpa0|" + card + "|" + markedWith('p', "0123456789") + "|" + expiry + "|x|" + date + "|",
         ticket("6037991234567890", "789", "", "1403/06/01", date)},
        // Six digits are the least: an empty code, a date cut short.
        {"wpa0|" + card + "|" + marked("123456") + "|" + marked("140306") + "|x|" + date + "|",
         ticket("6037991234567890", "", "", "1403/06/", date)},
        {"wpa1card.blocked", BKReplyError::message("card.blocked")},
        {"wpa0|" + card + "|" + code + "|" + expiry + "|" + marked("500") + "|", BKReplyError::badFormat()},
        {"wpa0|" + card + "|" + code + "|" + expiry + "||" + date + "|", BKReplyError::badFormat()},
        {"wpa0|" + card + "|" + marked("1234") + "|" + expiry + "|x|" + date + "|",
         BKReplyError::badFormat()},
        {"wpa0|" + card + "|" + code + "|" + marked("1403") + "|x|" + date + "|", BKReplyError::badFormat()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(BKTicketATMService::create()->decode(ok(c.reply)), c.decoded);
    }
}

// The bank sends the request's moment as "yyyymmdd hhmmss": it is written as receipts write a date and
// a time, on the receipt and in the text shared and kept alike. A text of another shape stays as sent.
TEST_F(TicketATMDecodingTest, TheRequestsMomentIsWrittenAsReceiptsWriteTimes) {
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"14030521 103015", "1403/05/21 10:30:15"},
        {"14030521 093000", "1403/05/21 09:30:00"},
        {"14030521", "1403/05/21"},
        {"14030521 1030", "1403/05/21 1030"},
        {"1403/05/21 09:30", "1403/05/21 09:30"},
        {"1403052 103015", "1403052 103015"},
        {"14030521 10:30", "14030521 10:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const auto decoded = BKTicketATMService::create()->decode(
            ok("wpa0|" + marked("6037991234567890") + "|" + marked("12345698765432") + "|" +
               marked("14030601") + "|" + marked("1500000") + "|" + c.sent + "|"));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->transactionDate, c.shown);
        EXPECT_EQ(decoded->smsText,
                  "E <6037991234567890><1,500,000><98765432><1403/06/01><" + std::string(c.shown) + ">");
    }
}

TEST_F(TicketATMDecodingTest, TheSmsTextFollowsTheLanguage) {
    setLanguage(kPersian);
    const auto decoded =
        BKTicketATMService::create()->decode(ok("wpa0|" + marked("6037") + "|" + marked("12345698765432") +
                                                "|" + marked("14030601") + "|" + marked("50000") + "|d|"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->smsText, "F <6037><50,000><98765432><1403/06/01><d>");
}

} // namespace
} // namespace ticket_atm_decoding_test
