/*
 * Tests turning raw reply bytes into parts and then into text. BKReplyParser::split cuts a reply
 * into command, action code, key, '~' parameters and '|' data fields, or refuses it. BKWordReply
 * words those parts through a localizer. ProbeService runs whole replies through the network path,
 * where the HTTP status decides which text is shown. BKReadReply with BKIsOwnRefusalOfWord decides
 * whether a reply is the bank refusing a given command.
 */
#include "core/BKReply.h"
#include "core/BKReplyParser.h"
#include "core/BKReplyWording.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reply_parsing_test {
namespace {

using Strings = std::vector<std::string>;

// One row of the split table, with the reply given as raw bytes so that malformed UTF-8 can be fed
// in.
struct SplitCase {
    const char* name;
    std::string reply;
    std::optional<BKReplyParts> expected; // nothing: the reply does not fit the layout
};

// Builds the expected parts in the parser's field order. Parameters and fields default to empty,
// so each row lists only what it holds.
BKReplyParts parts(std::string command, std::string action, std::string key, Strings params = {},
                   Strings fields = {}) {
    return BKReplyParts{std::move(command), std::move(action), std::move(key), std::move(params),
                        std::move(fields)};
}

// The rows trace the layout: a three-character command, one action character, then a key up to the
// first '~' or '|'. After that come '~'-terminated parameters closed by a '|', and then
// '|'-terminated fields. For example "vrs0k~5.97~x~|f1|" gives key "k", params {"5.97", "x"} and
// fields {"f1"}. Tildes count only when a bar follows, and a piece left without its terminator is
// dropped. Spaces, tabs, CR and LF after the key are trimmed, but not before it. Any invalid UTF-8
// refuses the whole reply.
TEST(ReplySplitTest, SplitsEveryShapeAndRefusesWhatDoesNotFit) {
    const std::vector<SplitCase> cases = {
        {"plain key", "bal0x.y", parts("bal", "0", "x.y")},
        {"params then one bar", "bal1k~5~7~|", parts("bal", "1", "k", {"5", "7"})},
        {"data fields", "bal0k|12|34|", parts("bal", "0", "k", {}, {"12", "34"})},
        {"params and fields", "vrs0k~5.97~x~|f1|", parts("vrs", "0", "k", {"5.97", "x"}, {"f1"})},
        {"no bar: tildes belong to the key", "bal1k~5~", parts("bal", "1", "k~5~")},
        {"unterminated param is lost", "bal1k~5|", parts("bal", "1", "k")},
        {"unterminated field is lost", "bal0k|12|34", parts("bal", "0", "k", {}, {"12"})},
        {"field equal to the key stays", "bal0k|k|", parts("bal", "0", "k", {}, {"k"})},
        {"param equal to the key stays", "bal1k~k~|", parts("bal", "1", "k", {"k"})},
        {"empty field between bars", "bal0k||", parts("bal", "0", "k", {}, {""})},
        {"bare bar: empty key, no fields", "bal0|", parts("bal", "0", "")},
        {"extra trailing bars are empty fields", "bal0k|1|||", parts("bal", "0", "k", {}, {"1", "", ""})},
        {"other action code", "balXk", parts("bal", "X", "k")},
        {"line end after the key", "bal1k\n", parts("bal", "1", "k")},
        {"line ends and blanks after the key", "bal1k \t\r\n", parts("bal", "1", "k")},
        {"blank after the key before its params", "bal1k ~5~|", parts("bal", "1", "k", {"5"})},
        {"blank after the key before its fields", "bal0k |12|", parts("bal", "0", "k", {}, {"12"})},
        {"line end before the key stays", "bal1\nk", parts("bal", "1", "\nk")},
        {"vertical tab after the key stays", "bal1k\v", parts("bal", "1", "k\v")},
        {"no-break space after the key stays", "bal1k\u00a0", parts("bal", "1", "k\u00a0")},
        {"only a line end after the action code", "bal0\r\n", std::nullopt},
        {"characters, not bytes", "بال۰کلید|۱|", parts("بال", "۰", "کلید", {}, {"۱"})},
        {"empty", "", std::nullopt},
        {"command only", "bal", std::nullopt},
        {"no message part", "bal0", std::nullopt},
        {"invalid byte", "bal0k\xff|", std::nullopt},
        {"truncated sequence", "bal0\xd8", std::nullopt},
        {"overlong encoding", "bal0\xc0\xaf", std::nullopt},
        {"encoded surrogate", "bal0\xed\xa0\x80", std::nullopt},
        {"embedded NUL is text", std::string("bal0a\0b", 7), parts("bal", "0", std::string("a\0b", 3))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BKReplyParser::split(c.reply), c.expected) << c.name;
    }
}

// Missing indexes, even the largest size_t, give nullopt instead of reading past the lists.
TEST(ReplySplitTest, ReadsOfMissingElementsAreBounded) {
    const auto reply = BKReplyParser::split("bal1k~5~|12|");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->messageParam(0), "5");
    EXPECT_EQ(reply->messageParam(1), std::nullopt);
    EXPECT_EQ(reply->dataField(0), "12");
    EXPECT_EQ(reply->dataField(1), std::nullopt);
    EXPECT_EQ(reply->dataField(static_cast<std::size_t>(-1)), std::nullopt);
}

// Words replies through a small table; keys it lacks come back as themselves, as the real tables do.
class ReplyWordingTest : public testing::Test {
protected:
    // A reply that does not fit fails the test here. It also returns a marker string so that the
    // caller's EXPECT_EQ still runs and prints both sides.
    std::string word(const std::string& reply) {
        const auto parts = BKReplyParser::split(reply);
        EXPECT_TRUE(parts) << reply;
        return parts ? BKWordReply(*parts, localize) : std::string("<bad format>");
    }

    // The transparent std::less<> lets find take the localizer's string_view directly.
    // "604555.website" is the entry whose text fills the %@ that comes after the parameters.
    std::map<std::string, std::string, std::less<>> table = {
        {"5", "five"},
        {"7", "seven"},
        {"A", "a"},
        {"B", "b"},
        {"noservice", "No service"},
        {"604555.website", "www.bank"},
        {"two", "a [0] b [1]"},
        {"swapped", "[1] then [0]"},
        {"three", "[0]/[1]/[2]"},
        {"site", "%@ at %@"},
        {"pct", "100%d %@ 5%"},
        {"ft.limit.reached", "limit [0]"},
        {"03", "three-zero"},
        {"other.cus.acct", "account [0]"},
        {"other.cus.acct.old", "old account"},
        {"empty", ""},
    };
    // Captures this, so the lambda reads the table as it stands when called. A key without an
    // entry comes back unchanged.
    BKLocalizer localize = [this](std::string_view key) {
        const auto found = table.find(key);
        return found == table.end() ? std::string(key) : found->second;
    };
};

// With action 0, the key is worded only when there are no data fields. In "site~v5~|" the first %@
// takes v5 and the second takes the site entry. The "pct" row shows that %d and a lone % stay
// literal.
TEST_F(ReplyWordingTest, ActionZeroWordsNoticesAndLeavesDataRepliesEmpty) {
    EXPECT_EQ(word("bal05"), "five");
    EXPECT_EQ(word("bal0x.y"), "x.y") << "a key without entry shows as itself";
    EXPECT_EQ(word("bal0k|12|34|"), "") << "data reply";
    EXPECT_EQ(word("bal0site~v5~|"), "v5 at www.bank") << "the bank's site follows the parameters";
    EXPECT_EQ(word("bal0site~v5~|f|"), "") << "fields make it a data reply";
    EXPECT_EQ(word("bal0pct~x~|"), "100x www.bank 5%") << "only the bounded formats expand";
}

// Parameters are worded through the table too ("5" becomes "five"). Placeholders take them in the
// order the placeholders appear, whatever their number: "[1] then [0]" with A and B gives "a then
// b". Extra parameters are dropped, and missing ones are left empty. When there are no parameters,
// the data fields take their place.
TEST_F(ReplyWordingTest, ActionOneFillsTemplatesInListOrder) {
    EXPECT_EQ(word("bal1two~5~7~|"), "a five b seven");
    EXPECT_EQ(word("bal1swapped~A~B~|"), "a then b") << "arguments follow list order, not numbers";
    EXPECT_EQ(word("bal1two~5~7~9~|"), "a five b seven") << "parameters beyond the template";
    EXPECT_EQ(word("bal1three~5~|"), "five//") << "placeholders beyond the list stay empty";
    EXPECT_EQ(word("bal1two|5|7|"), "a five b seven") << "data fields stand in for parameters";
    EXPECT_EQ(word("bal1two~|5|"), "a five b ") << "an empty param list falls back to the fields";
}

// For ft.limit.reached a parameter gains a "0" prefix, so "3" looks up "03". A data field is used
// as sent. other.cus.acct with one parameter switches to the ".old" entry. With two parameters,
// the second one fills [0].
TEST_F(ReplyWordingTest, SpecialKeysApplyToParametersOnly) {
    EXPECT_EQ(word("bal1ft.limit.reached~3~|"), "limit three-zero");
    EXPECT_EQ(word("bal1ft.limit.reached|3|"), "limit 3") << "no \"0\" prefix with data fields";
    EXPECT_EQ(word("bal1other.cus.acct~X~|"), "old account");
    EXPECT_EQ(word("bal1other.cus.acct~X~Y~|"), "account Y");
    EXPECT_EQ(word("bal1other.cus.acct|X|"), "account X");
}

// If action 1 words to nothing, including an empty key, the "noservice" text is shown. Action
// codes other than 0 and 1 give empty text.
TEST_F(ReplyWordingTest, ActionOneWithNothingWordedSaysNoService) {
    EXPECT_EQ(word("bal1empty"), "No service");
    EXPECT_EQ(word("bal1empty~5~|"), "No service");
    EXPECT_EQ(word("bal1|"), "No service");
    EXPECT_EQ(word("bal15"), "five");
    EXPECT_EQ(word("bal2two~5~|"), "") << "other action codes word nothing";
}

// The base parsing of whole replies as they arrive from the network, by HTTP status.
class ReplyStatusTest : public ServiceTest {
protected:
    // The base SetUp must run before writeResources, and the service reads its texts from these
    // resources.
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"x.y", "Done"},
                        {"bad.req", "Refused"},
                        {"ERR_BAD_FORMAT", "Unreadable"},
                        {"http.408", "Slow"},
                        {"http.503", "Away"},
                        {"http.504", "Gateway"},
                        {"http.error", "HTTP trouble"}});
    }
};

// At 200 the body is parsed, and any reply that cannot be split shows the ERR_BAD_FORMAT text.
// Both occurrences of w.code01 are cut from that page. At 400 and 500 the body is worded as a key.
// At 408, 503 and 504 the status's own text is shown whatever the body holds. Any other status
// shows http.error.
TEST_F(ReplyStatusTest, EveryStatusGivesItsText) {
    struct Case {
        int status;
        std::string body;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {200, "bal0x.y", "Done"},
        {200, "bal0k|12|34|", ""},
        {200, "rcvmsgincorrect", "Unreadable"},
        {200, "bal", "Unreadable"},
        {200, "", "Unreadable"},
        {200, "bal0\xc3", "Unreadable"},
        {200, "w.code01<p>w.code01 blocked</p>", "<p> blocked</p>"},
        {400, "bad.req", "Refused"},
        {500, "no.such.key", "no.such.key"},
        {500, "\xfe\xff", "Unreadable"},
        {408, "bal0x.y", "Slow"},
        {503, "", "Away"},
        {504, "anything", "Gateway"},
        {401, "bal0k|12|34|", "HTTP trouble"},
        {404, "", "HTTP trouble"},
        {302, "bal0x.y", "HTTP trouble"},
    };
    for (const auto& c : cases) {
        // A fresh service per row keeps status and message from carrying over between rows.
        const auto service = ProbeService::create("BKX", "bal");
        sendAndAnswer(*service, testing_support::ScriptedReply::status(c.status, c.body));
        EXPECT_EQ(service->statusCode(), c.status) << c.body;
        EXPECT_EQ(service->parsedMessage(), c.expected) << c.status << " " << c.body;
    }
}

// Only the bank's own words say that it refused a request: a line under the command's word with the
// refusal code, one of the keys it refuses that command with as the body of a 400 or 500, its complaint
// about the request, or its firewall's page. A key of the client's own string tables, another command's
// key, a page or an empty body could come from anything between the client and the bank.
TEST_F(ReplyStatusTest, OnlyTheBanksOwnWordsForTheCommandAreItsRefusal) {
    constexpr std::string_view kKeys[] = {"tn.balance.insufficient", "acc.wrongpassword"};
    struct Case {
        int status;
        std::string body;
        bool refusal;
    };
    // At 200, only action 1 under "tn2" counts, whatever its key. At 400 or 500 the body must be
    // exactly one of the keys, where a trailing CRLF is accepted but a leading blank is not. A 502
    // counts only with the w.code01 page. rcvmsgincorrect counts at 200 and at 400.
    const std::vector<Case> cases = {
        {200, "tn21tn.balance.insufficient", true},
        {200, "tn21a.key.of.its.own~5~|", true},
        {400, "acc.wrongpassword", true},
        {500, "tn.balance.insufficient", true},
        {200, "rcvmsgincorrect", true},
        {400, "rcvmsgincorrect", true},
        {502, "w.code01 The request was rejected", true},
        {200, "tn20|x|", false},
        {200, "tn20tn.balance.insufficient", false},
        {200, "ct21acc.wrongpassword", false},
        {400, "bill.paid", false},
        {500, "acc.wrongpassword\r\n", true},
        {500, " acc.wrongpassword", false},
        {400, "WiFi", false},
        {500, "http.503", false},
        {400, "APPLICATION_UI_OK", false},
        {500, "ERR_BAD_FORMAT", false},
        {500, "x.y", false},
        {400, "", false},
        {500, "<html><body>Internal Server Error</body></html>", false},
        {502, "acc.wrongpassword", false},
        {503, "tn.balance.insufficient", false},
        {500, "\xfe\xff", false},
    };
    for (const auto& c : cases) {
        const BKReply reply = BKReadReply(BKReplyReading::Standard, c.status, c.body);
        EXPECT_EQ(BKIsOwnRefusalOfWord(reply, "tn2", kKeys), c.refusal) << c.status << " " << c.body;
    }
    EXPECT_FALSE(
        BKIsOwnRefusalOfWord(BKReadReply(BKReplyReading::Standard, 400, "acc.wrongpassword"), "tn2", {}))
        << "a command that names no keys has none";
}

// A data reply keeps every part for the command, shows no text, and plays one sound.
TEST_F(ReplyStatusTest, ADataReplyKeepsItsPartsForTheCommand) {
    const auto service = ProbeService::create("BKX", "bal");
    sendAndAnswer(*service, testing_support::ScriptedReply::ok("bal0k~p1~|12|34|"));
    EXPECT_EQ(service->parts(), (BKReplyParts{"bal", "0", "k", {"p1"}, {"12", "34"}}));
    EXPECT_EQ(service->parsedMessage(), "") << "a data reply leaves the text to the command";
    EXPECT_EQ(env.sounds().played().size(), 1u) << "the tap sound";
}

} // namespace
} // namespace reply_parsing_test
