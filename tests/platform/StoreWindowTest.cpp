// Windows of a fetch (offset and limit), counts, and the indexes the model declares.
#include "StoreFixture.h"

#include "platform/store/Predicate.h"
#include "platform/store/StoreError.h"

#include <sqlite3.h>

#include <cstdint>
#include <utility>

namespace store_test {
namespace store_window_test {
namespace {

using platform::AttributeValue;
using platform::Date;
using platform::FetchRequest;
using platform::NullValue;
using platform::Predicate;
using platform::SortDescriptor;

std::vector<std::vector<SortDescriptor>> sortOrders() {
    return {{}, {{"type", true}}, {{"type", false}, {"when", true}}, {{"when", false}}, {{"name", false}}};
}

std::vector<std::pair<std::size_t, std::size_t>> windows() { // offset, limit
    return {{0, 0}, {0, 3}, {2, 3}, {4, 0}, {9, 5}, {11, 1}, {40, 2}};
}

std::vector<std::string> slice(const std::vector<std::string>& all, std::size_t offset, std::size_t limit) {
    const std::size_t from = std::min(offset, all.size());
    const std::size_t to = limit == 0 ? all.size() : std::min(all.size(), from + limit);
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

class StoreWindowTest : public StoreTest {
protected:
    // Rows named after their position, with types that tie and a missing one, and dates that tie,
    // are missing, or run the other way from the insertion order.
    static void insertMixedRows(platform::ManagedObjectContext& context) {
        const std::vector<AttributeValue> types = {2, 1, NullValue{}, 2, 1, 3, 2, NullValue{}, 3, 1, 2};
        for (std::size_t i = 0; i < types.size(); ++i) {
            auto row = insertProbe(context, "r" + std::to_string(i), types[i]);
            if (i % 4 != 3) {
                ASSERT_TRUE(row->setValueForKey("when", Date{1000.0 - static_cast<double>(i / 2)}));
            }
        }
    }
};

// The file sorts and cuts saved rows; unsaved rows are sorted in memory. Both give the same window
// of the same order, with and without a predicate.
TEST_F(StoreWindowTest, AWindowIsTheSameCutOfTheOrderSavedOrUnsaved) {
    const std::vector<std::optional<Predicate>> predicates = {std::nullopt, Predicate::notEquals("type", 2)};
    auto unsaved = openContext();
    insertMixedRows(*unsaved);
    std::vector<std::vector<std::string>> inMemory;
    for (const auto& predicate : predicates) {
        for (const auto& order : sortOrders()) {
            const auto all = fetchNames(*unsaved, FetchRequest{"Probe", predicate, order, 0, 0});
            for (const auto& [offset, limit] : windows()) {
                const FetchRequest request{"Probe", predicate, order, limit, offset};
                inMemory.push_back(fetchNames(*unsaved, request));
                EXPECT_EQ(inMemory.back(), slice(all, offset, limit)) << offset << "+" << limit;
                EXPECT_EQ(unsaved->countForFetchRequest(request, nullptr), inMemory.back().size());
            }
        }
    }
    // One order spelled out: descending type (missing last), ties by ascending date (missing first).
    EXPECT_EQ(fetchNames(*unsaved, FetchRequest{"Probe", std::nullopt, sortOrders()[2], 4, 1}),
              (std::vector<std::string>{"r5", "r3", "r10", "r6"}));
    ASSERT_TRUE(unsaved->save(nullptr));
    unsaved.reset();

    auto saved = openContext();
    std::size_t next = 0;
    for (const auto& predicate : predicates) {
        for (const auto& order : sortOrders()) {
            for (const auto& [offset, limit] : windows()) {
                SCOPED_TRACE(std::to_string(offset) + "+" + std::to_string(limit));
                const FetchRequest request{"Probe", predicate, order, limit, offset};
                EXPECT_EQ(fetchNames(*saved, request), inMemory[next]);
                EXPECT_EQ(saved->countForFetchRequest(request, nullptr), inMemory[next].size());
                ++next;
            }
        }
    }
}

// Pages read one after another cover the list that pending inserts, deletes and changes make,
// each object once, and the counts follow the same changes.
TEST_F(StoreWindowTest, PagesAndCountsFollowPendingChanges) {
    auto context = openContext();
    std::vector<std::shared_ptr<platform::ManagedObject>> rows;
    for (int i = 0; i < 8; ++i) {
        rows.push_back(insertProbe(*context, "s" + std::to_string(i), i % 2));
        ASSERT_TRUE(rows.back()->setValueForKey("when", Date{100.0 + i}));
    }
    ASSERT_TRUE(context->save(nullptr));

    context->deleteObject(rows[6]);                          // leaves the first page
    ASSERT_TRUE(rows[1]->setValueForKey("when", Date{200})); // moves to the front
    ASSERT_TRUE(rows[4]->setValueForKey("type", 1));         // joins the odd rows
    ASSERT_TRUE(rows[3]->setValueForKey("type", 0));         // leaves them
    insertProbe(*context, "newest", 1)->setValueForKey("when", Date{300});
    insertProbe(*context, "oldest", 0)->setValueForKey("when", Date{1});
    rows.clear(); // the context alone holds the changed objects

    const std::vector<SortDescriptor> newestFirst = {{"when", false}};
    const std::vector<std::pair<std::optional<Predicate>, std::vector<std::string>>> cases = {
        {std::nullopt, {"newest", "s1", "s7", "s5", "s4", "s3", "s2", "s0", "oldest"}},
        {Predicate::equals("type", 1), {"newest", "s1", "s7", "s5", "s4"}},
    };
    for (const auto& [predicate, expected] : cases) {
        SCOPED_TRACE(expected.size());
        std::vector<std::string> paged;
        for (std::size_t offset = 0; offset < expected.size() + 3; offset += 3) {
            const auto page = fetchNames(*context, FetchRequest{"Probe", predicate, newestFirst, 3, offset});
            EXPECT_LE(page.size(), 3u);
            paged.insert(paged.end(), page.begin(), page.end());
        }
        EXPECT_EQ(paged, expected);
        EXPECT_EQ(context->countForFetchRequest(FetchRequest{"Probe", predicate, {}, 0, 0}, nullptr),
                  expected.size());
        EXPECT_EQ(context->countForFetchRequest(FetchRequest{"Probe", predicate, {}, 3, 4}, nullptr),
                  std::min<std::size_t>(3, expected.size() - 4));
        EXPECT_EQ(context->countForFetchRequest(FetchRequest{"Probe", predicate, {}, 0, 2}, nullptr),
                  expected.size() - 2);
    }

    ASSERT_TRUE(context->save(nullptr));
    EXPECT_EQ(fetchNames(*openContext(), FetchRequest{"Probe", std::nullopt, newestFirst, 4, 1}),
              (std::vector<std::string>{"s1", "s7", "s5", "s4"}));
}

// A fetch after an object gives the rest of the order after it, in windows too, and counts it; the
// file answers while nothing is pending and memory once changes are, with the same rows.
TEST_F(StoreWindowTest, AFetchAfterAnObjectGoesOnFromIt) {
    const std::vector<std::optional<Predicate>> predicates = {std::nullopt, Predicate::notEquals("type", 2)};
    auto context = openContext();
    insertMixedRows(*context);
    ASSERT_TRUE(context->save(nullptr));
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "changes pending" : "all saved");
        if (pending) {
            const auto saved =
                context->executeFetchRequest(FetchRequest{"Probe", std::nullopt, {}, 0, 0}, nullptr);
            ASSERT_TRUE(saved[1]->setValueForKey("when", Date{999.5})); // moves among the others
            context->deleteObject(saved[4]);
            insertProbe(*context, "new", 2)->setValueForKey("when", Date{998});
            insertProbe(*context, "tie", 1)->setValueForKey("when", Date{999});
        }
        for (const auto& predicate : predicates) {
            for (const auto& order : sortOrders()) {
                const auto all =
                    context->executeFetchRequest(FetchRequest{"Probe", predicate, order, 0, 0}, nullptr);
                for (std::size_t i = 0; i < all.size(); ++i) {
                    if (!all[i]->rowID())
                        continue; // only a saved object starts a fetch
                    SCOPED_TRACE(all[i]->stringForKey("name"));
                    const auto rest = slice(names(all), i + 1, 0);
                    FetchRequest after{"Probe", predicate, order, 0, 0, all[i]};
                    EXPECT_EQ(fetchNames(*context, after), rest);
                    EXPECT_EQ(context->countForFetchRequest(after, nullptr), rest.size());
                    after.fetchOffset = 1;
                    after.fetchLimit = 2;
                    EXPECT_EQ(fetchNames(*context, after), slice(rest, 1, 2));
                }
            }
        }
    }

    // Neither an unsaved object nor one of another entity starts a fetch.
    auto other = context->insertNewObjectForEntityForName("Other");
    ASSERT_TRUE(context->save(nullptr));
    for (const auto& anchor : {other, insertProbe(*context, "unsaved")}) {
        platform::Error error;
        EXPECT_TRUE(
            context->executeFetchRequest(FetchRequest{"Probe", std::nullopt, {}, 0, 0, anchor}, &error)
                .empty());
        EXPECT_EQ(error.code, static_cast<long>(platform::StoreErrorCode::InvalidRequest));
    }
}

// The indexes of the file, as "table.index".
std::vector<std::string> indexesOf(const std::string& path) {
    sqlite3* database = nullptr;
    std::vector<std::string> names;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database,
                                 "SELECT tbl_name || '.' || name FROM sqlite_master WHERE type = 'index' "
                                 "AND sql IS NOT NULL ORDER BY name",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return names;
}

// probeModel with "when" and "type" of Probe indexed.
std::shared_ptr<const platform::ManagedObjectModel> indexedProbeModel() {
    auto attributes = probeModel()->entityNamed("Probe")->attributes();
    for (auto& attribute : attributes)
        attribute.indexed = attribute.name == "when" || attribute.name == "type";
    auto model = std::make_shared<platform::ManagedObjectModel>();
    EXPECT_TRUE(model->addEntity(platform::EntityDescription("Probe", attributes)));
    return model;
}

TEST_F(StoreWindowTest, IndexedAttributesGetTheirIndexInNewAndEarlierFiles) {
    {
        auto earlier = openContext(); // written before any attribute was indexed
        insertProbe(*earlier, "kept", 1)->setValueForKey("when", Date{5});
        insertProbe(*earlier, "older", 2)->setValueForKey("when", Date{4});
        ASSERT_TRUE(earlier->save(nullptr));
    }
    EXPECT_TRUE(indexesOf(storePath()).empty());

    const std::vector<std::string> expected = {"Probe.index_Probe_type", "Probe.index_Probe_when"};
    for (int opening = 0; opening < 2; ++opening) { // the second opening finds them there
        SCOPED_TRACE(opening);
        auto context = openContext(indexedProbeModel());
        EXPECT_EQ(indexesOf(storePath()), expected);
        EXPECT_EQ(fetchNames(*context, FetchRequest{"Probe", std::nullopt, {{"when", true}}, 1, 1}),
                  (std::vector<std::string>{"kept"}));
    }

    const std::string fresh = folder_.path() + "/fresh.sqlite";
    auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(indexedProbeModel());
    platform::Error error;
    ASSERT_TRUE(coordinator->addSQLiteStoreAtPath(fresh, &error)) << error.description;
    EXPECT_EQ(indexesOf(fresh), expected);
}

} // namespace
} // namespace store_window_test
} // namespace store_test
