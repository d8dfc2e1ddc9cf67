#include "platform/net/CurlLibrary.h"
#include "testing/TemporaryFolder.h"
#include "testing/bank_server/ScriptedReply.h"
#include "testing/bank_server/TestBank.h"
#include "testing/bank_server/TestCertificates.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace after_booking_test {
namespace {

using namespace test_bank;
using namespace std::chrono_literals;

const std::string kSara = "mobile=989121110001&user=Q7m2Kd83&msg=";
const std::string kSaraRial = "0100123456000";
const std::string kSaraCard = "6045551012345670";
const std::string kRezaRial = "0100987654002";
const std::string kNavaCard = "9900110000000017";
// Sara's transfer of 5,000,000 rials to Reza: its inquiry and its order, confirmed with her password.
const std::string kInquiry = kSara + "tn1 j1 " + kRezaRial + " 5000000 3|4.0";
const std::string kOrder = kSara + "tn2 7391 j1 " + kRezaRial + " 5000000 -|4.0";
const std::string kWrongPasswordOrder = kSara + "tn2 7390 j1 " + kRezaRial + " 5000000 -|4.0";
constexpr std::int64_t kSaraStart = 125000000;
constexpr std::int64_t kRezaStart = -2500000;
constexpr std::int64_t kMoved = 5000000;

// What a client of its own saw of one POST /ios that it sent on a new connection (so that no client
// library retries it on another): every byte that came back, and how the wait ended.
struct RawAnswer {
    std::string received;
    // The bank ended the connection: TLS read its end, and so did the socket below it.
    bool closed = false;
    // TLS ended with its close alert (a connection that is dropped ends without one).
    bool closeAlert = false;
    // Nothing more came within the wait, and the connection was still open.
    bool timedOut = false;
    // Why the request could not be sent ("" when it was).
    std::string failure;
};

// Sends `body` to /ios over TLS (checking the bank's certificate against `caFile`), asking the bank to close
// the connection after its reply, and reads until the bank closes it or `wait` passes without a byte;
// then hangs up.
RawAnswer rawPost(int port, const std::filesystem::path& caFile, const std::string& body,
                  std::chrono::milliseconds wait) {
    RawAnswer answer;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                              &SSL_CTX_free);
    SSL_CTX_load_verify_locations(context.get(), caFile.c_str(), nullptr);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    timeval readLimit{static_cast<time_t>(seconds.count()),
                      static_cast<suseconds_t>(std::chrono::microseconds(wait - seconds).count())};
    timeval writeLimit{5, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &readLimit, sizeof readLimit);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &writeLimit, sizeof writeLimit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), &SSL_free);
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls.get()), "127.0.0.1");
    SSL_set_fd(tls.get(), connection);
    // One request a connection: a reply ends with the connection, as a dropped order's does.
    const std::string request = "POST /ios HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                "Content-Type: application/text; charset=utf-8\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        answer.failure = "cannot connect";
    } else if (SSL_connect(tls.get()) != 1) {
        answer.failure = "no TLS handshake";
    } else if (SSL_write(tls.get(), request.data(), static_cast<int>(request.size())) !=
               static_cast<int>(request.size())) {
        answer.failure = "the request was not sent";
    } else {
        char buffer[4096];
        while (true) {
            const int read = SSL_read(tls.get(), buffer, sizeof buffer);
            if (read > 0) {
                answer.received.append(buffer, static_cast<std::size_t>(read));
                continue;
            }
            // The receive time-out makes the socket read fail as one that would block.
            const int error = SSL_get_error(tls.get(), read);
            if (error == SSL_ERROR_WANT_READ) {
                answer.timedOut = true;
            } else {
                answer.closeAlert = error == SSL_ERROR_ZERO_RETURN;
                // A close alert may come just before the connection's end.
                char next = 0;
                answer.closed = recv(connection, &next, 1, MSG_PEEK) == 0;
            }
            break;
        }
    }
    close(connection);
    ERR_clear_error();
    return answer;
}

// What libcurl, the client's transport library (opened as the transport opens it), makes of one POST /ios
// on a connection of its own: its result and the reply's body.
struct CurlAnswer {
    CURLcode result = CURLE_OK;
    std::string body;
};

CurlAnswer curlPost(int port, const std::filesystem::path& caFile, const std::string& body) {
    const platform::CurlFunctions& curl = platform::curl();
    curl.curl_global_init(CURL_GLOBAL_DEFAULT);
    CurlAnswer answer;
    CURL* easy = curl.curl_easy_init();
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/ios";
    const auto keep = +[](char* data, std::size_t size, std::size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    };
    curl.curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 10000L);
    curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keep);
    curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
    CURLM* multi = curl.curl_multi_init();
    curl.curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running > 0) {
        curl.curl_multi_perform(multi, &running);
        if (running > 0) {
            curl.curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    int left = 0;
    while (const CURLMsg* message = curl.curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            answer.result = message->data.result;
        }
    }
    curl.curl_multi_remove_handle(multi, easy);
    curl.curl_easy_cleanup(easy);
    curl.curl_multi_cleanup(multi);
    return answer;
}

class AfterBookingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new testing_support::TemporaryFolder;
        certificates_ = makeTestCertificates(folder_->path() / "certificates");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(certificates_) << "scripts/make-test-certificates failed";
        const auto port = bank_.start(certificates_->serverCertificate, certificates_->serverKey);
        ASSERT_TRUE(port) << bank_.lastError();
        port_ = *port;
    }

    RawAnswer raw(const std::string& body, std::chrono::milliseconds wait) {
        return rawPost(port_, certificates_->caCertificate, body, wait);
    }

    // One request on a new connection of a client library, answered as usual.
    httplib::Result post(const std::string& path, const std::string& body) {
        httplib::SSLClient client("127.0.0.1", port_);
        client.set_ca_cert_path(certificates_->caCertificate.c_str());
        client.enable_server_certificate_verification(true);
        client.set_connection_timeout(5s);
        client.set_read_timeout(10s);
        client.set_write_timeout(5s);
        return client.Post(path.c_str(), body, "application/text; charset=utf-8");
    }

    std::string reply(const std::string& body) {
        const auto result = post("/ios", body);
        if (!result) {
            return "no reply: " + httplib::to_string(result.error());
        }
        return result->body;
    }

    std::int64_t balanceOf(const std::string& account) const {
        return bank_.data().findAccount(account)->balance;
    }

    // Waits (at most 20 seconds) until the bank has counted this many bookings.
    bool waitForBookings(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (bank_.bookings().size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        return bank_.bookings().size() == count;
    }

    static testing_support::TemporaryFolder* folder_;
    static std::optional<TestCertificates> certificates_;
    TestBank bank_;
    int port_ = 0;
};

testing_support::TemporaryFolder* AfterBookingTest::folder_ = nullptr;
std::optional<TestCertificates> AfterBookingTest::certificates_;

TEST(AfterBookingControlTest, ReadsTheTwoModesAloneAndRefusesTheRest) {
    EXPECT_EQ(parseControl("afterbooking=drop").afterBooking, AfterBooking::Drop);
    EXPECT_EQ(parseControl("afterbooking=silent").afterBooking, AfterBooking::Silent);
    EXPECT_FALSE(parseControl("afterbooking=drop").reply);
    EXPECT_FALSE(parseControl("stall=1").afterBooking);
    for (const char* bad :
         {"afterbooking=", "afterbooking=1", "afterbooking=Drop", "afterbooking=drop&status=503",
          "status=503&afterbooking=drop", "trickle=2x1&afterbooking=silent", "afterbooking=silent&"}) {
        const ControlCommand command = parseControl(bad);
        EXPECT_FALSE(command.error.empty()) << bad;
        EXPECT_FALSE(command.afterBooking) << bad;
        EXPECT_FALSE(command.reply) << bad;
    }
}

// The order is booked (both balances move, once), then the connection ends without a byte of a reply;
// the inquiry before it is answered as usual, and the next order too: the mode was for one booking.
TEST_F(AfterBookingTest, DropBooksTheOrderThenClosesWithoutAReply) {
    const auto control = post("/__control", "afterbooking=drop");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->status, 200);

    EXPECT_EQ(reply(kInquiry).substr(0, 10), "tn10tn1.ok");
    const auto started = std::chrono::steady_clock::now();
    const RawAnswer dropped = raw(kOrder, 10s);
    ASSERT_EQ(dropped.failure, "");
    EXPECT_EQ(dropped.received, "") << "not one byte of a reply";
    EXPECT_TRUE(dropped.closed);
    EXPECT_FALSE(dropped.closeAlert);
    EXPECT_FALSE(dropped.timedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "closed at once, not at a time-out";

    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 1u);
    EXPECT_EQ(bank_.bookings(), (std::vector<Booking>{{"tn2", kSaraRial, "", kMoved}}));
    EXPECT_EQ(balanceOf(kSaraRial), kSaraStart - kMoved);
    EXPECT_EQ(balanceOf(kRezaRial), kRezaStart + kMoved);
    EXPECT_EQ(bank_.requests(), (std::vector<std::string>{kInquiry, kOrder}));
    // The reply that never left is still the customer's last one, which "buz" sends again.
    EXPECT_EQ(reply(kSara + "buz|4.0").substr(0, 5), "tn20|");

    const RawAnswer answered = raw(kOrder, 10s);
    EXPECT_EQ(answered.received.substr(0, 15), "HTTP/1.1 200 OK");
    EXPECT_NE(answered.received.find("\r\n\r\ntn20|"), std::string::npos) << answered.received;
    EXPECT_TRUE(answered.closed);
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 2u);
    EXPECT_EQ(balanceOf(kSaraRial), kSaraStart - 2 * kMoved);
    EXPECT_EQ(reply(kSara + "lgt|4.0"), "lgt0lgt.done");
}

// The client's transport library reads a dropped order as a reply that never came: "Empty reply from
// server", after the booking.
TEST_F(AfterBookingTest, TheTransportLibrarySeesAnEmptyReply) {
    ASSERT_EQ(bank_.control("afterbooking=drop"), "");
    const CurlAnswer dropped = curlPost(port_, certificates_->caCertificate, kOrder);
    EXPECT_EQ(dropped.result, CURLE_GOT_NOTHING);
    EXPECT_EQ(dropped.body, "");
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 1u);

    const CurlAnswer answered = curlPost(port_, certificates_->caCertificate, kOrder);
    EXPECT_EQ(answered.result, CURLE_OK);
    EXPECT_EQ(answered.body.substr(0, 5), "tn20|");
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 2u);
}

// The bank books the order and never answers it: the client waits until it gives up (here after a
// second), while the bank goes on answering other connections. A reset releases the held connection,
// which then ends without a reply; the next order is answered as usual.
TEST_F(AfterBookingTest, SilentBooksTheOrderThenNeverAnswersUntilReleased) {
    ASSERT_EQ(bank_.control("afterbooking=silent"), "");
    EXPECT_EQ(reply(kInquiry).substr(0, 10), "tn10tn1.ok");

    const RawAnswer unanswered = raw(kOrder, 1s);
    ASSERT_EQ(unanswered.failure, "");
    EXPECT_EQ(unanswered.received, "");
    EXPECT_TRUE(unanswered.timedOut);
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 1u);
    EXPECT_EQ(balanceOf(kSaraRial), kSaraStart - kMoved);

    // A client still waiting on a second silent order: the others are served meanwhile.
    ASSERT_EQ(bank_.control("afterbooking=silent"), "");
    auto waiting = std::async(std::launch::async, [this] { return raw(kOrder, 30s); });
    ASSERT_TRUE(waitForBookings(2));
    EXPECT_EQ(reply(kSara + "lgt|4.0"), "lgt0lgt.done");
    EXPECT_EQ(waiting.wait_for(200ms), std::future_status::timeout) << "still unanswered";

    const auto released = std::chrono::steady_clock::now();
    bank_.reset();
    ASSERT_EQ(waiting.wait_for(20s), std::future_status::ready);
    const RawAnswer ended = waiting.get();
    EXPECT_EQ(ended.received, "");
    EXPECT_TRUE(ended.closed);
    EXPECT_LT(std::chrono::steady_clock::now() - released, 5s);

    // The reset put the data set back; the mode was one-shot.
    EXPECT_TRUE(bank_.bookings().empty());
    EXPECT_EQ(reply(kOrder).substr(0, 5), "tn20|");
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 1u);
}

// Stopping the bank (as its destructor does) ends a silent order at once instead of waiting for it.
TEST_F(AfterBookingTest, StoppingEndsASilentOrderPromptly) {
    ASSERT_EQ(bank_.control("afterbooking=silent"), "");
    auto waiting = std::async(std::launch::async, [this] { return raw(kOrder, 30s); });
    ASSERT_TRUE(waitForBookings(1));
    const auto stopping = std::chrono::steady_clock::now();
    bank_.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
    ASSERT_EQ(waiting.wait_for(20s), std::future_status::ready);
    const RawAnswer ended = waiting.get();
    EXPECT_EQ(ended.received, "");
    EXPECT_TRUE(ended.closed);
}

// The mode waits for a booking: an order that its handler refuses, or that a queued order answers in its
// place, books nothing and is answered as that reply; the next order that books takes the mode.
TEST_F(AfterBookingTest, AnOrderThatBooksNothingLeavesTheModeWaiting) {
    ASSERT_EQ(bank_.control("afterbooking=drop"), "");
    EXPECT_EQ(reply(kWrongPasswordOrder), "tn21acc.wrongpassword");
    ASSERT_EQ(bank_.control("status=503"), "");
    const auto unavailable = post("/ios", kOrder);
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(unavailable->status, 503);
    EXPECT_TRUE(bank_.bookings().empty());

    const RawAnswer dropped = raw(kOrder, 10s);
    EXPECT_EQ(dropped.received, "");
    EXPECT_TRUE(dropped.closed);
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 1u);
    EXPECT_EQ(reply(kOrder).substr(0, 5), "tn20|");
}

// Modes queue: each booking takes the oldest, whatever kind of order it is, and a card order counts for
// the card and for its account.
TEST_F(AfterBookingTest, ModesQueueAndEachBookingTakesTheOldest) {
    ASSERT_EQ(bank_.control("afterbooking=drop"), "");
    ASSERT_EQ(bank_.control("afterbooking=drop"), "");
    EXPECT_TRUE(raw(kOrder, 10s).closed);
    EXPECT_EQ(reply(kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 500|4.0").substr(0, 5), "ct30|");
    const RawAnswer cardOrder =
        raw(kSara + "ct4 9955000000000001 " + kNavaCard + " 500 84625 382 0506 -|4.0", 10s);
    EXPECT_EQ(cardOrder.received, "");
    EXPECT_TRUE(cardOrder.closed);
    EXPECT_EQ(reply(kSara + "scc " + kSaraCard + " 2 100000 84625|4.0").substr(0, 5), "scc0c");

    EXPECT_EQ(bank_.bookingsOf(kSaraRial), 3u);
    EXPECT_EQ(bank_.bookingsOf(kSaraCard), 2u);
}

// Every worker of the bank may have dropped a connection, and all of them go on serving new ones.
TEST_F(AfterBookingTest, DroppedConnectionsLeaveTheBankServing) {
    const std::string smallOrder = kSara + "tn2 7391 j1 " + kRezaRial + " 1000 -|4.0";
    constexpr int kDrops = 24;
    for (int i = 0; i < kDrops; ++i) {
        ASSERT_EQ(bank_.control("afterbooking=drop"), "");
    }
    for (int i = 0; i < kDrops; ++i) {
        const RawAnswer dropped = raw(smallOrder, 10s);
        EXPECT_EQ(dropped.received, "");
        EXPECT_TRUE(dropped.closed);
    }
    for (int i = 0; i < 2 * kDrops; ++i) {
        EXPECT_EQ(reply(kInquiry).substr(0, 10), "tn10tn1.ok") << i;
    }
    EXPECT_EQ(bank_.bookingsOf(kSaraRial), static_cast<std::size_t>(kDrops));
    EXPECT_EQ(balanceOf(kSaraRial), kSaraStart - kDrops * 1000);
}

// GET /__bookings lists the bookings one a line for someone running the bank by hand; a reset empties
// it.
TEST_F(AfterBookingTest, BookingsAreListedOverHttps) {
    EXPECT_EQ(reply(kOrder).substr(0, 5), "tn20|");
    EXPECT_EQ(reply(kSara + "ct3 " + kSaraCard + " " + kNavaCard + " 500|4.0").substr(0, 5), "ct30|");
    EXPECT_EQ(reply(kSara + "ct4 9955000000000001 " + kNavaCard + " 500 84625 382 0506 -|4.0").substr(0, 5),
              "ct40|");
    EXPECT_EQ(reply(kSara + "sp2 9900220000000030 100200300 1234567890 55555|4.0").substr(0, 5), "sp20|");

    httplib::SSLClient client("127.0.0.1", port_);
    client.set_ca_cert_path(certificates_->caCertificate.c_str());
    client.enable_server_certificate_verification(true);
    const auto listed = client.Get("/__bookings");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->status, 200);
    EXPECT_EQ(listed->body, "tn2 " + kSaraRial + " - 5000000\n" + "ct4 " + kSaraRial + " " + kSaraCard +
                                " 500\n" + "sp2 - 9900220000000030 250000\n");
    bank_.reset();
    const auto empty = client.Get("/__bookings");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->body, "");
}

} // namespace
} // namespace after_booking_test
