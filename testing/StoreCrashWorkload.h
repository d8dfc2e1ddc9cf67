#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class ManagedObjectContext;
}

namespace testing_support {

// A seeded sequence of numbered saves made through the client's own code, for tests that end the
// saving process at any moment and then look at the store. Save number n is one of four kinds, picked
// by the seed, and everything it writes is derived from n, so that a reader can tell a whole row from
// a torn one and which save wrote it:
// - Settings: the settings' mobile number, as registration stores it (one `Setting` row update);
// - AccountList: an account-list refresh replacing every `Account` row (deletes and inserts in one
//   save);
// - SavedEntry: a named saved entry (a `NumberStorage` insert);
// - ArchivedReply: a fresh reply put in the inbox's archive (a `Message` insert of a few kilobytes),
//   which the store's background writer puts on disk after the call has returned;
// - SettledOrder: the note of a money order saved before it leaves (an `OrderNote` insert), then its
//   outcome, which the background writer puts on disk after the call has returned: an even save's note
//   is marked unknown (an update), an odd one's deleted (a deletion and a checkpoint).
class StoreCrashWorkload {
public:
    enum class Kind { Settings, AccountList, SavedEntry, ArchivedReply, SettledOrder };

    explicit StoreCrashWorkload(std::uint64_t seed) : seed_(seed) {}

    Kind kindOf(std::int64_t number) const;

    // Makes save `number` on the application's store context (the one BKUtility hands out). True when
    // the save returned with the change stored, or, for an archived reply and a settled order's
    // outcome, handed to the writer; `whenArchived` then hears (on the writer's thread) that it is on
    // disk.
    bool perform(std::int64_t number, std::function<void()> whenArchived = {}) const;
    // Whether the kind's last change goes through the background writer.
    static bool writtenInBackground(Kind kind) {
        return kind == Kind::ArchivedReply || kind == Kind::SettledOrder;
    }

    // What the store must show once the saving process has ended: every save in `landed` (the ones
    // that returned, the background writes reported on disk, and earlier ones seen in the store);
    // `inFlight`, the save that may have been cut short, either whole or not at all; and `unsynced`,
    // background writes handed over but not reported on disk, each whole or not at all, the archived
    // replies there being the first ones (the writer keeps their order). A settled order whose note is
    // stored but whose outcome was lost with its process is `notedOnly`: its note stays in flight.
    struct Expectation {
        std::set<std::int64_t> landed;
        std::optional<std::int64_t> inFlight;
        std::set<std::int64_t> unsynced;
        std::set<std::int64_t> notedOnly;
    };
    struct Findings {
        std::vector<std::string> faults; // empty when the store is as expected
        bool inFlightLanded = false;
        std::set<std::int64_t> unsyncedLanded;
        // Settled orders, unsynced or in flight, whose note is there and whose outcome is not.
        std::set<std::int64_t> notedOnly;
    };
    // Reads every row the workload writes through `context` and compares it with the expectation.
    Findings check(platform::ManagedObjectContext& context, const Expectation& expected) const;

private:
    // The newest save of `kind` in `landed`.
    std::optional<std::int64_t> newestOfKind(const std::set<std::int64_t>& landed, Kind kind) const;

    std::uint64_t seed_;
};

} // namespace testing_support
