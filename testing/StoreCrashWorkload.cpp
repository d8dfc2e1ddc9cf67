/*
 * Drives and checks a store crash test. Each numbered save gets one of five kinds by hashing the
 * workload's seed with its number, and every value it writes is rebuilt from that number alone.
 * perform makes one save through the store code under test. check fetches every row of each entity
 * and matches it against the saves the Expectation says landed, the one in flight and the unsynced
 * or noted-only ones. It collects faults and notes which uncertain saves turned out stored.
 */
#include "testing/StoreCrashWorkload.h"

#include "core/BKMessageArchive.h"
#include "core/BKSavedEntries.h"
#include "core/BKUtility.h"
#include "core/commands/BKAccountList.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "core/model/OrderNote.h"
#include "core/model/Setting.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/OrderNotesTestPeer.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace testing_support {

namespace {

using Kind = StoreCrashWorkload::Kind;

// crashReplyNumberOf expects each stored reply's classname to start with this class name, then
// "+destName=owner " and the save number, so archiving must keep that form.
constexpr auto kCrashReplyFacts =
    BKCommandFacts("StoreCrashReply", "crs").archivedWithDestinationName(BKArchiving::Transfer);
constexpr std::size_t kCrashReplyBodySize = 3000; // spans several pages of the store file

// Left-pads with zeros to at least width digits and never truncates: crashDigits(42, 5) gives
// "00042", crashDigits(123456, 3) gives "123456".
std::string crashDigits(std::int64_t number, int width) {
    std::string digits = std::to_string(number);
    return std::string(static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(digits.size()))),
                       '0') +
           digits;
}

// Accepts only text that is wholly a decimal integer fitting in int64: "17" gives 17, while "17a",
// an empty view or an overflowing value gives nullopt, which the checks treat as a torn or foreign
// row.
std::optional<std::int64_t> crashNumberIn(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string crashMobileNumber(std::int64_t n) {
    return "0912" + crashDigits(n, 7);
}

// Builds 1 + n % 5 records with the type codes cycling, and exactly one default, at index n %
// count. For n = 7 there are three records, the first numbered "0100000000700", and record 1 is
// the default.
std::vector<BKAccountRecord> crashAccountList(std::int64_t n) {
    static constexpr const char* kTypeCodes[] = {"01", "02", "03"};
    const std::int64_t count = 1 + n % 5;
    std::vector<BKAccountRecord> records;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string typeCode = kTypeCodes[i % 3];
        records.push_back({typeCode + crashDigits(n, 9) + crashDigits(i, 2),
                           accountTypeLetter(typeCode) + std::to_string(i % 10), typeCode, i == n % count});
    }
    return records;
}

// Like the other crash helpers, this is a pure function of n, so check can rebuild the exact row a
// save wrote. The number is a fixed prefix plus twelve padded digits of n, and the type n % 5 runs
// from 0 to 4.
std::string crashEntryNumber(std::int64_t n) {
    return "6037" + crashDigits(n, 12);
}
std::int16_t crashEntryType(std::int64_t n) {
    return static_cast<std::int16_t>(n % 5);
}
std::string crashEntryName(std::int64_t n) {
    return "entry " + std::to_string(n);
}

std::string crashReplyOwner(std::int64_t n) {
    return "owner " + std::to_string(n);
}
// The body is "reply n:" followed by filler bytes (n * 31 + i) & 0xff up to kCrashReplyBodySize,
// so a row torn across pages differs somewhere from the rebuilt body.
std::vector<std::uint8_t> crashReplyBody(std::int64_t n) {
    const std::string head = "reply " + std::to_string(n) + ":";
    std::vector<std::uint8_t> body(head.begin(), head.end());
    for (std::size_t i = body.size(); i < kCrashReplyBodySize; ++i)
        body.push_back(static_cast<std::uint8_t>((static_cast<std::size_t>(n) * 31 + i) & 0xff));
    return body;
}
std::int64_t crashReplyStatus(std::int64_t n) {
    return 200 + n % 100;
}
platform::Date crashReplyDate(std::int64_t n) {
    return platform::Date{1'772'366'400.0 + static_cast<double>(n)};
}

constexpr const char* kCrashOrderKind = "StoreCrashOrder";
// The second party, n padded to 13 digits, is the destination from which crashOrderNumberOf reads
// the number back.
BKOrderParties crashOrderParties(std::int64_t n) {
    return {"j" + std::to_string(n % 10), crashDigits(n, 13), std::to_string(1000 + n)};
}
// An even save's order is left unknown, an odd one's note deleted.
bool crashOrderEndsUnknown(std::int64_t n) {
    return n % 2 == 0;
}

// Fetches every row of the entity. A non-empty error domain becomes a fault, and whatever rows
// came back are still returned so checking carries on.
std::vector<std::shared_ptr<platform::ManagedObject>>
crashRows(platform::ManagedObjectContext& context, const char* entity, std::vector<std::string>& faults) {
    platform::Error error;
    auto rows = context.executeFetchRequest(platform::FetchRequest{entity, std::nullopt, {}, 0}, &error);
    if (!error.domain.empty())
        faults.push_back(std::string("cannot read ") + entity + ": " + error.description);
    return rows;
}

// Checks an entity whose saves each add one row: every row whole, every landed save of the kind
// present, nothing else but the save in flight and the unsynced ones, of which only the first may be
// there. `numberOf` reads the save's number from a row and checks the rest of it against that number.
template <class Row, class NumberOf>
void checkAddedRows(platform::ManagedObjectContext& context, const char* entity, NumberOf numberOf,
                    std::set<std::int64_t> expected, std::optional<std::int64_t> inFlight,
                    const std::set<std::int64_t>& unsynced, StoreCrashWorkload::Findings& findings) {
    std::set<std::int64_t> present;
    for (const auto& object : crashRows(context, entity, findings.faults)) {
        // A row of another class, or one whose columns do not match its number, is reported and
        // left out of present. A number seen twice is reported as a duplicate.
        const auto row = std::dynamic_pointer_cast<Row>(object);
        const auto number = row ? numberOf(*row) : std::nullopt;
        if (!number) {
            findings.faults.push_back(std::string("a torn or foreign ") + entity + " row");
        } else if (!present.insert(*number).second) {
            findings.faults.push_back(std::string(entity) + " of save " + std::to_string(*number) + " twice");
        }
    }
    // The save in flight at the crash may or may not have landed. When its row is there it becomes
    // expected and is marked landed; its absence is no fault.
    if (inFlight && present.count(*inFlight) != 0) {
        expected.insert(*inFlight);
        findings.inFlightLanded = true;
    }
    // Unsynced saves may only land as a prefix of their order. With unsynced {4, 7, 9} and rows
    // for 4 and 9, firstMissing becomes 7 and save 9 is reported.
    std::optional<std::int64_t> firstMissing;
    for (const auto number : unsynced) {
        if (present.count(number) == 0) {
            firstMissing = firstMissing.value_or(number);
            continue;
        }
        expected.insert(number);
        findings.unsyncedLanded.insert(number);
        if (firstMissing)
            findings.faults.push_back(std::string(entity) + " of save " + std::to_string(number) +
                                      " is there, but the earlier " + std::to_string(*firstMissing) +
                                      " is not");
    }
    // The save in flight counts as later than every unsynced one.
    if (firstMissing && inFlight && present.count(*inFlight) != 0)
        findings.faults.push_back(std::string(entity) + " of save " + std::to_string(*inFlight) +
                                  " is there, but the earlier " + std::to_string(*firstMissing) + " is not");
    // expected now holds the landed saves plus the uncertain ones found, so any absent one is
    // lost, and any present row outside it comes from no save.
    for (const auto number : expected) {
        if (present.count(number) == 0)
            findings.faults.push_back(std::string(entity) + " of save " + std::to_string(number) +
                                      " is missing");
    }
    for (const auto number : present) {
        if (expected.count(number) == 0)
            findings.faults.push_back(std::string(entity) + " of save " + std::to_string(number) +
                                      " is there, but that save never ran");
    }
}

// Accepts "entry <n>" only if the number and type equal those save n wrote. "entry 12" must hold
// crashEntryNumber(12) and type 2.
std::optional<std::int64_t> crashEntryNumberOf(const NumberStorage& row) {
    const std::string name = row.name();
    if (name.rfind("entry ", 0) != 0)
        return std::nullopt;
    const auto n = crashNumberIn(std::string_view(name).substr(6));
    if (!n || row.number() != crashEntryNumber(*n) || row.type() != crashEntryType(*n))
        return std::nullopt;
    return n;
}

// Reads n from the destination, then demands the destination be n padded to 13 digits, which
// rejects an unpadded "12". The kind and all parties must also match save n's.
std::optional<std::int64_t> crashOrderNumberOf(const OrderNote& row) {
    const auto note = BKOrderNote::of(row);
    const auto n = crashNumberIn(note.parties.destination);
    if (!n || note.kind != kCrashOrderKind || note.parties.destination != crashDigits(*n, 13) ||
        note.parties != crashOrderParties(*n))
        return std::nullopt;
    return n;
}

// The notes of settled orders: a landed one's outcome is there (its note marked unknown, or gone), an
// unsynced or in-flight one's either there or not (its note then in flight, or not yet saved for the
// one in flight), a noted-only one's note in flight, and no other note.
void checkSettledOrders(platform::ManagedObjectContext& context, const std::set<std::int64_t>& landed,
                        std::optional<std::int64_t> inFlight, const StoreCrashWorkload::Expectation& expected,
                        StoreCrashWorkload::Findings& findings) {
    // Maps each order's number to its State column. A second row for the same number fails the
    // emplace and is reported.
    std::map<std::int64_t, std::int64_t> states;
    for (const auto& object : crashRows(context, OrderNote::kEntityName, findings.faults)) {
        const auto row = std::dynamic_pointer_cast<OrderNote>(object);
        const auto number = row ? crashOrderNumberOf(*row) : std::nullopt;
        if (!number || !states.emplace(*number, row->integer(OrderNoteColumn::State)).second)
            findings.faults.push_back("a torn, foreign or repeated OrderNote row");
    }
    // For an odd order, absence alone counts as its outcome stored.
    const auto outcomeApplied = [&](std::int64_t n) {
        const auto state = states.find(n);
        return crashOrderEndsUnknown(n)
                   ? state != states.end() &&
                         state->second == static_cast<std::int64_t>(BKOrderState::Unknown)
                   : state == states.end();
    };
    const auto notedOnly = [&](std::int64_t n) {
        const auto state = states.find(n);
        return state != states.end() && state->second == static_cast<std::int64_t>(BKOrderState::InFlight);
    };
    for (const auto& [n, state] : states) {
        const bool accounted = landed.count(n) != 0 || expected.unsynced.count(n) != 0 ||
                               expected.notedOnly.count(n) != 0 || n == inFlight;
        if (!accounted)
            findings.faults.push_back("the note of order " + std::to_string(n) +
                                      " is there, but that save never ran");
    }
    for (const auto n : landed) {
        if (!outcomeApplied(n))
            findings.faults.push_back("the outcome of order " + std::to_string(n) + " is not stored");
    }
    for (const auto n : expected.notedOnly) {
        if (!notedOnly(n))
            findings.faults.push_back("the note of order " + std::to_string(n) + " is no longer in flight");
    }
    // An odd unsynced order whose note is absent reads as landed, so only an even one can be
    // reported here.
    for (const auto n : expected.unsynced) {
        if (outcomeApplied(n))
            findings.unsyncedLanded.insert(n);
        else if (notedOnly(n))
            findings.notedOnly.insert(n);
        else
            findings.faults.push_back("the note of order " + std::to_string(n) + " is torn or missing");
    }
    // states.count is needed because outcomeApplied is true for an odd order with no note, which
    // for the save in flight may equally mean its note was never saved. Neither that absence nor
    // an in-flight order found nowhere is a fault.
    if (inFlight) {
        if (states.count(*inFlight) != 0 && outcomeApplied(*inFlight))
            findings.inFlightLanded = true;
        else if (notedOnly(*inFlight))
            findings.notedOnly.insert(*inFlight);
    }
}

// The classname must be the reply class name, "+destName=owner " and n, and the body, status, date
// and type must equal what save n archived.
std::optional<std::int64_t> crashReplyNumberOf(const Message& row) {
    const std::string prefix = std::string(kCrashReplyFacts.className) + "+destName=owner ";
    const std::string classname = row.classname();
    if (classname.rfind(prefix, 0) != 0)
        return std::nullopt;
    const auto n = crashNumberIn(std::string_view(classname).substr(prefix.size()));
    if (!n || row.message() != crashReplyBody(*n) || row.statuscode() != crashReplyStatus(*n) ||
        row.actiondate() != crashReplyDate(*n) || row.type() != kCrashReplyFacts.archiving.type)
        return std::nullopt;
    return n;
}

} // namespace

// x % 5 picks one of the five kinds. A check must use the seed the writing process used, or the
// kind of every number, and so every expectation, changes.
Kind StoreCrashWorkload::kindOf(std::int64_t number) const {
    // splitmix64 of the seed and the number: the same kinds in every process.
    std::uint64_t x = seed_ + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(number + 1);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return static_cast<Kind>(x % 5);
}

// Returns whether the save reached the store, and false with no context. whenArchived is used only
// for replies and orders.
bool StoreCrashWorkload::perform(std::int64_t number, std::function<void()> whenArchived) const {
    auto& utility = BKUtility::sharedUtility();
    const auto context = utility.managedObjectContext();
    if (!context)
        return false;
    switch (kindOf(number)) {
    case Kind::Settings:
        utility.setMobileNumber(crashMobileNumber(number));
        // Pending changes left in the context mean the save did not reach the store.
        return !context->hasChanges();
    case Kind::AccountList:
        return BKStoreAccountRows(crashAccountList(number));
    case Kind::SavedEntry:
        BKSavedEntries(context).saveUsedNumberWithTypeAndName(crashEntryNumber(number),
                                                              crashEntryType(number), crashEntryName(number));
        return !context->hasChanges();
    case Kind::ArchivedReply:
        return BKMessageArchive::archiveReply(context.get(), kCrashReplyFacts, crashReplyOwner(number),
                                              crashReplyBody(number), crashReplyStatus(number),
                                              crashReplyDate(number),
                                              [whenArchived = std::move(whenArchived)](bool stored) {
                                                  if (stored && whenArchived)
                                                      whenArchived();
                                              });
    case Kind::SettledOrder: {
        // The note is first saved in flight, then settled as Unknown for even n or ended for odd
        // n. true is returned once the note exists, however the second step goes.
        const auto note = BKOrderNotesTestPeer::noteOrderLeaving(kCrashOrderKind, crashOrderParties(number));
        if (!note)
            return false;
        if (crashOrderEndsUnknown(number))
            BKOrderNotesTestPeer::settle(*note, BKOrderState::Unknown, BKOrderCause::NoAnswer, {}, {},
                                         std::move(whenArchived));
        else
            BKOrderNotesTestPeer::end(*note, std::move(whenArchived));
        return true;
    }
    }
    return false;
}

// Takes the highest landed number of the kind as its newest by walking the set from its end, and
// returns nullopt when none of that kind landed.
std::optional<std::int64_t> StoreCrashWorkload::newestOfKind(const std::set<std::int64_t>& landed,
                                                             Kind kind) const {
    for (auto it = landed.rbegin(); it != landed.rend(); ++it) {
        if (kindOf(*it) == kind)
            return *it;
    }
    return std::nullopt;
}

StoreCrashWorkload::Findings StoreCrashWorkload::check(platform::ManagedObjectContext& context,
                                                       const Expectation& expected) const {
    Findings findings;
    std::set<std::int64_t> ofKind[5];
    for (const auto number : expected.landed)
        ofKind[static_cast<int>(kindOf(number))].insert(number);
    const auto inFlightOf = [&](Kind kind) {
        return expected.inFlight && kindOf(*expected.inFlight) == kind ? expected.inFlight : std::nullopt;
    };

    // The settings row: one, whole, with the newest mobile number stored (or the one in flight).
    const auto settings = crashRows(context, Setting::kEntityName, findings.faults);
    // With no Settings save landed, the mobile number must be empty. One matching the in-flight
    // save marks it landed instead of failing.
    if (settings.size() != 1) {
        findings.faults.push_back(std::to_string(settings.size()) + " Setting rows");
    } else if (const auto row = std::dynamic_pointer_cast<Setting>(settings.front())) {
        const auto newest = newestOfKind(expected.landed, Kind::Settings);
        const auto flying = inFlightOf(Kind::Settings);
        if (flying && row->mobilenumber() == crashMobileNumber(*flying)) {
            findings.inFlightLanded = true;
        } else if (row->mobilenumber() != (newest ? crashMobileNumber(*newest) : std::string())) {
            findings.faults.push_back("the Setting row holds the mobile number \"" + row->mobilenumber() +
                                      "\"");
        }
        if (row->version() != "4.0" || row->language() != 0 || row->silent() != 0)
            findings.faults.push_back("the Setting row's other columns changed");
    }

    // The account list: exactly the list of one refresh, the newest stored (or the one in flight).
    std::vector<BKAccountRecord> accounts;
    // Rows of another class are skipped. The records are compared in fetch order with the newest
    // rebuilt list, or with an empty one if none landed.
    for (const auto& object : crashRows(context, Account::kEntityName, findings.faults)) {
        if (const auto row = std::dynamic_pointer_cast<Account>(object))
            accounts.push_back(
                {row->accountnumber(), row->accountcode(), row->name(), row->defaultaccount()});
    }
    const auto newestList = newestOfKind(expected.landed, Kind::AccountList);
    const auto flyingList = inFlightOf(Kind::AccountList);
    if (flyingList && accounts == crashAccountList(*flyingList)) {
        findings.inFlightLanded = true;
    } else if (accounts != (newestList ? crashAccountList(*newestList) : std::vector<BKAccountRecord>{})) {
        findings.faults.push_back("the Account rows are not the list of save " +
                                  (newestList ? std::to_string(*newestList) : std::string("(none)")) + ": " +
                                  std::to_string(accounts.size()) + " rows");
    }

    // Saved entries get no unsynced set, so only landed and in-flight entries may appear.
    checkAddedRows<NumberStorage>(context, NumberStorage::kEntityName, crashEntryNumberOf,
                                  ofKind[static_cast<int>(Kind::SavedEntry)], inFlightOf(Kind::SavedEntry),
                                  {}, findings);
    std::set<std::int64_t> unsyncedReplies;
    for (const auto number : expected.unsynced) {
        if (kindOf(number) == Kind::ArchivedReply)
            unsyncedReplies.insert(number);
    }
    checkAddedRows<Message>(context, Message::kEntityName, crashReplyNumberOf,
                            ofKind[static_cast<int>(Kind::ArchivedReply)], inFlightOf(Kind::ArchivedReply),
                            unsyncedReplies, findings);
    // Only unsynced orders reach the order check, as only unsynced replies reach the reply check.
    // notedOnly passes unfiltered.
    StoreCrashWorkload::Expectation orders = expected;
    std::erase_if(orders.unsynced, [this](std::int64_t n) { return kindOf(n) != Kind::SettledOrder; });
    checkSettledOrders(context, ofKind[static_cast<int>(Kind::SettledOrder)], inFlightOf(Kind::SettledOrder),
                       orders, findings);
    return findings;
}

} // namespace testing_support
