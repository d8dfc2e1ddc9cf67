#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKServerEndpoint.h"
#include "platform/net/ReachabilityFlags.h"
#include "platform/net/URLError.h"
#include "platform/view/Application.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace service_request_test {
namespace {

using testing_support::ScriptedReply;

class ServiceRequestTest : public ServiceTest {};

// The forms that commands state in their facts.
constexpr BKRequestForm kPlain = {};
constexpr BKRequestForm kWithoutVersion = {BKFieldJoining::Blank, BKVersionSuffix::Omitted};
constexpr BKRequestForm kJoinedByPlus = {BKFieldJoining::Plus, BKVersionSuffix::Appended};
constexpr BKRequestForm kJoinedByPlusWithoutVersion = {BKFieldJoining::Plus, BKVersionSuffix::Omitted};

struct RequestCase {
    BKRequestForm form;
    const char* commandName;
    std::vector<std::string> fields;
    std::string expected; // after "mobile=...&user=...&msg="
};

TEST_F(ServiceRequestTest, BuildsTheExactRequestLineOfEachForm) {
    const std::string v = kVersion;
    const std::vector<RequestCase> cases = {
        {kPlain, "bal", {}, "bal|" + v},
        {kPlain, "bal", {"1234", "abc"}, "bal 1234 abc|" + v},
        {kWithoutVersion, "lgn", {"P"}, "lgn P"},
        {kWithoutVersion, "sim", {"P", "Q"}, "sim P Q"},
        {kJoinedByPlus, "rstfin", {"a", "b", "c", "d", "e"}, "rstfin+a+b+c+d+e|" + v},
        {kJoinedByPlusWithoutVersion, "register", {"98912", "device"}, "register+98912+device"},
        {kPlain, "reset+ Linux x86", {}, "reset+ Linux x86|" + v},
        {kPlain, "tn2", {"+5", "شرح"}, "tn2 +5 شرح|" + v},
        {kPlain, "tn2", {"", "x"}, "tn2  x|" + v},
    };
    for (const auto& c : cases) {
        const auto service = ProbeService::create("BKX", c.commandName, c.fields, c.form);
        service->requestMessage();
        EXPECT_EQ(service->requestRefusal(), BKRequestRefusal::None) << c.expected;
        EXPECT_EQ(service->requestBody(), std::string(kPrefix) + c.expected);
    }
}

TEST_F(ServiceRequestTest, AnUnregisteredUserSendsEmptyMobileAndUser) {
    utility().setMobileNumber("");
    utility().setCode("");
    const auto service = ProbeService::create("BKCheckVersionService", "vrs", {"5.96"});
    service->requestMessage();
    EXPECT_EQ(service->requestBody(), std::string("mobile=&user=&msg=vrs 5.96|") + kVersion);
}

TEST_F(ServiceRequestTest, RefusesAnyValueThatHoldsASeparator) {
    struct Refused {
        BKRequestForm form;
        std::string commandName;
        std::vector<std::string> fields;
        BKRequestRefusal refusal;
    };
    const std::vector<Refused> cases = {
        {kPlain, "bal", {"12 34"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"ok", "a&b"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a=b"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a|b"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a\tb"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a\nb"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a\x7f"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a\u0085"}, BKRequestRefusal::Field},
        {kPlain, "bal", {"a\xff"}, BKRequestRefusal::Field},
        {kJoinedByPlus, "rstfin", {"a", "b+c", "d", "e", "f"}, BKRequestRefusal::Field},
        {kJoinedByPlusWithoutVersion, "register", {"+98912"}, BKRequestRefusal::Field},
        {kPlain, "", {}, BKRequestRefusal::CommandName},
        {kPlain, "bal&x", {}, BKRequestRefusal::CommandName},
        {kPlain, "bal=x", {}, BKRequestRefusal::CommandName},
        {kPlain, "bal|x", {}, BKRequestRefusal::CommandName},
        {kPlain, "bal\r", {}, BKRequestRefusal::CommandName},
    };
    for (const auto& c : cases) {
        const auto service = ProbeService::create("BKX", c.commandName, c.fields, c.form);
        service->requestMessage();
        EXPECT_EQ(service->requestRefusal(), c.refusal)
            << c.commandName << " " << testing::PrintToString(c.fields);
        EXPECT_EQ(service->requestBody(), "") << c.commandName;
    }

    utility().setMobileNumber("0912 123");
    auto service = ProbeService::create("BKX", "bal");
    service->requestMessage();
    EXPECT_EQ(service->requestRefusal(), BKRequestRefusal::MobileNumber);

    utility().setMobileNumber("09121234567");
    utility().setCode("u=1");
    service = ProbeService::create("BKX", "bal");
    service->requestMessage();
    EXPECT_EQ(service->requestRefusal(), BKRequestRefusal::UserCode);
}

TEST_F(ServiceRequestTest, ARefusedFieldStopsEverythingBeforeTheStart) {
    const auto service = ProbeService::create("BKX", "bal", {"12", "3 4"});
    service->setDelegate(recorder);
    EXPECT_EQ(service->sendData(), BKSendResult::Refused);
    env.runLoop().runUntilIdle();

    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_TRUE(service->connection()->request().httpBody().empty());
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    const auto& alert = env.alerts().alerts()[0];
    EXPECT_EQ(alert.title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
    EXPECT_EQ(alert.message, BKRefusedCharactersMessage(U" ")) << "the blank the line cannot carry is named";
    EXPECT_EQ(alert.buttons, std::vector<std::string>{BKLocalizedString("APPLICATION_UI_OK")});

    EXPECT_EQ(service->sendData(), BKSendResult::AlreadySent) << "a command serves one request";
    EXPECT_EQ(env.alerts().alerts().size(), 1u);
}

TEST_F(ServiceRequestTest, PostsTheBuiltLineAfterTheStartMessage) {
    const auto service = ProbeService::create("BKX", "bal", {"1234", "abc"});
    service->setDelegate(recorder);
    const std::string body = std::string(kPrefix) + "bal 1234 abc|" + kVersion;
    network->expect(body, ScriptedReply::silence());

    EXPECT_EQ(service->sendData(), BKSendResult::Sent);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"start"});
    EXPECT_EQ(recorder->bodyAtStart, body) << "the line is built before the start message";
    ASSERT_EQ(network->requestBodies(), std::vector<std::string>{body});
    const auto request = network->requests()[0];
    EXPECT_EQ(request.httpMethod(), "POST");
    EXPECT_EQ(request.valueForHTTPHeaderField("Content-Type"), "application/text; charset=utf-8");
    EXPECT_EQ(service->connection()->timeout(), 150.0);
    EXPECT_EQ(service->connection()->hostName(), BKServerHostName(BKServerEndpointURL()));
    EXPECT_TRUE(env.alerts().alerts().empty());

    EXPECT_EQ(service->sendData(), BKSendResult::AlreadySent);
    EXPECT_EQ(network->transferCount(), 1u);
}

TEST_F(ServiceRequestTest, WithoutANetworkNothingIsPostedAndTheDelegateLearnsIt) {
    reachability->setFlags(platform::ReachabilityFlags{0});
    const auto service = ProbeService::create("BKX", "bal");
    service->setDelegate(recorder);

    EXPECT_EQ(service->sendData(), BKSendResult::NetworkUnavailable);
    env.runLoop().runUntilIdle();

    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "no network"}));
    EXPECT_EQ(network->transferCount(), 0u);
    EXPECT_FALSE(service->connection()->request().httpBody().empty()) << "the body was handed over first";
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts()[0].title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
    EXPECT_EQ(env.alerts().alerts()[0].message, BKLocalizedString("APPLICATION_UI_NOCONNECTION_BRIEF"));

    reachability->setFlags(std::nullopt);
    const auto second = ProbeService::create("BKX", "bal");
    EXPECT_EQ(second->sendData(), BKSendResult::NetworkUnavailable) << "flags that cannot be had";
}

TEST_F(ServiceRequestTest, TheBackgroundFormSkipsTheStartAndTheReachabilityTest) {
    reachability->setFlags(platform::ReachabilityFlags{0});
    const auto service = ProbeService::create("BKX", "lif");
    service->setDelegate(recorder);
    network->expect(plainRequest(*service), ScriptedReply::silence());

    EXPECT_EQ(service->sendDataInBackground(), BKSendResult::Sent);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(network->transferCount(), 1u);
    EXPECT_TRUE(env.alerts().alerts().empty());

    const auto refused = ProbeService::create("BKX", "lif", {"a b"});
    EXPECT_EQ(refused->sendDataInBackground(), BKSendResult::Refused);
    EXPECT_TRUE(env.alerts().alerts().empty()) << "no alert for a request the user did not make";
}

TEST_F(ServiceRequestTest, TransportOutcomesReachTheDelegate) {
    const auto timedOut = ProbeService::create("BKX", "bal");
    timedOut->setDelegate(recorder);
    sendAndAnswer(*timedOut, ScriptedReply::silence());
    EXPECT_TRUE(platform::Application::shared().isNetworkActivityIndicatorVisible());
    env.runLoop().advance(platform::seconds(149));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"start"});
    env.runLoop().advance(platform::seconds(1));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "timeout"}));
    EXPECT_FALSE(platform::Application::shared().isNetworkActivityIndicatorVisible());

    recorder->events.clear();
    const auto failed = ProbeService::create("BKX", "bal");
    failed->setDelegate(recorder);
    sendAndAnswer(*failed,
                  ScriptedReply::failure(platform::makeURLError(platform::URLErrorCannotConnectToHost)));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "failed -1004"}));

    recorder->events.clear();
    const auto expired = ProbeService::create("BKAccountBalanceService", "bal");
    expired->setDelegate(recorder);
    sendAndAnswer(*expired, ScriptedReply::ok("session.invalid"));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"start", "expired"}));
    EXPECT_EQ(expired->parsedMessage(), "");
    EXPECT_EQ(expired->statusCode(), 0) << "not parsed";
    EXPECT_TRUE(env.sounds().played().empty()) << "no tap sound";
    EXPECT_TRUE(messageRows().empty()) << "not archived";
}

// Invalidating a running command stops its transfer and its idle timer: nothing more is heard, however
// long. One not sent yet is still sent as usual.
TEST_F(ServiceRequestTest, InvalidateCancelsTheRunningTransferAndItsTimeOut) {
    const auto cancelled = ProbeService::create("BKX", "bal");
    cancelled->setDelegate(recorder);
    sendAndAnswer(*cancelled, ScriptedReply::silence().respondAt(platform::seconds(10), 200));
    cancelled->invalidate();
    EXPECT_TRUE(network->lastTransfer()->isCancelled());
    EXPECT_FALSE(platform::Application::shared().isNetworkActivityIndicatorVisible());
    env.runLoop().advance(platform::seconds(300));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"start"}) << "no time-out, no reply";
    EXPECT_FALSE(cancelled->connection()->response()) << "nothing of the transfer after the cancel";

    recorder->events.clear();
    const auto notYetSent = ProbeService::create("BKX", "bal");
    notYetSent->setDelegate(recorder);
    notYetSent->invalidate();
    sendAndAnswer(*notYetSent, ScriptedReply::ok("bal0x.y"));
    EXPECT_EQ(notYetSent->parsedMessage(), "x.y");
}

TEST_F(ServiceRequestTest, ADelegateThatIsGoneHearsNothingAndTheCommandSurvivesItsScreen) {
    auto service = ProbeService::create("BKX", "bal");
    {
        auto shortLived = std::make_shared<RecordingServiceDelegate>();
        service->setDelegate(shortLived);
    }
    sendAndAnswer(*service, ScriptedReply::ok("bal0x.y"));
    EXPECT_EQ(service->parsedMessage(), "x.y");

    // The screen drops its command while the request runs: the running connection keeps the command
    // until the reply, which is parsed and archived and reaches no one.
    auto dropped = ProbeService::create("BKX", "bal");
    dropped->setDelegate(recorder);
    network->expect(plainRequest(*dropped), ScriptedReply::ok("bal0x.y"));
    dropped->sendData();
    dropped.reset();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(recorder->events, std::vector<std::string>{"start"});
    EXPECT_EQ(messageRows().size(), 2u);
}

} // namespace
} // namespace service_request_test
