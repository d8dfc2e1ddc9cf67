// The real transport against a tiny HTTPS server on 127.0.0.1, with certificates made for the test.
#include "platform/net/CurlTransport.h"
#include "platform/net/TransfersInFlight.h"
#include "platform/net/URLError.h"
#include "testing/LoopbackTLSServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestCertificateAuthority.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <openssl/tls1.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace net_curl_transport_test {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackTLSServer;

// A limit for real waits that only a broken transport reaches.
constexpr auto kPatience = 20s;

// What a transfer reported, in order.
struct Reports {
    // Events in the order the callbacks arrived, so tests can check what came first and last.
    std::vector<std::string> events;
    std::optional<platform::HTTPResponse> response;
    std::string data;
    // The latest cumulative count passed to didSendBodyData.
    std::int64_t bodyBytesSent = 0;
    long errorCode = 0;
    // Set by either finish or failure, and runUntil waits on it.
    bool ended = false;
};

// Each callback holds the Reports by shared_ptr, so it lives as long as the callbacks do. The
// cancel and teardown tests watch it through a weak_ptr to see when the transport lets go of them.
platform::URLTransferCallbacks recordInto(const std::shared_ptr<Reports>& reports) {
    platform::URLTransferCallbacks callbacks;
    callbacks.didReceiveResponse = [reports](const platform::HTTPResponse& response) {
        reports->events.push_back("response " + std::to_string(response.statusCode()));
        reports->response = response;
    };
    callbacks.didReceiveData = [reports](const std::vector<std::uint8_t>& bytes) {
        reports->events.push_back("data");
        reports->data.append(bytes.begin(), bytes.end());
    };
    callbacks.didSendBodyData = [reports](std::int64_t, std::int64_t total, std::int64_t) {
        reports->bodyBytesSent = total;
    };
    callbacks.didFinish = [reports] {
        reports->events.push_back("finish");
        reports->ended = true;
    };
    callbacks.didFail = [reports](const platform::Error& error) {
        reports->events.push_back("failure " + std::to_string(error.code));
        reports->errorCode = error.code;
        reports->ended = true;
    };
    return callbacks;
}

// Counts case-insensitively, because HTTP header names may arrive in any case. Only the text is
// lowered, so the needle must already be lowercase. The search resumes one past each hit, so
// overlapping matches count.
std::size_t countOf(std::string text, std::string_view lowerNeedle) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::size_t count = 0;
    for (std::size_t at = text.find(lowerNeedle); at != std::string::npos;
         at = text.find(lowerNeedle, at + 1))
        ++count;
    return count;
}

class NetCurlTransportTest : public ::testing::Test {
protected:
    NetCurlTransportTest() {
        // The authority's certificate is written before the transport is pointed at the file.
        std::ofstream(caFile) << authority.certificatePEM();
        transport->setCAFile(caFile);
    }

    // Runs the main loop until `done`, or fails after kPatience of real time.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            // The worker thread posts reports to the main loop, so each pass drains them before
            // testing done.
            env.runLoop().runUntilIdle();
            if (done())
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // A short sleep gives the worker and the server time between idle runs instead of
            // spinning.
            std::this_thread::sleep_for(2ms);
        }
    }

    enum class Repeatable { Yes, No };
    std::shared_ptr<Reports> post(const std::string& url, const std::string& body = "msg=vrs",
                                  Repeatable repeatable = Repeatable::Yes) {
        platform::HTTPRequest request(url);
        request.setHTTPMethod("POST");
        // The repeatable flag decides whether the transport may send the request again.
        request.setIdempotent(repeatable == Repeatable::Yes);
        request.setHTTPBody(std::vector<std::uint8_t>(body.begin(), body.end()));
        auto reports = std::make_shared<Reports>();
        // The handle is kept in the fixture so the transfer outlives this call and tests can
        // cancel it later.
        transfers.push_back(transport->start(request, recordInto(reports)));
        return reports;
    }

    testing_support::TestEnvironment env;
    testing_support::TemporaryFolder folder;
    testing_support::TestCertificateAuthority authority{"Rovanta Test CA"};
    // The folder member is declared before this path, so folder.path() is valid when the path is
    // built.
    std::filesystem::path caFile = folder.path() / "ca.pem";
    // Goes before the run loop: its worker posts to it.
    std::unique_ptr<platform::CurlTransport> transport = std::make_unique<platform::CurlTransport>();
    std::vector<std::shared_ptr<platform::URLTransfer>> transfers;
};

TEST_F(NetCurlTransportTest, TheNamedAuthorityIsTrustedAndTheBodyGoesWithOneLength) {
    LoopbackTLSServer server(authority.issueServerCertificate({"DNS:localhost", "IP:127.0.0.1"}),
                             {200, "OK-REPLY"});
    ASSERT_TRUE(server.isRunning());
    // The body is "msg=" (4 bytes), 12 escaped bytes, a space and 6 more escaped bytes: 23 bytes
    // in all. That is the figure checked as bytes sent and as the Content-Length.
    const std::string body = "msg=\xd9\xbe\xd8\xb1\xd8\xaf\xd8\xa7\xd8\xae\xd8\xaa \xdb\xb1\xdb\xb2\xdb\xb3";

    platform::HTTPRequest request(server.url());
    request.setHTTPMethod("POST");
    request.setValueForHTTPHeaderField("application/text; charset=utf-8", "Content-Type");
    request.setValueForHTTPHeaderField("999", "Content-Length"); // the transport writes the true one
    request.setHTTPBody(std::vector<std::uint8_t>(body.begin(), body.end()));
    auto reports = std::make_shared<Reports>();
    transfers.push_back(transport->start(request, recordInto(reports)));

    ASSERT_TRUE(runUntil([&] { return reports->ended; }));
    // The in-flight count is back to zero once the finish is reported.
    EXPECT_EQ(platform::transfersInFlight(), 0u) << "a finished transfer no longer counts";
    ASSERT_FALSE(reports->events.empty());
    EXPECT_EQ(reports->events.front(), "response 200");
    EXPECT_EQ(reports->events.back(), "finish");
    EXPECT_EQ(reports->data, "OK-REPLY");
    // Two x-test header values arrive joined as "one,two".
    EXPECT_EQ(reports->response->valueForHTTPHeaderField("x-test"), "one,two");
    EXPECT_EQ(reports->bodyBytesSent, 23);

    ASSERT_EQ(server.requests().size(), 1u);
    const std::string sent = server.requests()[0];
    EXPECT_TRUE(sent.starts_with("POST /ios HTTP/1.1\r\n")) << sent.substr(0, 40);
    // One Content-Length line only, despite the request's own 999 value.
    EXPECT_EQ(countOf(sent, "content-length:"), 1u);
    EXPECT_EQ(countOf(sent, "content-length: 23\r\n"), 1u);
    EXPECT_EQ(countOf(sent, "content-type: application/text; charset=utf-8\r\n"), 1u);
    // No Expect header is sent with the POST body.
    EXPECT_EQ(countOf(sent, "expect:"), 0u);
    // The body follows the blank line after the headers byte for byte.
    EXPECT_TRUE(sent.ends_with("\r\n\r\n" + body));
}

TEST_F(NetCurlTransportTest, CertificatesThatDoNotVerifyAreRefused) {
    testing_support::TestCertificateAuthority stranger("Unknown CA");
    struct Case {
        const char* what;
        testing_support::TLSIdentity identity;
        bool trustTheTestAuthority;
        long code;
    };
    const Case cases[] = {
        {"from an unknown authority", stranger.issueServerCertificate({"IP:127.0.0.1"}), true,
         platform::URLErrorServerCertificateHasUnknownRoot},
        {"for another host name", authority.issueServerCertificate({"DNS:bank.invalid"}), true,
         platform::URLErrorServerCertificateUntrusted},
        {"naming the host only as its common name", authority.issueServerCertificate({}, "127.0.0.1"), true,
         platform::URLErrorServerCertificateUntrusted},
        {"whose alternative names name no host",
         authority.issueServerCertificate({"email:bank@example.org"}, "127.0.0.1"), true,
         platform::URLErrorServerCertificateUntrusted},
        {"with only the system's authorities trusted", authority.issueServerCertificate({"IP:127.0.0.1"}),
         false, platform::URLErrorServerCertificateHasUnknownRoot},
    };
    // Each case runs on a fresh server and expects a single failure report and no request at the
    // server, so the refusal comes during the handshake, before any request bytes.
    for (const auto& c : cases) {
        LoopbackTLSServer server(c.identity, {200, "SECRET"});
        ASSERT_TRUE(server.isRunning());
        // An empty path leaves only the system's authorities trusted, which is the last case.
        transport->setCAFile(c.trustTheTestAuthority ? caFile : std::filesystem::path());
        auto reports = post(server.url());
        ASSERT_TRUE(runUntil([&] { return reports->ended; })) << c.what;
        EXPECT_EQ(reports->events, std::vector<std::string>{"failure " + std::to_string(c.code)}) << c.what;
        EXPECT_TRUE(platform::isSecureConnectionError(reports->errorCode)) << c.what;
        EXPECT_TRUE(server.requests().empty()) << c.what;
    }
}

TEST_F(NetCurlTransportTest, TransfersInARowShareOneKeptConnection) {
    LoopbackTLSServer::Reply reply{200, "OK"};
    // The server keeps the connection open after replying, so the three posts in a row can reuse
    // it.
    reply.keepAlive = true;
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), reply);
    ASSERT_TRUE(server.isRunning());
    for (int i = 0; i < 3; ++i) {
        auto reports = post(server.url());
        ASSERT_TRUE(runUntil([&] { return reports->ended; })) << i;
        EXPECT_EQ(reports->events.back(), "finish") << i;
    }
    EXPECT_EQ(server.requests().size(), 3u);
    // One accepted connection for three requests shows that the connection was reused.
    EXPECT_EQ(server.acceptedConnections(), 1);
}

// A server that closes a kept connection without answering may have acted on the request: one that
// may not reach it twice goes on a connection of its own, so nothing repeats it, and its owner learns
// that the body left before it learns of the failure.
TEST_F(NetCurlTransportTest, ARequestThatMayNotBeRepeatedIsSentOnceOnAConnectionOfItsOwn) {
    LoopbackTLSServer::Reply reply{200, "OK"};
    reply.keepAlive = true;
    // The server leaves its second request unanswered on the kept connection, as the comment above
    // the test describes.
    reply.unansweredRequest = 2;
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), reply);
    ASSERT_TRUE(server.isRunning());
    auto first = post(server.url());
    ASSERT_TRUE(runUntil([&] { return first->ended; }));
    ASSERT_EQ(first->events.back(), "finish");

    const std::string order = "msg=tn2 7391 j0100123456001 100";
    // This one is marked not repeatable, so it must not go on the kept connection from the first
    // request.
    auto reports = post(server.url(), order, Repeatable::No);
    ASSERT_TRUE(runUntil([&] { return reports->ended; }));
    EXPECT_EQ(reports->events, std::vector<std::string>{"failure -1005"});
    // The whole body was reported as sent before the failure arrived.
    EXPECT_EQ(reports->bodyBytesSent, static_cast<std::int64_t>(order.size()));
    EXPECT_EQ(server.requests().size(), 2u);
    // The second connection shows the request went on a fresh one, and two requests in total show
    // it was not sent again.
    EXPECT_EQ(server.acceptedConnections(), 2);
}

TEST_F(NetCurlTransportTest, AfterTheServerClosesTheNextConnectionResumesTheTLSSession) {
    // Without keep-alive the server closes after each reply, so the second post needs a new
    // connection.
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), {200, "OK"});
    ASSERT_TRUE(server.isRunning());
    for (int i = 0; i < 2; ++i) {
        auto reports = post(server.url());
        ASSERT_TRUE(runUntil([&] { return reports->ended; })) << i;
        EXPECT_EQ(reports->events.back(), "finish") << i;
    }
    EXPECT_EQ(server.acceptedConnections(), 2);
    // The second connection resumed the TLS session from the first rather than making a full
    // handshake.
    EXPECT_EQ(server.resumedSessions(), 1);
}

// A kept connection or a resumed session never stands in for the checks: a server the client must
// refuse is refused, even where a trusted one served it a moment before.
TEST_F(NetCurlTransportTest, NothingKeptFromATrustedServerLetsAnUntrustedOneIn) {
    testing_support::TestCertificateAuthority stranger("Unknown CA");
    struct Case {
        const char* what;
        // The server that follows the trusted one on its port; none: the trusted one stays.
        std::optional<testing_support::TLSIdentity> successor;
        long code;
    };
    const Case cases[] = {
        {"a server of an unknown authority on the same port",
         stranger.issueServerCertificate({"IP:127.0.0.1"}),
         platform::URLErrorServerCertificateHasUnknownRoot},
        {"a server certified for another host on the same port",
         authority.issueServerCertificate({"DNS:bank.invalid"}),
         platform::URLErrorServerCertificateUntrusted},
        {"the same server once its authority is no longer trusted", std::nullopt,
         platform::URLErrorServerCertificateHasUnknownRoot},
    };
    for (const auto& c : cases) {
        // Trust is restored at the start of each pass, because the last case clears it.
        transport->setCAFile(caFile);
        LoopbackTLSServer::Reply reply{200, "OK"};
        reply.keepAlive = true;
        auto server =
            std::make_unique<LoopbackTLSServer>(authority.issueServerCertificate({"IP:127.0.0.1"}), reply);
        ASSERT_TRUE(server->isRunning()) << c.what;
        auto trusted = post(server->url());
        ASSERT_TRUE(runUntil([&] { return trusted->ended; })) << c.what;
        ASSERT_EQ(trusted->events.back(), "finish") << c.what;

        if (c.successor) {
            const int port = server->port();
            // The old server is destroyed first so its port is free for the successor to bind.
            server.reset();
            server = std::make_unique<LoopbackTLSServer>(*c.successor, reply, port);
            ASSERT_TRUE(server->isRunning()) << c.what;
        } else {
            // With no successor the same server stays, and the test withdraws trust instead.
            transport->setCAFile(std::filesystem::path());
        }
        // Counted before the post, so only requests from the refused transfer are compared.
        const std::size_t requestsBefore = server->requests().size();
        auto refused = post(server->url());
        ASSERT_TRUE(runUntil([&] { return refused->ended; })) << c.what;
        EXPECT_EQ(refused->events, std::vector<std::string>{"failure " + std::to_string(c.code)}) << c.what;
        EXPECT_EQ(server->requests().size(), requestsBefore) << c.what;
    }
}

TEST_F(NetCurlTransportTest, NoVersionOlderThanTLS12IsOffered) {
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), {200, "OK"});
    ASSERT_TRUE(server.isRunning());
    auto reports = post(server.url());
    ASSERT_TRUE(runUntil([&] { return reports->ended; }));
    EXPECT_EQ(reports->events.back(), "finish");
    // TLS1_2_VERSION comes from the OpenSSL header; the lowest version the client offered must be
    // that.
    EXPECT_EQ(server.lowestOfferedTLSVersion(), TLS1_2_VERSION);
}

TEST_F(NetCurlTransportTest, AReplyIsReadUpToTheLimitAndNoFurther) {
    // The limit is inclusive: a reply of exactly this size is read whole, and one byte more fails.
    constexpr std::size_t limit = platform::CurlTransport::kLargestReply;
    const std::string tooLong = "failure " + std::to_string(platform::URLErrorDataLengthExceedsMaximum);
    struct Case {
        const char* what;
        std::size_t size;
        bool announceLength;
        bool readWhole;
    };
    const Case cases[] = {
        {"at the limit, its length announced", limit, true, true},
        {"at the limit, ended by the connection", limit, false, true},
        {"one byte more, its length announced", limit + 1, true, false},
        {"one byte more, ended by the connection", limit + 1, false, false},
    };
    // Each size is tried both with a Content-Length and with the body ended by the connection
    // closing.
    for (const auto& c : cases) {
        LoopbackTLSServer::Reply reply{200, std::string(c.size, 'x')};
        reply.announceLength = c.announceLength;
        LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), reply);
        ASSERT_TRUE(server.isRunning());
        auto reports = post(server.url());
        ASSERT_TRUE(runUntil([&] { return reports->ended; })) << c.what;
        ASSERT_FALSE(reports->events.empty());
        if (c.readWhole) {
            EXPECT_EQ(reports->events.back(), "finish") << c.what;
            EXPECT_EQ(reports->data.size(), c.size) << c.what;
        } else {
            EXPECT_EQ(reports->events.back(), tooLong) << c.what;
            // The too-long failure is reported exactly once.
            EXPECT_EQ(std::count(reports->events.begin(), reports->events.end(), tooLong), 1) << c.what;
            // Data already delivered before the failure never goes past the limit.
            EXPECT_LE(reports->data.size(), limit) << c.what;
        }
    }
}

TEST_F(NetCurlTransportTest, FailuresBeforeAnyReplyCarryThePlatformCodes) {
    // A port that was free a moment ago and has no listener now.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(probe);
    const std::string closedPort = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ios";

    struct Case {
        const char* what;
        std::string url;
        std::filesystem::path caFile;
        long code;
    };
    const Case cases[] = {
        {"nobody listens", closedPort, caFile, platform::URLErrorCannotConnectToHost},
        {"plain HTTP", "http://127.0.0.1:1/ios", caFile, platform::URLErrorUnsupportedURL},
        {"not a URL", "https://", caFile, platform::URLErrorBadURL},
        {"the named CA file is missing", closedPort, folder.path() / "missing.pem",
         platform::URLErrorSecureConnectionFailed},
    };
    for (const auto& c : cases) {
        transport->setCAFile(c.caFile);
        auto reports = post(c.url);
        ASSERT_TRUE(runUntil([&] { return reports->ended; })) << c.what;
        EXPECT_EQ(reports->events, std::vector<std::string>{"failure " + std::to_string(c.code)}) << c.what;
        // A transfer that failed before any reply no longer counts as in flight.
        EXPECT_EQ(platform::transfersInFlight(), 0u) << c.what;
    }
}

TEST_F(NetCurlTransportTest, ACancelWhileTheReplyIsOnItsWayStopsEveryReport) {
    // With 4 as the third value the server sends the first four body bytes and holds the rest, so
    // the test can cancel in the middle of the reply.
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), {200, "abcdefgh", 4});
    ASSERT_TRUE(server.isRunning());
    auto reports = post(server.url());
    ASSERT_TRUE(runUntil([&] { return reports->data == "abcd"; }));

    std::weak_ptr<Reports> heldByTheCallbacks = reports;
    // The test's reference is dropped, so only the callbacks still hold the Reports.
    reports.reset();
    EXPECT_EQ(platform::transfersInFlight(), 1u);
    // The cancel takes effect before it returns: the count drops and the callbacks are released at
    // once.
    transfers.back()->cancel();
    EXPECT_EQ(platform::transfersInFlight(), 0u) << "a cancelled transfer no longer counts";
    EXPECT_TRUE(heldByTheCallbacks.expired()) << "the callbacks are released at once";
    transfers.back()->cancel(); // twice is harmless

    // The worker closes the connection after everything it received was posted.
    ASSERT_TRUE(server.waitForClientToHangUp(kPatience));
    // The server is released and the loop drained, so any work the worker had posted runs; the
    // Reports stays expired, so nothing reached it.
    server.release();
    env.runLoop().runUntilIdle();
    EXPECT_TRUE(heldByTheCallbacks.expired());
}

TEST_F(NetCurlTransportTest, DestroyingTheTransportEndsItsTransfersQuietly) {
    // With 0 the server sends no body bytes, and waitForRequests makes sure the transfer is in
    // flight before the transport goes.
    LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}), {200, "abcdefgh", 0});
    ASSERT_TRUE(server.isRunning());
    auto reports = post(server.url());
    ASSERT_TRUE(server.waitForRequests(1, kPatience));

    std::weak_ptr<Reports> heldByTheCallbacks = reports;
    // Destroying the transport while its transfer is in flight ends the transfer without a finish
    // or failure report.
    transport.reset();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(platform::transfersInFlight(), 0u) << "an abandoned transfer no longer counts";
    EXPECT_FALSE(reports->ended);
    EXPECT_EQ(std::count(reports->events.begin(), reports->events.end(), "finish"), 0);
    // With the test's reference gone, the expired weak_ptr shows that destroying the transport
    // also released the callbacks.
    reports.reset();
    EXPECT_TRUE(heldByTheCallbacks.expired());
    // The handle outlives its transport, and cancelling it then does nothing.
    transfers.back()->cancel(); // after the transport went: nothing happens
    server.release();
}

} // namespace
} // namespace net_curl_transport_test
