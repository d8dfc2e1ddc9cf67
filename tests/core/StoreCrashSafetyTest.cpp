// A process killed at any moment while it saves through the client's code leaves a store that opens,
// holds every save that returned and every archived reply whose write the background writer finished,
// and no half of any of them.
#include "core/BKAppDelegate.h"
#include "testing/ChildProcess.h"
#include "testing/StoreCrashWorkload.h"
#include "testing/StoreFileSearch.h"
#include "testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace store_crash_safety_test {
namespace {

using testing_support::ChildProcess;
using testing_support::StoreCrashWorkload;
using Kind = StoreCrashWorkload::Kind;

constexpr std::uint64_t kSeed = 20261214;
constexpr int kKills = 24;
constexpr std::int64_t kSavesPerRun = 60;
// Only a safety net: a hung child fails the test instead of hanging it.
constexpr auto kChildDeadline = std::chrono::seconds(30);

// Where one run of the child ends.
struct KillPoint {
    enum class Way {
        AfterAcknowledgements,
        PausedBetweenSaves,
        PausedInsideASave,
        PausedInsideAnArchive
    } way;
    std::int64_t value = 0; // acknowledgements to read, or the save to stop after or inside
    std::int64_t row = 0;   // inside a save: the rows written before it stops
};

// The saves read in the child's lines, and where it said it stopped.
struct ChildReport {
    std::vector<std::int64_t> saved; // the saves that returned and the background writes shown, in order
    std::set<std::int64_t> shown;    // the background writes among them
    std::set<std::int64_t> synced;   // those the background writer has on disk
    bool stoppedInside = false;
};

bool readSave(const std::string& line, const char* word, std::int64_t& number) {
    const std::string prefix = std::string(word) + " ";
    if (line.rfind(prefix, 0) != 0)
        return false;
    number = std::stoll(line.substr(prefix.size()));
    return true;
}

class StoreCrashSafetyTest : public ::testing::Test {
protected:
    // The kills go round the four ways; the numbers come from the seed.
    KillPoint killPoint(int kill, std::int64_t first) {
        switch (kill % 4) {
        case 0:
            return {KillPoint::Way::AfterAcknowledgements, pick(1, 25)};
        case 1:
            return {KillPoint::Way::PausedBetweenSaves, first + pick(0, 20)};
        case 2: {
            // Inside a save of each kind in turn, the account list's at any of its rows.
            const auto kind = static_cast<Kind>((kill / 4) % 5);
            const auto target = nextOfKind(first + pick(0, 10), kind);
            return {KillPoint::Way::PausedInsideASave, target,
                    kind == Kind::AccountList ? pick(1, 1 + target % 5) : 1};
        }
        default:
            // Inside the background writer's transaction of a reply, while the replies after it are
            // shown.
            return {KillPoint::Way::PausedInsideAnArchive,
                    nextOfKind(first + pick(0, 10), Kind::ArchivedReply), 1};
        }
    }

    std::int64_t nextOfKind(std::int64_t number, Kind kind) const {
        while (workload.kindOf(number) != kind)
            ++number;
        return number;
    }

    std::int64_t pick(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    }

    // Runs the child from save `first` and kills it at `point`; what it acknowledged, up to its death.
    ChildReport runAndKill(std::int64_t first, const KillPoint& point) {
        std::vector<std::string> arguments = {ROVANTA_STORE_CRASH_CHILD, env.dataFolder().string(),
                                              std::to_string(kSeed), std::to_string(first),
                                              std::to_string(kSavesPerRun)};
        if (point.way == KillPoint::Way::PausedBetweenSaves)
            arguments.insert(arguments.end(), {"after", std::to_string(point.value)});
        if (point.way == KillPoint::Way::PausedInsideASave ||
            point.way == KillPoint::Way::PausedInsideAnArchive)
            arguments.insert(arguments.end(),
                             {"inside", std::to_string(point.value), std::to_string(point.row)});
        ChildProcess child(arguments);
        EXPECT_TRUE(child.running());
        const auto deadline = std::chrono::steady_clock::now() + kChildDeadline;
        ChildReport report;
        const auto readReport = [&](const std::string& line) {
            std::int64_t number = 0;
            if (readSave(line, "saved", number)) {
                report.saved.push_back(number);
            } else if (readSave(line, "shown", number)) {
                report.saved.push_back(number);
                report.shown.insert(number);
            } else if (readSave(line, "synced", number)) {
                report.synced.insert(number);
            } else if (readSave(line, "inside", number)) {
                report.stoppedInside = true;
            } else if (line != "ready") {
                ADD_FAILURE() << "the child said \"" << line << "\"";
            }
        };
        while (auto line = child.readLine(deadline)) {
            readReport(*line);
            const bool reached = (point.way == KillPoint::Way::AfterAcknowledgements &&
                                  static_cast<std::int64_t>(report.saved.size()) == point.value) ||
                                 (point.way == KillPoint::Way::PausedBetweenSaves && !report.saved.empty() &&
                                  report.saved.back() == point.value) ||
                                 report.stoppedInside;
            if (reached)
                break;
        }
        EXPECT_FALSE(child.timedOut()) << "the child hung";
        child.kill();
        // Lines written before the kill landed count too: those saves returned.
        while (auto line = child.readLine(deadline))
            readReport(*line);
        return report;
    }

    testing_support::TestEnvironment env;
    StoreCrashWorkload workload{kSeed};
    std::mt19937_64 random{kSeed};
};

TEST_F(StoreCrashSafetyTest, EverySaveThatReturnedOrSyncedSurvivesAKillAndNoneIsHalfWritten) {
    StoreCrashWorkload::Expectation expected;
    std::int64_t next = 1;
    for (int kill = 0; kill < kKills; ++kill) {
        const auto point = killPoint(kill, next);
        const auto report = runAndKill(next, point);
        if (HasFailure())
            return;
        std::int64_t inFlight = next;
        for (const auto number : report.saved) {
            EXPECT_EQ(number, inFlight) << "the saves came out of order";
            if (report.shown.count(number) == 0)
                expected.landed.insert(number);
            else if (report.synced.count(number) == 0)
                expected.unsynced.insert(number);
            inFlight = number + 1;
        }
        for (const auto number : report.synced) {
            EXPECT_TRUE(StoreCrashWorkload::writtenInBackground(workload.kindOf(number))) << number;
            expected.landed.insert(number);
        }
        expected.inFlight = inFlight;
        SCOPED_TRACE("kill " + std::to_string(kill) + " before or inside save " + std::to_string(inFlight) +
                     (report.stoppedInside ? " (stopped inside it)" : ""));

        // The store opens through the application's own stack and holds exactly what was promised.
        {
            const auto delegate = BKAppDelegate::create();
            const auto context = delegate->managedObjectContext();
            ASSERT_NE(context, nullptr) << "the store does not open";
            const auto findings = workload.check(*context, expected);
            EXPECT_THAT(findings.faults, ::testing::IsEmpty());
            if (point.way != KillPoint::Way::AfterAcknowledgements) {
                EXPECT_FALSE(findings.inFlightLanded) << "a save that never ran or never committed is stored";
            }
            if (point.way == KillPoint::Way::PausedInsideAnArchive) {
                EXPECT_TRUE(report.stoppedInside);
                EXPECT_THAT(findings.unsyncedLanded, ::testing::IsEmpty())
                    << "a reply whose write never committed is stored";
            }
            if (findings.inFlightLanded)
                expected.landed.insert(inFlight);
            expected.landed.insert(findings.unsyncedLanded.begin(), findings.unsyncedLanded.end());
            expected.notedOnly.insert(findings.notedOnly.begin(), findings.notedOnly.end());
        }
        EXPECT_THAT(testing_support::storeIntegrityProblems(), ::testing::IsEmpty());
        if (HasFailure())
            return;
        expected.inFlight.reset();
        expected.unsynced.clear();
        next = inFlight + 1;
    }
}

} // namespace
} // namespace store_crash_safety_test
