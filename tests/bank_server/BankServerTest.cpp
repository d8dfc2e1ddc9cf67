/*
 * Exercises a local test bank in layers: answerRequest turns one request body into a status and
 * reply text against a CommandTable and the BankData loaded from the shipped data file,
 * parseBankData refuses data files that break their rules, the digit packers must round-trip, and
 * parseControl reads the texts that script later replies. TestBank then serves the same protocol
 * over HTTPS, with certificates made once per suite and a fresh bank started for each test.
 * Clients in these tests trust only the test CA and always have a deadline. Replies scripted
 * through /__control or control() answer the following requests one each, in order, and reset
 * clears them together with the request record.
 */
#include "core/BKAccountRules.h"
#include "core/BKReplyFields.h"
#include "testing/TemporaryFolder.h"
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/TestBank.h"
#include "testing/bank_server/TestCertificates.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace bank_server_test {
namespace {

using namespace test_bank;

// Sara, the main customer of the shipped data set, as her client starts every request.
const std::string kSara = "mobile=989121110001&user=Q7m2Kd83&msg=";

// Fails the calling test without stopping it when the file cannot be loaded, and still returns
// whatever data the load holds; EXPECT rather than ASSERT because ASSERT cannot be used in a
// function that returns a value.
BankData shippedData() {
    BankDataLoad load = loadBankDataFile(TestBank::defaultDataFile());
    EXPECT_TRUE(load.ok()) << load.error;
    return load.data;
}

// ---- The protocol, without a network ----

TEST(BankProtocolTest, AnswersEachRequestTheWayTheClientReadsIt) {
    struct Case {
        std::string body;
        std::string reply;
    };
    // A version below the data set's 5.96 gets vrs.new with 5.96 as its parameter, while 5.96 or
    // anything higher, such as 10.0, gets vrs.current with the sent version echoed back. Short
    // command words are padded to three characters with "_", so "zz" is refused as
    // "zz_1noservice".
    const Case cases[] = {
        // The version check is a data reply whose parameter the client words with its own template.
        {kSara + "vrs 5.90|4.0", "vrs0vrs.new~5.96~|5.96|"},
        {kSara + "vrs 5.96|4.0", "vrs0vrs.current~5.96~|5.96|"},
        {kSara + "vrs 10.0|4.0", "vrs0vrs.current~10.0~|10.0|"},
        {kSara + "lgt|4.0", "lgt0lgt.done"},
        // Commands the bank does not know are refused under their first three characters.
        {kSara + "chq 0100123456000 7391|4.0", "chq1noservice"},
        {kSara + "vrs5.96|4.0", "vrs1noservice"},
        {kSara + "zz|4.0", "zz_1noservice"},
        // Who sent it is checked before anything else about the command.
        {"mobile=989129999999&user=Q7m2Kd83&msg=vrs 5.96|4.0", "session.invalid"},
        {"mobile=989121110001&user=Q7m2Kd84&msg=vrs 5.96|4.0", "session.invalid"},
        {"mobile=&user=&msg=vrs 5.96|4.0", "session.invalid"},
        {"mobile=989121110001&user=&msg=lgt|4.0", "session.invalid"},
        {"mobile=989129999999&user=x&msg=bal|4.0", "session.invalid"},
        {"mobile=989129999999&user=x&msg=vrs", "session.invalid"},
        // Requests the bank cannot read.
        {kSara + "vrs 5.96", "rcvmsgincorrect"},
        {kSara + "vrs 5.96|", "rcvmsgincorrect"},
        {kSara + "vrs 5.96|4.0|4.0", "rcvmsgincorrect"},
        {kSara + "vrs|4.0", "rcvmsgincorrect"},
        {kSara + "vrs |4.0", "rcvmsgincorrect"},
        {kSara + "vrs 5.96 6|4.0", "rcvmsgincorrect"},
        {kSara + "vrs five|4.0", "rcvmsgincorrect"},
        {kSara + "vrs 5..96|4.0", "rcvmsgincorrect"},
        {kSara + "vrs 99999999999.1|4.0", "rcvmsgincorrect"},
        {kSara + "lgt now|4.0", "rcvmsgincorrect"},
        {kSara + "|4.0", "rcvmsgincorrect"},
        {kSara + " vrs|4.0", "rcvmsgincorrect"},
        {kSara, "rcvmsgincorrect"},
        {"user=Q7m2Kd83&mobile=989121110001&msg=lgt|4.0", "rcvmsgincorrect"},
        {"mobile=989121110001&msg=lgt|4.0", "rcvmsgincorrect"},
        {"mobile=989121110001&user=Q7m2Kd83", "rcvmsgincorrect"},
        {"mobile", "rcvmsgincorrect"},
        {"", "rcvmsgincorrect"},
    };
    const CommandTable commands = standardCommands();
    BankData data = shippedData();
    // Every case expects status 200: a refusal travels in the reply body, never in the HTTP
    // status.
    for (const Case& c : cases) {
        EXPECT_EQ(answerRequest(commands, data, c.body), (BankReply{200, c.reply})) << c.body;
    }
}

// Renders what the table handed the handler so a test can compare it as text: the command word,
// each field in brackets, who may have sent it and the version, which is empty when the form has
// none. For example "rstfin+a++e|4.0" becomes "rstfin:[a][][e]:anyone:4.0".
BankReply echoFields(const CommandContext& context) {
    std::string text = std::string(context.commandWord) + ":";
    for (const std::string& field : context.fields) {
        text += "[" + field + "]";
    }
    return {200, text + (context.customer ? ":customer" : ":anyone") + ":" + std::string(context.version)};
}

// Later commands join their fields with "+" or send free text and some end without a version: the table
// splits each form the way the client builds it.
TEST(BankProtocolTest, CommandFormsSplitFieldsTheWayTheClientJoinsThem) {
    CommandTable commands;
    ASSERT_TRUE(
        commands.add({"rstfin", FieldForm::Plus, VersionSuffix::Required, Caller::Anyone, echoFields}));
    ASSERT_TRUE(
        commands.add({"reset+", FieldForm::FreeText, VersionSuffix::Required, Caller::Anyone, echoFields}));
    ASSERT_TRUE(
        commands.add({"lgn", FieldForm::Blanks, VersionSuffix::Absent, Caller::Customer, echoFields}));
    ASSERT_TRUE(
        commands.add({"mssplgn", FieldForm::Blanks, VersionSuffix::Absent, Caller::Anyone, echoFields}));
    // add refuses a word already in the table, an empty word and a missing handler, and the first
    // registration of "lgn" stays in force.
    EXPECT_FALSE(commands.add({"lgn", FieldForm::Blanks, VersionSuffix::Absent, Caller::Anyone, echoFields}));
    EXPECT_FALSE(commands.add({"", FieldForm::Blanks, VersionSuffix::Absent, Caller::Anyone, echoFields}));
    EXPECT_FALSE(commands.add({"xyz", FieldForm::Blanks, VersionSuffix::Absent, Caller::Anyone, nullptr}));

    struct Case {
        std::string body;
        std::string reply;
    };
    // "reset+" keeps its "+" because the whole rest is free text, an "lgn" that carries a version
    // is unreadable since its form has none, and "rstfin a" fails to match the plus form, so with
    // no sender it gets the same session.invalid that an unknown command from an unknown sender
    // gets.
    const Case cases[] = {
        {"mobile=&user=&msg=rstfin+a+b+c+d+e|4.0", "rstfin:[a][b][c][d][e]:anyone:4.0"},
        {"mobile=&user=&msg=rstfin+a++e|4.0", "rstfin:[a][][e]:anyone:4.0"},
        {"mobile=&user=&msg=reset+My phone 12|4.0", "reset+:[My phone 12]:anyone:4.0"},
        {kSara + "lgn 582914", "lgn:[582914]:customer:"},
        {kSara + "lgn 582914|4.0", "rcvmsgincorrect"},
        {"mobile=&user=&msg=lgn 582914", "session.invalid"},
        {"mobile=&user=&msg=mssplgn", "mssplgn::anyone:"},
        {"mobile=&user=&msg=rstfin a|4.0", "session.invalid"},
    };
    BankData data = shippedData();
    for (const Case& c : cases) {
        // Only the body is compared here; the status is covered by the first protocol test.
        EXPECT_EQ(answerRequest(commands, data, c.body).body, c.reply) << c.body;
    }
}

// Any bytes at all, and every small corruption of a good request, get a reply without a crash or a read
// past the end (the sanitizer build checks the latter).
TEST(BankProtocolTest, CorruptedRequestsAlwaysGetAReply) {
    const CommandTable commands = standardCommands();
    BankData data = shippedData();
    // A fixed seed makes every round repeat exactly, so a failing body can be reproduced from the
    // printed message.
    std::mt19937 random(20240611);
    const std::string good[] = {kSara + "vrs 5.96|4.0", kSara + "lgt|4.0",
                                "mobile=&user=&msg=rstfin+a+b|4.0"};
    // Separators of the protocol, digits, letters from the command words and two high bytes, so
    // edits are likely to land on text the parser cares about.
    const std::string alphabet = "&=|~+ .0123456789abmsgvrlt\xff\xc3";
    for (int round = 0; round < 20000; ++round) {
        std::string body = good[random() % std::size(good)];
        // Between one and four edits are applied to each good request.
        const int edits = 1 + static_cast<int>(random() % 4);
        // Stops early once an edit has emptied the body; an empty body is still sent and must be
        // answered.
        for (int e = 0; e < edits && !body.empty(); ++e) {
            const std::size_t at = random() % body.size();
            // Each edit replaces one character, erases one to three characters (erase stops at the
            // end of the string) or cuts the body off at the chosen position.
            switch (random() % 3) {
            case 0:
                body[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                body.erase(at, 1 + random() % 3);
                break;
            default:
                body.resize(at);
            }
        }
        const BankReply reply = answerRequest(commands, data, body);
        EXPECT_EQ(reply.status, 200) << body;
        EXPECT_FALSE(reply.body.empty()) << body;
    }
}

// ---- The data set ----

TEST(BankDataTest, ShippedDataSetHoldsWhatTestsNeed) {
    const BankData data = shippedData();
    EXPECT_EQ(data.latestVersion, "5.96");
    ASSERT_GE(data.customers.size(), 2u);
    bool rial = false, foreign = false, positive = false, negative = false;
    for (const Account& account : data.accounts) {
        // The bank's own check and the client's must agree on every number the bank hands out.
        EXPECT_TRUE(isAccountNumberValid(account.number)) << account.number;
        // Currency code "00" is the rial; any other code counts as foreign.
        rial = rial || account.currencyCode() == "00";
        foreign = foreign || account.currencyCode() != "00";
        positive = positive || account.balance > 0;
        negative = negative || account.balance < 0;
    }
    // The data set must hold at least one rial and one foreign account and at least one positive
    // and one negative balance.
    EXPECT_TRUE(rial && foreign && positive && negative);
    EXPECT_FALSE(data.cards.empty());
    // Sign-in compares the user name case-sensitively: changing only the first letter's case finds
    // nobody.
    EXPECT_NE(data.findSignedInCustomer("989121110001", "Q7m2Kd83"), nullptr);
    EXPECT_EQ(data.findSignedInCustomer("989121110001", "q7m2Kd83"), nullptr);
}

TEST(BankDataTest, RefusesADataSetThatBreaksItsRules) {
    const std::string base = "version 5.96 # v\n"
                             "customer 989121110001 Q7m2Kd83 582914 Sara Ahmadi # c\n";
    struct Case {
        std::string lines;
        std::string error;
    };
    // Each record line must end in a non-empty "# ..." comment, account numbers and card numbers
    // carry their own check digits, a card's account must belong to the same customer, and a card
    // kind needs a four-digit PIN.
    const Case cases[] = {
        {"account 0100123456001 989121110001 7391 10 # wrong check digit\n", "line 3: account 0100123456001"},
        {"account 0200001001009 989121110001 7391 # no balance\n", "line 3: an account line"},
        {"account 0100123456000 989121110001 7391 12x # bad balance\n", "line 3: the balance"},
        {"account 0100123456000 989121110001 7391 10\n", "line 3: every record says what it is for"},
        {"account 0100123456000 989121110001 7391 10 #\n", "line 3: every record says what it is for"},
        {"account 0100123456000 989121110009 7391 10 # nobody's\n", "belongs to unknown customer"},
        {"lease 1 # unknown kind\n", "line 3: unknown record kind \"lease\""},
        {"customer 989121110001 Q7m2Kd83 1 Again # twice\n", "line 3: customer 989121110001 is listed twice"},
        {"card 6045551012345671 989121110001 0100123456000 1 1406 # Luhn\n", "line 3: card 6045551012345671"},
        {"card 6045551012345670 989121110001 0100123456000 1 1406 # no account\n", "is not an account of"},
        {"card 6045551012345670 989121110001 0100123456000 1 1406 2 # kind without PIN\n",
         "line 3: a card line"},
        {"card 6045551012345670 989121110001 0100123456000 1 1406 5 4821 # kind\n",
         "needs a kind of 2, 3 or 4"},
        {"card 6045551012345670 989121110001 0100123456000 1 1406 2 482 # PIN\n",
         "needs a PIN of four digits"},
        {"version 5.97 # again\n", "line 3: a second version line"},
    };
    for (const Case& c : cases) {
        const BankDataLoad load = parseBankData(base + c.lines);
        EXPECT_NE(load.error.find(c.error), std::string::npos) << c.lines << " gave: " << load.error;
        // A line refused as faulty leaves no account in the returned data.
        EXPECT_TRUE(load.data.accounts.empty());
    }
    // Negative balances are allowed, and a customer's name runs to the comment, so "Sara Ahmadi"
    // keeps both words.
    const BankDataLoad good = parseBankData(base + "account 0100123456000 989121110001 7391 -10 # fine\n");
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.data.customers.at(0).name, "Sara Ahmadi");
    EXPECT_EQ(good.data.accounts.at(0).balance, -10);
    // A file without a version line is refused even when every other line is sound.
    EXPECT_FALSE(parseBankData("customer 989121110001 Q7m2Kd83 582914 Sara # no version\n").ok());
}

// ---- Packing digit fields ----

TEST(DigitPackingTest, TheClientUnpacksWhatTheBankPacks) {
    // The plain packer needs an even number of digits; each pair becomes one byte holding the
    // pair's value, so "120599" packs to 12, 5 and 99, which is the byte string checked below.
    for (const std::string digits : {"", "120599", "0000", "99", "0100123456000125"}) {
        const auto packed = packDigitPairs(digits);
        ASSERT_TRUE(packed) << digits;
        EXPECT_EQ(unpackDigitPairs(*packed), digits);
    }
    // The marked packer also accepts an odd number of digits such as "7" or "123" and gives back
    // exactly what went in.
    for (const std::string digits : {"", "7", "123", "0123", "0100123456000"}) {
        const auto packed = packMarkedDigitPairs(digits);
        ASSERT_TRUE(packed) << digits;
        EXPECT_EQ(unpackMarkedDigitPairs(*packed), digits);
    }
    EXPECT_EQ(packDigitPairs("120599"), std::string("\x0c\x05\x63"));
    // An odd count and any non-digit make the plain packer return nothing; the marked one refuses
    // non-digits too.
    EXPECT_FALSE(packDigitPairs("123"));
    EXPECT_FALSE(packDigitPairs("1a"));
    EXPECT_FALSE(packMarkedDigitPairs("12-"));
}

// ---- Control texts ----

TEST(ControlTest, ReadsOrdersAndRefusesEverythingElse) {
    // A control sets only the fields it names; everything else keeps the default of a fresh
    // ScriptedReply, so comparing whole replies also checks that nothing else changed.
    ScriptedReply unavailable;
    unavailable.status = 503;
    EXPECT_EQ(parseControl("status=503").reply, unavailable);

    ScriptedReply trickled;
    trickled.delivery = Delivery::Trickle;
    trickled.trickleChunks = 5;
    trickled.trickleInterval = std::chrono::milliseconds(1000);
    // "NxS" means N chunks sent S seconds apart: "5x1" is 5 chunks a second apart, and "3x0.25" is
    // 3 chunks 250 milliseconds apart.
    EXPECT_EQ(parseControl("trickle=5x1").reply, trickled);
    trickled.trickleChunks = 3;
    trickled.trickleInterval = std::chrono::milliseconds(250);
    EXPECT_EQ(parseControl("trickle=3x0.25").reply, trickled);

    ScriptedReply scripted;
    scripted.status = 500;
    scripted.body = "a&b=c|d";
    // body takes everything after "body=" as it stands, including "&", "=" and "|", so it must be
    // the last key.
    EXPECT_EQ(parseControl("status=500&body=a&b=c|d").reply, scripted);
    EXPECT_EQ(parseControl("garbage=1").reply->body, std::string(kInvalidUtf8Reply));
    EXPECT_EQ(parseControl("garbage=short").reply->body, std::string(kShortReply));
    EXPECT_EQ(parseControl("stall=1").reply->delivery, Delivery::Stall);
    EXPECT_TRUE(parseControl("reset").reset);
    // fill=1048577 is accepted while 1073741825 (2^30 + 1) is refused below.
    EXPECT_EQ(parseControl("fill=1048577").reply->fillTo, 1048577u);
    ScriptedReply filled;
    filled.fillTo = 5;
    filled.body = "x";
    EXPECT_EQ(parseControl("fill=5&body=x").reply, filled);

    // A refused text sets an error and gives no reply: unknown keys, a status outside 100 to 599,
    // a trickle count of 0, an interval of 61 seconds or with four decimals, a trailing "&", and
    // any mix of stall, trickle and fill, or of garbage with body, in either order.
    for (const char* bad : {"",
                            "status=99",
                            "status=600",
                            "status=",
                            "status=2OO",
                            "trickle=0x1",
                            "trickle=5",
                            "trickle=5x61",
                            "trickle=5x0.1234",
                            "trickle=5x-1",
                            "stall=2",
                            "stall=1&trickle=2x1",
                            "garbage=2",
                            "garbage=1&body=x",
                            "colour=red",
                            "status",
                            "status=503&",
                            "fill=0",
                            "fill=1073741825",
                            "fill=1k",
                            "fill=5&trickle=2x1",
                            "trickle=2x1&fill=5",
                            "fill=5&stall=1"}) {
        const ControlCommand command = parseControl(bad);
        EXPECT_FALSE(command.error.empty()) << bad;
        EXPECT_FALSE(command.reply) << bad;
    }
}

// ---- The bank over HTTPS ----

class TestBankTest : public ::testing::Test {
protected:
    // The certificates are made once for the whole suite in a temporary folder that lives until
    // TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        folder_ = new testing_support::TemporaryFolder;
        certificates_ = makeTestCertificates(folder_->path() / "certificates");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // Each test gets a freshly started bank; the port comes back from start, and a failure aborts
    // the test with the bank's own error text.
    void SetUp() override {
        ASSERT_TRUE(certificates_) << "scripts/make-test-certificates failed";
        const auto port = bank_.start(certificates_->serverCertificate, certificates_->serverKey);
        ASSERT_TRUE(port) << bank_.lastError();
        port_ = *port;
    }

    // A client that trusts only the test CA; every wait has a deadline.
    std::unique_ptr<httplib::SSLClient> client(std::chrono::seconds readTimeout = std::chrono::seconds(10)) {
        auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
        c->set_ca_cert_path(certificates_->caCertificate.c_str());
        c->enable_server_certificate_verification(true);
        c->set_connection_timeout(std::chrono::seconds(5));
        // The read timeout is a parameter so the stall test can give up after one second and the
        // release test can wait thirty.
        c->set_read_timeout(readTimeout);
        c->set_write_timeout(std::chrono::seconds(5));
        return c;
    }

    // Each call builds a new client, so no connection is reused between requests.
    httplib::Result post(const std::string& path, const std::string& body) {
        return client()->Post(path.c_str(), body, "application/text; charset=utf-8");
    }

    // A failed ASSERT here only returns from this helper; the calling test goes on to its next
    // step.
    void expectReply(const std::string& body, int status, const std::string& reply) {
        const auto result = post("/ios", body);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, status) << body;
        EXPECT_EQ(result->body, reply) << body;
    }

    // Shared by every test in the suite; the bank and its port belong to each test.
    static testing_support::TemporaryFolder* folder_;
    static std::optional<TestCertificates> certificates_;
    TestBank bank_;
    int port_ = 0;
};

testing_support::TemporaryFolder* TestBankTest::folder_ = nullptr;
std::optional<TestCertificates> TestBankTest::certificates_;

TEST_F(TestBankTest, AnswersOverHttpsAndRecordsEveryRequest) {
    expectReply(kSara + "vrs 5.90|4.0", 200, "vrs0vrs.new~5.96~|5.96|");
    expectReply("mobile=989129999999&user=Q7m2Kd83&msg=vrs 5.96|4.0", 200, "session.invalid");
    // A body with a backslash, a newline and a carriage return is still recorded exactly as sent.
    expectReply("a\\b\nc\r", 200, "rcvmsgincorrect");

    const std::vector<std::string> expected = {
        kSara + "vrs 5.90|4.0", "mobile=989129999999&user=Q7m2Kd83&msg=vrs 5.96|4.0", "a\\b\nc\r"};
    EXPECT_EQ(bank_.requests(), expected);
    const auto record = client()->Get("/__requests");
    ASSERT_TRUE(record);
    // The record lists one request per line, escaping backslash, newline and carriage return, so
    // "a\\b\nc\r" appears as a\\\\b\\nc\\r and cannot split into two entries.
    EXPECT_EQ(record->body, expected[0] + "\n" + expected[1] + "\na\\\\b\\nc\\r\n");

    // Only the bank's own path and the test controls are served.
    const auto elsewhere = post("/other", kSara + "lgt|4.0");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 404);
    // Neither the request to an unknown path nor the GET of the record was added to the request
    // list.
    EXPECT_EQ(bank_.requests().size(), 3u);
}

TEST_F(TestBankTest, ControlsShapeTheNextRepliesInOrder) {
    // Four scripted replies are queued and each answers exactly one of the next requests, in the
    // order the controls arrived.
    for (const char* control : {"status=503", "garbage=1", "garbage=short", "status=500&body=err.key&x=1"}) {
        const auto result = post("/__control", control);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << control;
    }
    // The 503 carries an empty body, "garbage=short" gives the two-character "vr", and the
    // scripted body keeps its "&x=1".
    expectReply(kSara + "lgt|4.0", 503, "");
    expectReply(kSara + "lgt|4.0", 200, std::string(kInvalidUtf8Reply));
    expectReply(kSara + "lgt|4.0", 200, "vr");
    expectReply(kSara + "lgt|4.0", 500, "err.key&x=1");
    // With the queue used up, the bank answers from its data again.
    expectReply(kSara + "lgt|4.0", 200, "lgt0lgt.done");

    const auto refused = post("/__control", "status=5000");
    ASSERT_TRUE(refused);
    // A refused control gets 400 with a body naming the field at fault.
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(refused->body.find("status"), std::string::npos);

    // control() reports success as an empty string and a refusal as its error text.
    EXPECT_EQ(bank_.control("status=408"), "");
    // Reset through HTTP drops the queued 408 as well as the request record, so the next request
    // gets the normal reply.
    ASSERT_TRUE(post("/__control", "reset"));
    EXPECT_TRUE(bank_.requests().empty());
    expectReply(kSara + "lgt|4.0", 200, "lgt0lgt.done");
}

// The bank has no SMS: the code it sends reaches the test through the bank, and a listener (the
// standalone bank prints it) on the serving thread.
TEST_F(TestBankTest, VerificationCodesReachTheTestInsteadOfAnSms) {
    // The listener is called on the serving thread, so what it hears is guarded by a mutex.
    std::mutex heardMutex;
    std::vector<std::string> heard;
    bank_.setVerificationCodeListener([&](const std::string& mobile, const std::string& code) {
        std::lock_guard lock(heardMutex);
        heard.push_back(mobile + " " + code);
    });
    const std::string newcomer = "mobile=989127770000&user=&msg=";
    EXPECT_FALSE(bank_.lastVerificationCode("989127770000"));
    // Registration works with an empty user, and the code reaches the test instead of going out as
    // a message.
    expectReply(newcomer + "register+IMEI-1+device", 200, "OK");
    const auto first = bank_.lastVerificationCode("989127770000");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 5u);
    expectReply(newcomer + "register+IMEI-1+device", 200, "OK");
    const auto second = bank_.lastVerificationCode("989127770000");
    // Compares the two optionals: each registration must produce a different code.
    EXPECT_NE(first, second) << "each registration sends a new code";
    // Confirming with the newest code succeeds with "OK2".
    expectReply(newcomer + "confirm+" + *second, 200, "OK2");
    {
        std::lock_guard lock(heardMutex);
        EXPECT_EQ(heard, (std::vector<std::string>{"989127770000 " + *first, "989127770000 " + *second}));
    }
    // An empty function removes the listener, so the reset below triggers no calls into this
    // test's stack variables.
    bank_.setVerificationCodeListener({});
    bank_.reset();
    // Reset also forgets every sent verification code.
    EXPECT_FALSE(bank_.lastVerificationCode("989127770000"));
}

TEST_F(TestBankTest, TrickledReplyArrivesWholeInSeparatePieces) {
    // Three chunks 0.1 seconds apart.
    ASSERT_EQ(bank_.control("trickle=3x0.1"), "");
    std::vector<std::string> pieces;
    httplib::Request request;
    request.method = "POST";
    request.path = "/ios";
    request.body = kSara + "vrs 5.90|4.0";
    request.set_header("Content-Type", "application/text; charset=utf-8");
    // Each piece is a TLS record of its own, so each reaches the receiver separately, however late.
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        pieces.emplace_back(data, length);
        return true;
    };
    const auto result = client()->send(request);
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    // The pieces must join back to exactly the normal reply.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0] + pieces[1] + pieces[2], "vrs0vrs.new~5.96~|5.96|");
}

TEST_F(TestBankTest, AFilledReplyIsStreamedWithoutItsLength) {
    // 300 KiB, far longer than the reply itself.
    constexpr std::size_t size = 300 * 1024;
    ASSERT_EQ(bank_.control("fill=" + std::to_string(size)), "");
    const auto result = post("/ios", kSara + "vrs 5.90|4.0");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    // A filled reply is sent chunked, so the client cannot know its length in advance.
    EXPECT_FALSE(result->has_header("Content-Length"));
    EXPECT_EQ(result->get_header_value("Transfer-Encoding"), "chunked");
    const std::string reply = "vrs0vrs.new~5.96~|5.96|";
    // The reply is padded with spaces up to the fill size: 300 * 1024 bytes in all.
    EXPECT_EQ(result->body, reply + std::string(size - reply.size(), ' '));

    // A reply longer than the fill goes as it is.
    ASSERT_EQ(bank_.control("fill=4"), "");
    expectReply(kSara + "vrs 5.90|4.0", 200, reply);
}

TEST_F(TestBankTest, StalledRequestIsNeverAnsweredUntilReleased) {
    ASSERT_EQ(bank_.control("stall=1"), "");
    // With a one-second read timeout the stalled request fails on the client side.
    const auto stalled = client(std::chrono::seconds(1))->Post("/ios", kSara + "lgt|4.0", "application/text");
    EXPECT_FALSE(stalled);
    // The stalled request was still recorded.
    EXPECT_EQ(bank_.requests().size(), 1u);

    // Reset ends the stall, and the next request is answered normally.
    bank_.reset();
    expectReply(kSara + "lgt|4.0", 200, "lgt0lgt.done");

    // Stopping the bank ends a request it is stalling instead of waiting for it.
    ASSERT_EQ(bank_.control("stall=1"), "");
    // The request runs on its own thread because the stalled bank will not answer it until it is
    // stopped.
    auto waiting = std::async(std::launch::async, [this] {
        return client(std::chrono::seconds(30))->Post("/ios", kSara + "lgt|4.0", "application/text");
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls until the bank has recorded the second request, so stop happens while that request is
    // stalled and not before it arrives.
    while (bank_.requests().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(bank_.requests().size(), 2u);
    bank_.stop();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const auto released = waiting.get();
    // Either the connection is cut or the bank answers 503; both show that stop did not wait for
    // the stalled request.
    EXPECT_TRUE(!released || released->status == 503);
}

TEST_F(TestBankTest, HostileInputNeverBringsItDown) {
    std::mt19937 random(7);
    // Forty bodies of up to 399 random bytes each, from a fixed seed; each must get
    // rcvmsgincorrect.
    for (int i = 0; i < 40; ++i) {
        std::string body(random() % 400, '\0');
        for (char& c : body) {
            c = static_cast<char>(random() % 256);
        }
        expectReply(body, 200, "rcvmsgincorrect");
    }
    // A body beyond any request's size is refused before the protocol reads it.
    const auto huge = post("/ios", kSara + "vrs " + std::string(1 << 20, '9') + "|4.0");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    // Plain HTTP on the TLS port, and a control text of random bytes.
    httplib::Client plain("127.0.0.1", port_);
    plain.set_connection_timeout(std::chrono::seconds(5));
    plain.set_read_timeout(std::chrono::seconds(5));
    // Plain HTTP sent to the TLS port gets no response the client can read.
    EXPECT_FALSE(plain.Post("/ios", kSara + "lgt|4.0", "application/text"));
    // A control text holding a NUL and high bytes is refused with 400.
    const auto control = post("/__control", std::string("\xff\x00=&\x80", 5));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->status, 400);

    // After all of the above the bank still answers a normal request.
    expectReply(kSara + "vrs 5.96|4.0", 200, "vrs0vrs.current~5.96~|5.96|");
}

TEST(TestBankStartTest, RefusesWhatItCannotServe) {
    testing_support::TemporaryFolder folder;
    const auto certificates = makeTestCertificates(folder.path());
    ASSERT_TRUE(certificates);

    TestBank bank;
    // Starting with a missing certificate file fails, sets an error text and leaves the bank
    // stopped.
    EXPECT_FALSE(bank.start(folder.path() / "missing.pem", certificates->serverKey));
    EXPECT_FALSE(bank.lastError().empty());
    EXPECT_FALSE(bank.isRunning());

    const auto port = bank.start(certificates->serverCertificate, certificates->serverKey);
    ASSERT_TRUE(port) << bank.lastError();
    TestBank second;
    // A second bank cannot take a port that is already in use.
    EXPECT_FALSE(second.start(certificates->serverCertificate, certificates->serverKey, *port));
    // Starting a bank that is already running fails.
    EXPECT_FALSE(bank.start(certificates->serverCertificate, certificates->serverKey));
    bank.stop();
    // A stopped bank reports port 0.
    EXPECT_EQ(bank.port(), 0);
}

// The version a handshake with the bank on `port` agrees on when the client offers the versions from
// `lowest` to `highest` at the library's lowest security level, not checking the certificate; 0 when
// the handshake fails.
int agreedTLSVersion(int port, int lowest, int highest) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                              &SSL_CTX_free);
    // Security level 0, also in the cipher list, lets this client still offer TLS 1.1 and the
    // ciphers it needs.
    SSL_CTX_set_security_level(context.get(), 0);
    SSL_CTX_set_cipher_list(context.get(), "DEFAULT:@SECLEVEL=0");
    SSL_CTX_set_min_proto_version(context.get(), lowest);
    SSL_CTX_set_max_proto_version(context.get(), highest);
    // A raw socket with five-second send and receive timeouts, so a server that never answers
    // cannot hang the handshake.
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval limit{5, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    int version = 0;
    // When the connection or the handshake fails, version stays 0.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // tls is freed at the end of this block, before the socket is closed below.
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), &SSL_free);
        SSL_set_fd(tls.get(), connection);
        if (SSL_connect(tls.get()) == 1) {
            version = SSL_version(tls.get());
            SSL_shutdown(tls.get());
        }
    }
    close(connection);
    // Clears errors left on this thread's OpenSSL error queue so they cannot surface in later
    // OpenSSL calls.
    ERR_clear_error();
    return version;
}

TEST(TestBankStartTest, AnOldTLSBankSpeaksTLS11Alone) {
    testing_support::TemporaryFolder folder;
    const auto certificates = makeTestCertificates(folder.path());
    ASSERT_TRUE(certificates);

    TestBank old;
    const auto oldPort =
        old.start(certificates->serverCertificate, certificates->serverKey, 0, BankTLS::OnlyTLS11);
    ASSERT_TRUE(oldPort) << old.lastError();
    // Offering everything from TLS 1.0 to 1.3, the old bank settles on 1.1; offering only 1.2 and
    // up, no handshake succeeds.
    EXPECT_EQ(agreedTLSVersion(*oldPort, TLS1_VERSION, TLS1_3_VERSION), TLS1_1_VERSION);
    EXPECT_EQ(agreedTLSVersion(*oldPort, TLS1_2_VERSION, TLS1_3_VERSION), 0);

    TestBank current;
    const auto currentPort = current.start(certificates->serverCertificate, certificates->serverKey);
    ASSERT_TRUE(currentPort) << current.lastError();
    // The bank started without a TLS setting agrees on TLS 1.3.
    EXPECT_EQ(agreedTLSVersion(*currentPort, TLS1_2_VERSION, TLS1_3_VERSION), TLS1_3_VERSION);
}

// The certificate that clients must refuse is sound in every other respect: signed by the test CA, and
// naming the bank's address, only in the wrong place.
TEST(TestCertificatesTest, OneCertificateNamesTheBankOnlyAsItsCommonName) {
    testing_support::TemporaryFolder folder;
    const auto certificates = makeTestCertificates(folder.path());
    ASSERT_TRUE(certificates);
    // Gives an empty pointer when the file cannot be opened or holds no readable certificate.
    const auto read = [](const std::filesystem::path& file) {
        std::unique_ptr<FILE, decltype(&fclose)> in(fopen(file.c_str(), "r"), &fclose);
        return std::unique_ptr<X509, decltype(&X509_free)>(
            in ? PEM_read_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    };
    const auto authority = read(certificates->caCertificate);
    const auto certificate = read(certificates->commonNameOnlyCertificate);
    ASSERT_TRUE(authority && certificate);

    // X509_verify returns 1 only when the certificate's signature checks out against the CA's
    // public key.
    EXPECT_EQ(X509_verify(certificate.get(), X509_get0_pubkey(authority.get())), 1);
    char commonName[64] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(certificate.get()), NID_commonName, commonName,
                              sizeof commonName);
    EXPECT_STREQ(commonName, "127.0.0.1");
    // No subject-alternative-name extension at all: the address appears only in the common name.
    EXPECT_EQ(X509_get_ext_by_NID(certificate.get(), NID_subject_alt_name, -1), -1);
}

} // namespace
} // namespace bank_server_test
