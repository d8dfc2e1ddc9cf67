/*
 * Tests Reachability against a scripted flags provider that the fixture installs. It checks how
 * the flags map to a network status, what the query methods and text forms report, and how an
 * environment setting forces the answer when no provider is installed. It also checks the
 * notifier's lifetime. While running, the notifier holds its object, registers one observer
 * however often it is started, and reports each real change on the main queue. It runs the
 * reachable or unreachable block, then the flags block, then the notification.
 */
#include "core/Reachability.h"

#include "core/BKLocalization.h"

#include "platform/foundation/NotificationCenter.h"
#include "testing/ScriptedReachability.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace reachability_test {
namespace {

using namespace platform;

class ReachabilityTest : public ::testing::Test {
protected:
    testing_support::TestEnvironment env;
    // The scripted provider supplies the flags the tests set, and counts the observers registered
    // with it.
    testing_support::InstalledScriptedReachability provider;
};

TEST_F(ReachabilityTest, StatusFollowsTheFlags) {
    struct Case {
        const char* what;
        std::optional<ReachabilityFlags> flags;
        bool reachableOnWWAN;
        Reachability::NetworkStatus status;
    };
    const ReachabilityFlags cellular = ReachabilityFlagReachable | ReachabilityFlagIsWWAN;
    // No flags at all count as not reachable. Cellular counts only while reachable on WWAN is set.
    // A required connection counts as Wi-Fi only when it is made on demand, not when it is
    // transient.
    const Case cases[] = {
        {"no flags to be had", std::nullopt, true, Reachability::NotReachable},
        {"nothing set", 0, true, Reachability::NotReachable},
        {"reachable", ReachabilityFlagReachable, true, Reachability::ReachableViaWiFi},
        {"cellular", cellular, true, Reachability::ReachableViaWWAN},
        {"cellular not counted", cellular, false, Reachability::NotReachable},
        {"a connection must be made first, and it is transient",
         ReachabilityFlagReachable | ReachabilityFlagConnectionRequired | ReachabilityFlagTransientConnection,
         true, Reachability::NotReachable},
        {"a connection must be made first",
         ReachabilityFlagReachable | ReachabilityFlagConnectionRequired | ReachabilityFlagConnectionOnDemand,
         true, Reachability::ReachableViaWiFi},
    };
    auto internet = Reachability::reachabilityForInternetConnection();
    for (const auto& c : cases) {
        provider->setFlags(c.flags);
        internet->setReachableOnWWAN(c.reachableOnWWAN);
        EXPECT_EQ(internet->currentReachabilityStatus(), c.status) << c.what;
        // `isReachable` agrees with the status in every case.
        EXPECT_EQ(internet->isReachable(), c.status != Reachability::NotReachable) << c.what;
    }
}

TEST_F(ReachabilityTest, QueriesAndTheFlagsAsText) {
    auto host = Reachability::reachabilityWithHostName("bank.test");
    ASSERT_TRUE(host);
    provider->setFlags(ReachabilityFlagReachable | ReachabilityFlagConnectionRequired |
                       ReachabilityFlagConnectionOnDemand | ReachabilityFlagInterventionRequired |
                       ReachabilityFlagIsDirect);
    EXPECT_TRUE(host->connectionRequired());
    EXPECT_TRUE(host->isConnectionOnDemand());
    EXPECT_TRUE(host->isInterventionRequired());
    EXPECT_TRUE(host->isReachableViaWiFi());
    EXPECT_FALSE(host->isReachableViaWWAN());
    // Each flag is shown as a letter or a dash in a fixed position, so all flags clear reads "--
    // -------".
    EXPECT_EQ(host->currentReachabilityFlags(), "-R c-i-D-d");
    EXPECT_EQ(host->currentReachabilityString(), BKLocalizedString("WiFi"));
    EXPECT_TRUE(
        std::regex_match(host->description(), std::regex("<Reachability: 0x[0-9a-f]+ \\(-R c-i-D-d\\)>")))
        << host->description();

    // Unavailable flags read as 0, so every query answers false.
    provider->setFlags(std::nullopt);
    EXPECT_EQ(host->reachabilityFlags(), 0u);
    EXPECT_FALSE(host->connectionRequired());
    EXPECT_EQ(host->currentReachabilityFlags(), "-- -------");
    EXPECT_EQ(host->currentReachabilityString(), BKLocalizedString("No Connection"));

    // An empty host name and an address whose family is not AF_INET both give no object.
    EXPECT_EQ(Reachability::reachabilityWithHostname(""), nullptr);
    sockaddr_in wrongFamily{};
    wrongFamily.sin_family = AF_INET6;
    EXPECT_EQ(Reachability::reachabilityWithAddress(wrongFamily), nullptr);
}

TEST_F(ReachabilityTest, ASettingForcesTheAnswer) {
    struct Case {
        const char* setting;
        Reachability::NetworkStatus status;
    };
    for (const Case& c :
         {Case{"wifi", Reachability::ReachableViaWiFi}, Case{"cellular", Reachability::ReachableViaWWAN},
          Case{"none", Reachability::NotReachable}}) {
        // Through the environment, as the client reads it when nothing was installed.
        setenv("ROVANTA_REACHABILITY", c.setting, 1);
        ReachabilityProvider::setShared(nullptr);
        EXPECT_EQ(Reachability::reachabilityForInternetConnection()->currentReachabilityStatus(), c.status)
            << c.setting;
    }
    // Unsetting the variable and the provider keeps the forced answer from reaching later tests.
    unsetenv("ROVANTA_REACHABILITY");
    ReachabilityProvider::setShared(nullptr);
    // A setting other than wifi, cellular or none, including an empty one, forces nothing.
    EXPECT_EQ(ReachabilityProvider::forcedBySetting("bogus"), nullptr);
    EXPECT_EQ(ReachabilityProvider::forcedBySetting(""), nullptr);
}

TEST_F(ReachabilityTest, TheNotifierKeepsTheObjectAndReportsChangesOnTheMainQueue) {
    auto internet = Reachability::reachabilityForInternetConnection();
    const Reachability* running = internet.get();
    std::vector<std::string> heard;
    internet->setReachableBlock([&](Reachability&) { heard.push_back("reachable"); });
    internet->setUnreachableBlock([&](Reachability&) { heard.push_back("unreachable"); });
    internet->setReachabilityBlock(
        [&](Reachability&, ReachabilityFlags flags) { heard.push_back("flags " + std::to_string(flags)); });
    auto observation = NotificationCenter::defaultCenter().addObserver(
        Reachability::kReachabilityChangedNotification, nullptr, [&](const Notification& notification) {
            // The notification must carry the running object itself as its sender.
            heard.push_back(notification.object == running ? "notification" : "notification of another");
        });

    EXPECT_TRUE(internet->startNotifier());
    // Starting twice succeeds but registers one observer.
    EXPECT_TRUE(internet->startNotifier());
    EXPECT_EQ(provider->observerCount(), 1u) << "a second start registers nothing";
    EXPECT_EQ(internet->reachabilityObject(), internet);

    std::weak_ptr<Reachability> watched = internet;
    // While the notifier runs, the object holds itself, so releasing the test's last reference
    // does not free it.
    internet.reset();
    ASSERT_FALSE(watched.expired()) << "a running notifier keeps its object";

    provider->changeFlags(0);
    // A second change to the same flags is not reported.
    provider->changeFlags(0); // no change: nothing to tell
    env.runLoop().runUntilIdle();
    provider->changeFlags(ReachabilityFlagReachable);
    env.runLoop().runUntilIdle();
    internet = watched.lock();
    // Per change, the reachable or unreachable block runs, then the flags block, then the
    // notification; here the Reachable flag alone prints as 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"unreachable", "flags 0", "notification", "reachable",
                                               "flags 2", "notification"}));

    // Stopping removes the observer and releases the self-reference, so later changes go unheard
    // and the object is freed.
    internet->stopNotifier();
    EXPECT_EQ(provider->observerCount(), 0u);
    EXPECT_EQ(internet->reachabilityObject(), nullptr);
    provider->changeFlags(0);
    env.runLoop().runUntilIdle();
    EXPECT_EQ(heard.size(), 6u);
    internet.reset();
    EXPECT_TRUE(watched.expired()) << "a stopped notifier lets its object go";
}

} // namespace
} // namespace reachability_test
