/*
 * Drives VXConnection against a scripted transport and a virtual run loop, checking the exact
 * order and virtual time of every delegate callback. RecordingDelegate writes each callback into a
 * shared log, stamped with the seconds since its origin. The fixture builds POST connections with
 * a 150 s timeout, advances or drains the loop, and compares the whole log, the captured requests
 * and the count of pending timers. The last test swaps in the real curl transport against a
 * loopback TLS server and polls in real time instead.
 */
#include "core/VXConnection.h"

#include "platform/net/CurlTransport.h"
#include "platform/net/URLError.h"
#include "platform/runloop/RunLoop.h"
#include "testing/LoopbackTLSServer.h"
#include "testing/ScriptedTransport.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestCertificateAuthority.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace vx_connection_test {
namespace {

using platform::seconds;
using testing_support::ScriptedReply;

// Compared against the URL of the captured request, so the connection must send to it unchanged.
constexpr const char* kURL = "https://bank.test/ios";
// Expected as the first header field of the sent request in the Persian-body test.
constexpr const char* kContentType = "application/text; charset=utf-8";

// Writes every message it receives into a log shared with the test, with the virtual second it
// arrived at, so that order and timing are compared as a whole.
class RecordingDelegate final : public VXConnectionDelegate {
public:
    // `origin` is the instant the stamps count from; tests that run several cases build a fresh
    // delegate so each case starts again at 0.0s.
    RecordingDelegate(std::shared_ptr<std::vector<std::string>> log, platform::TimePoint origin)
        : log_(std::move(log)), origin_(origin) {}

    void connectionStart(VXConnection&) override { note("start"); }
    void connectionTimeOut(VXConnection&) override { note("timeout"); }
    void connectionFailedWithError(VXConnection&, const platform::Error& error) override {
        note("failed " + std::to_string(error.code));
    }
    void connectionFinishedWithData(VXConnection& connection,
                                    const std::vector<std::uint8_t>& data) override {
        // With no response the status logs as 0, so a finish without a response still yields a
        // "finished 0 ..." line.
        const int status = connection.response() ? connection.response()->statusCode() : 0;
        note("finished " + std::to_string(status) + " " + std::string(data.begin(), data.end()));
    }
    void connectionProgressChanged(VXConnection&, std::int64_t count) override {
        note("progress " + std::to_string(count));
    }

private:
    void note(const std::string& what) {
        // Virtual, not wall-clock, time: the stamp moves only when the test advances the run loop,
        // which keeps the expectations exact.
        const auto elapsed = std::chrono::duration<double>(platform::RunLoop::main().now() - origin_).count();
        char stamp[32];
        // One decimal place, so data arriving at 149.5 s logs as "149.5s progress 1".
        std::snprintf(stamp, sizeof stamp, "%.1fs ", elapsed);
        log_->push_back(stamp + what);
    }

    // Shared rather than owned, so the fixture can still read the log after it drops the delegate.
    std::shared_ptr<std::vector<std::string>> log_;
    platform::TimePoint origin_;
};

class VXConnectionTest : public ::testing::Test {
protected:
    // Each connection gets the fixture's current `delegate`, so a test that reassigns `delegate`
    // first changes who hears the next connection.
    std::shared_ptr<VXConnection> makeConnection(const std::string& body) {
        auto connection = VXConnection::initWithURLAndHTTPMethod(kURL, "POST");
        connection->setContentType(kContentType);
        connection->setTimeout(150.0);
        connection->setHTTPBody(body);
        connection->setDelegate(delegate);
        return connection;
    }

    // Returns a copy, so a later callback cannot change a vector that is already being compared.
    std::vector<std::string> events() const { return *log; }

    testing_support::TestEnvironment env;
    testing_support::InstalledScriptedTransport network;
    // Declared after `env` and before `delegate`, since members initialise in declaration order
    // and the delegate's initialiser reads both the log and the run loop's clock.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingDelegate> delegate =
        std::make_shared<RecordingDelegate>(log, env.runLoop().now());
};

TEST_F(VXConnectionTest, ReportsStartProgressAndTheWholeReplyInOrder) {
    network->expect("msg=vrs",
                    ScriptedReply().respondAt({}, 200).dataAt({}, "abc").dataAt({}, "def").finishAt({}));
    auto connection = makeConnection("msg=vrs");
    connection->sendData();
    // The transfer count asserted below stays 1, so a second call on the same connection must
    // start nothing.
    connection->sendData(); // one request per connection: ignored
    env.runLoop().runUntilIdle();

    // Progress counts bytes received so far, not per chunk: 3 after "abc", then 6 after "def".
    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start", "0.0s progress 3", "0.0s progress 6",
                                                  "0.0s finished 200 abcdef"}));
    ASSERT_EQ(network->transferCount(), 1u);
    EXPECT_EQ(network->requests()[0].url(), kURL);
    EXPECT_EQ(network->requests()[0].httpMethod(), "POST");
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u) << "the idle timer stops at the end";
}

TEST_F(VXConnectionTest, OutcomesOtherThanSuccessReachTheDelegateAsTheyAre) {
    struct Case {
        ScriptedReply reply;
        std::vector<std::string> expected;
    };
    // "ERR_SERVER" is 10 bytes, hence progress 10; the empty 404 body gives no progress line.
    // Failures log only their error code.
    const Case cases[] = {
        {ScriptedReply::status(500, "ERR_SERVER"),
         {"0.0s start", "0.0s progress 10", "0.0s finished 500 ERR_SERVER"}},
        {ScriptedReply::status(404, ""), {"0.0s start", "0.0s finished 404 "}},
        {ScriptedReply::failure(platform::makeURLError(platform::URLErrorNotConnectedToInternet)),
         {"0.0s start", "0.0s failed -1009"}},
        {ScriptedReply::failure(platform::makeURLError(platform::URLErrorServerCertificateUntrusted)),
         {"0.0s start", "0.0s failed -1202"}},
    };
    for (const auto& c : cases) {
        // The log is shared across cases, so each case clears it before sending.
        log->clear();
        network->expect("msg=lgt", c.reply);
        auto connection = makeConnection("msg=lgt");
        connection->sendData();
        env.runLoop().runUntilIdle();
        EXPECT_EQ(events(), c.expected);
        EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u) << c.expected.back();
    }
}

// Each chunk arrives 100 s after the last, inside the 150 s timeout, so the silence never lasts
// long enough.
TEST_F(VXConnectionTest, AReplyTricklingInEveryHundredSecondsNeverTimesOut) {
    ScriptedReply reply;
    reply.respondAt({}, 200);
    for (int second = 100; second <= 1000; second += 100)
        reply.dataAt(seconds(second), "x");
    reply.finishAt(seconds(1000));
    network->expect("msg=trickle", reply);
    auto connection = makeConnection("msg=trickle");
    connection->sendData();
    env.runLoop().advance(seconds(2000));

    // One start, ten progress lines and one finish.
    ASSERT_EQ(log->size(), 12u);
    EXPECT_EQ(log->front(), "0.0s start");
    EXPECT_EQ((*log)[1], "100.0s progress 1");
    EXPECT_EQ(log->back(), "1000.0s finished 200 xxxxxxxxxx");
}

TEST_F(VXConnectionTest, ASilentServerTimesOutOnceAfter150SecondsAndIsHeardNoMore) {
    // The server would answer at 200 s, after the connection has given up.
    network->expect(
        "msg=silent",
        ScriptedReply().respondAt(seconds(200), 200).dataAt(seconds(200), "late").finishAt(seconds(200)));
    auto connection = makeConnection("msg=silent");
    connection->sendData();

    env.runLoop().advance(seconds(149));
    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start"}));
    // The timeout fires at exactly 150 s; the further 1000 s pass the server's scripted reply at
    // 200 s, and the log shows it never arrives.
    env.runLoop().advance(seconds(1));
    env.runLoop().advance(seconds(1000));
    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start", "150.0s timeout"}));
    // The expired connection cancels its transfer as well as reporting the timeout.
    EXPECT_TRUE(network->lastTransfer()->isCancelled());
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u);
}

TEST_F(VXConnectionTest, TheTimeOutCountsSilenceSinceTheLastData) {
    network->expect("msg=pause", ScriptedReply().respondAt({}, 200).dataAt(seconds(149.5), "x"));
    auto connection = makeConnection("msg=pause");
    connection->sendData();
    env.runLoop().advance(seconds(1000));
    // The silence restarts at the 149.5 s data. The expected 299.0 rather than 299.5 fits a
    // once-a-second check: the 150th whole-second tick after the data falls at 299.0 s.
    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start", "149.5s progress 1", "299.0s timeout"}));
}

TEST_F(VXConnectionTest, TimeOutsOfWholeFractionalAndNoSeconds) {
    struct Case {
        double timeout;
        std::vector<std::string> expected;
    };
    // A timeout of 0 turns the timeout off, and 2.5 fires at the third whole second, matching the
    // tick counting above.
    const Case cases[] = {
        {3.0, {"0.0s start", "3.0s timeout"}},
        {2.5, {"0.0s start", "3.0s timeout"}}, // the first whole second past it
        {0.0, {"0.0s start"}},                 // never
    };
    for (const auto& c : cases) {
        log->clear();
        network->expect("msg=t", ScriptedReply::silence());
        // Every case advances the clock by 400 s, so each one measures its stamps from its own
        // start.
        const platform::TimePoint start = env.runLoop().now();
        delegate = std::make_shared<RecordingDelegate>(log, start);
        auto connection = makeConnection("msg=t");
        connection->setTimeout(c.timeout);
        connection->sendData();
        env.runLoop().advance(seconds(400));
        EXPECT_EQ(events(), c.expected) << c.timeout;
        // Stops this case's silent connection and its timer, so they cannot add lines to the next
        // case's log.
        connection->invalidate();
    }
}

TEST_F(VXConnectionTest, APersianBodyIsSentAsUtf8WithOneLengthOfItsBytes) {
    // Six Persian letters, a blank and three Persian digits: 10 characters, 19 bytes.
    const std::string body = "msg=\xd9\xbe\xd8\xb1\xd8\xaf\xd8\xa7\xd8\xae\xd8\xaa \xdb\xb1\xdb\xb2\xdb\xb3";
    // The 4 bytes of "msg=" plus the 19 bytes of the Persian text.
    ASSERT_EQ(body.size(), 4u + 19u);
    network->expect(body, ScriptedReply::ok("OK"));
    auto connection = makeConnection("msg=first");
    connection->setHTTPBody(body); // a second body replaces the first, fields included
    // The value carries a line break and a second length. The expected fields below hold neither
    // an X-Injected entry nor a length of 0.
    connection->addParameterWithKeyAndValue("X-Injected", "1\r\nContent-Length: 0");
    connection->sendData();
    env.runLoop().runUntilIdle();

    ASSERT_EQ(network->transferCount(), 1u);
    const auto sent = network->requests()[0];
    EXPECT_EQ(std::string(sent.httpBody().begin(), sent.httpBody().end()), body);
    std::vector<std::string> fields;
    for (const auto& field : sent.allHTTPHeaderFields().all())
        fields.push_back(field.name + ": " + field.value);
    // The length counts bytes, 23, not the 14 characters.
    EXPECT_EQ(fields,
              (std::vector<std::string>{std::string("Content-Type: ") + kContentType, "Content-Length: 23"}));
}

TEST_F(VXConnectionTest, InvalidateStopsEveryReportAndLetsTheDelegateGo) {
    network->expect(
        "msg=cancel",
        ScriptedReply().respondAt(seconds(10), 200).dataAt(seconds(10), "ab").finishAt(seconds(20)));
    auto connection = makeConnection("msg=cancel");
    connection->sendData();
    env.runLoop().advance(seconds(15));
    // Invalidated at 15 s, between the 10 s data and the finish scripted for 20 s.
    connection->invalidate();
    network->lastTransfer()->send("more"); // a transport that talks after the cancel
    env.runLoop().advance(seconds(500));

    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start", "10.0s progress 2"}));
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u);
    // Once the fixture drops its own reference, the watched delegate expires, proving the
    // invalidated connection no longer holds it.
    std::weak_ptr<RecordingDelegate> watched = delegate;
    delegate.reset();
    EXPECT_TRUE(watched.expired()) << "nothing holds the delegate after the cancel";
}

TEST_F(VXConnectionTest, ARunningConnectionKeepsItselfAndItsDelegateUntilItEnds) {
    network->expect("msg=alive",
                    ScriptedReply().respondAt(seconds(5), 200).dataAt(seconds(5), "A").finishAt(seconds(5)));
    auto connection = makeConnection("msg=alive");
    connection->sendData();
    std::weak_ptr<VXConnection> watchedConnection = connection;
    std::weak_ptr<RecordingDelegate> watchedDelegate = delegate;
    // The test keeps only weak references, so anything still alive after this must be held by the
    // running connection itself.
    connection.reset();
    delegate.reset();

    env.runLoop().advance(seconds(4));
    EXPECT_FALSE(watchedConnection.expired());
    EXPECT_FALSE(watchedDelegate.expired());
    // The finish at 5 s ends the transfer, and only then are both the connection and the delegate
    // released.
    env.runLoop().advance(seconds(1));
    EXPECT_EQ(events(), (std::vector<std::string>{"0.0s start", "5.0s progress 1", "5.0s finished 200 A"}));
    EXPECT_TRUE(watchedConnection.expired());
    EXPECT_TRUE(watchedDelegate.expired());
}

TEST_F(VXConnectionTest, ADelegateThatIsGoneHearsNothing) {
    network->expect("msg=gone", ScriptedReply::ok("reply"));
    auto connection = makeConnection("msg=gone");
    // Dropped before sending, so no callback has anyone to reach, yet the response below is still
    // recorded.
    delegate.reset(); // the only owner: the connection holds it weakly
    connection->sendData();
    env.runLoop().advance(seconds(200));

    EXPECT_TRUE(events().empty());
    EXPECT_EQ(connection->response()->statusCode(), 200);
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u);
}

// The same connection over the real transport, to a server on 127.0.0.1 whose certificate comes from
// an authority made for the test.
TEST(VXConnectionOverHTTPSTest, TheReplyOfARealServerReachesTheDelegate) {
    testing_support::TestEnvironment env;
    testing_support::TemporaryFolder folder;
    testing_support::TestCertificateAuthority authority("Rovanta Test CA");
    // The test authority's certificate, written out so the curl transport can verify the loopback
    // server against it.
    std::ofstream(folder.path() / "ca.pem") << authority.certificatePEM();
    testing_support::LoopbackTLSServer server(authority.issueServerCertificate({"IP:127.0.0.1"}),
                                              {200, "vrs0|4.0|"});
    ASSERT_TRUE(server.isRunning());
    auto transport = std::make_shared<platform::CurlTransport>();
    transport->setCAFile(folder.path() / "ca.pem");
    platform::URLTransport::setShared(transport);
    // Puts back a null shared transport when the test leaves, including an early return from a
    // failed ASSERT.
    struct Uninstall {
        ~Uninstall() { platform::URLTransport::setShared(nullptr); }
    } uninstall;

    auto log = std::make_shared<std::vector<std::string>>();
    auto delegate = std::make_shared<RecordingDelegate>(log, env.runLoop().now());
    auto connection = VXConnection::initWithURLAndHTTPMethod(server.url(), "POST");
    connection->setContentType(kContentType);
    connection->setHTTPBody("mobile=09120000000&user=U1&msg=vrs|4.0");
    connection->setDelegate(delegate);
    connection->sendData();

    // Real threads: wait in real time, bounded; the virtual clock stands still meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Transport threads post their callbacks to the run loop; draining it every 2 ms delivers them
    // until all three events are in or 20 s pass.
    while (log->size() < 3 && std::chrono::steady_clock::now() < deadline) {
        env.runLoop().runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(*log,
              (std::vector<std::string>{"0.0s start", "0.0s progress 9", "0.0s finished 200 vrs0|4.0|"}));
    ASSERT_EQ(server.requests().size(), 1u);
    // The request must end with the blank line after the headers followed directly by the exact
    // body.
    EXPECT_TRUE(server.requests()[0].ends_with("\r\n\r\nmobile=09120000000&user=U1&msg=vrs|4.0"));
}

} // namespace
} // namespace vx_connection_test
