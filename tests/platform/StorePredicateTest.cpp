// Predicates judge a row the same way in memory (pending objects) and inside SQLite (saved rows).
#include "StoreFixture.h"

#include "platform/store/Predicate.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace store_test {
namespace store_predicate_test {
namespace {

using platform::AttributeValue;
using platform::Date;
using platform::NullValue;
using platform::Predicate;
using platform::StringCompareOptions;

// Short names for the option sets, matching the "[c]" and "[cd]" in the case labels.
constexpr auto kC = StringCompareOptions::CaseInsensitive;
// The cases show this pair dropping accents and Arabic short vowels while keeping the Arabic and
// Persian yeh apart.
constexpr auto kCD = StringCompareOptions::CaseInsensitive | StringCompareOptions::DiacriticInsensitive;
// Every integer up to 2^53 = 9007199254740992 is exactly a double, but 2^53 + 1 is not and rounds
// to 2^53, so comparing it with 9007199254740992.0 gives false only if Int64 values compare
// exactly rather than through a double.
constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

// One row and the answer its predicate must give; attributes the row does not list stay null.
struct PredicateCase {
    const char* label;
    // Key and value pairs set on one Probe object; the setter must accept every one of them.
    std::vector<std::pair<std::string, AttributeValue>> row;
    Predicate predicate;
    bool expected;
};

using Bytes = std::vector<std::uint8_t>;

// The same list is judged twice, in memory before the save and by SQLite after it, so each
// expected result pins both paths to one meaning.
std::vector<PredicateCase> predicateCases() {
    // Builders for the common one-attribute rows.
    const auto name = [](std::string text) {
        return std::vector<std::pair<std::string, AttributeValue>>{{"name", std::move(text)}};
    };
    const auto type = [](AttributeValue value) {
        return std::vector<std::pair<std::string, AttributeValue>>{{"type", std::move(value)}};
    };
    // Quotes, a statement separator and a comment marker, expected to match only itself, as plain
    // data.
    const std::string hostile = "O'Brien\"); DROP TABLE \"Probe\"; --";
    // Rows with no values test absent attributes, where plain SQL would differ: NULL <> 1 is not
    // true in SQL, yet "absent != 1" expects true, since notEquals is the exact negation of
    // equals.
    return {
        // Equality of strings is exact; values never become SQL.
        {"string equal", name("Ali"), Predicate::equals("name", "Ali"), true},
        {"string equality counts case", name("Ali"), Predicate::equals("name", "ali"), false},
        {"quotes are data", name(hostile), Predicate::equals("name", hostile), true},
        // Numbers compare by value across integer widths, booleans and doubles; text is no number.
        {"Int16 = integer", type(1), Predicate::equals("type", 1), true},
        {"Int16 = true", type(1), Predicate::equals("type", true), true},
        {"Int16 = 1.0", type(1), Predicate::equals("type", 1.0), true},
        {"Int16 = 1.5", type(1), Predicate::equals("type", 1.5), false},
        {"Int16 = \"1\"", type(1), Predicate::equals("type", "1"), false},
        {"Boolean = 1", {{"flag", true}}, Predicate::equals("flag", 1), true},
        {"Boolean false = 0", {{"flag", false}}, Predicate::equals("flag", 0), true},
        {"Boolean true = 2", {{"flag", true}}, Predicate::equals("flag", 2), false},
        {"Double = Double", {{"amount", 2.5}}, Predicate::equals("amount", 2.5), true},
        {"Int64 exact against double",
         {{"big", kTwoTo53 + 1}},
         Predicate::equals("big", 9007199254740992.0),
         false},
        {"Int64 = equal double", {{"big", kTwoTo53}}, Predicate::equals("big", 9007199254740992.0), true},
        {"NaN equals nothing", {}, Predicate::equals("amount", std::nan("")), false},
        {"everything differs from NaN", {}, Predicate::notEquals("amount", std::nan("")), true},
        {"Date = Date", {{"when", Date{1000.5}}}, Predicate::equals("when", Date{1000.5}), true},
        {"Date is not a number", {{"when", Date{1000.5}}}, Predicate::equals("when", 1000.5), false},
        {"Binary = Binary", {{"blob", Bytes{1, 0, 2}}}, Predicate::equals("blob", Bytes{1, 0, 2}), true},
        {"empty Binary = empty Binary", {{"blob", Bytes{}}}, Predicate::equals("blob", Bytes{}), true},
        {"empty Binary is not null", {{"blob", Bytes{}}}, Predicate::equals("blob", NullValue{}), false},
        // Null equals only null.
        {"absent = null", {}, Predicate::equals("name", NullValue{}), true},
        {"empty string is not null", name(""), Predicate::equals("name", NullValue{}), false},
        {"absent is not the empty string", {}, Predicate::equals("name", ""), false},
        {"absent is not 0", {}, Predicate::equals("type", 0), false},
        // notEquals is the negation of equals, absent values included.
        {"1 != 1", type(1), Predicate::notEquals("type", 1), false},
        {"2 != 1", type(2), Predicate::notEquals("type", 1), true},
        {"absent != 1", {}, Predicate::notEquals("type", 1), true},
        {"absent != null", {}, Predicate::notEquals("type", NullValue{}), false},
        // beginsWith without options is exact.
        {"prefix", name("Ali Reza"), Predicate::beginsWith("name", "Ali"), true},
        {"prefix counts case", name("Ali Reza"), Predicate::beginsWith("name", "ali"), false},
        {"prefix longer than text", name("Al"), Predicate::beginsWith("name", "Ali"), false},
        {"whole text", name("Ali"), Predicate::beginsWith("name", "Ali"), true},
        {"empty prefix", name("x"), Predicate::beginsWith("name", ""), true},
        {"empty prefix of empty text", name(""), Predicate::beginsWith("name", ""), true},
        {"nothing begins an absent text", {}, Predicate::beginsWith("name", ""), false},
        {"% is a literal", name("50%off"), Predicate::beginsWith("name", "50%"), true},
        {"% is no wildcard", name("5000"), Predicate::beginsWith("name", "5%"), false},
        {"_ is a literal", name("a_b"), Predicate::beginsWith("name", "a_"), true},
        {"_ is no wildcard", name("axb"), Predicate::beginsWith("name", "a_"), false},
        {"malformed UTF-8 is compared, not rejected", name("\xff\xfe"), Predicate::beginsWith("name", "\xff"),
         true},
        // [c] folds case, fully.
        {"[c]", name("Ali Reza"), Predicate::beginsWith("name", "aLI", kC), true},
        {"[c] full folding", name("Straße"), Predicate::beginsWith("name", "STRASS", kC), true},
        {"[c] keeps accents", name("Émile"), Predicate::beginsWith("name", "e", kC), false},
        {"[c] keeps decomposed accents", name("E\u0301mile"), Predicate::beginsWith("name", "e", kC), false},
        {"[c] composed = decomposed", name("E\u0301mile"), Predicate::beginsWith("name", "\u00e9m", kC),
         true},
        // [cd] also drops nonspacing marks; distinct letters stay distinct.
        {"[cd] drops accents", name("Émile"), Predicate::beginsWith("name", "EMI", kCD), true},
        {"[cd] accent in the prefix", name("emile"), Predicate::beginsWith("name", "É", kCD), true},
        {"[cd] drops harakat", name("مُحمد"), Predicate::beginsWith("name", "مح", kCD), true},
        {"without [d] harakat count", name("مُحمد"), Predicate::beginsWith("name", "مح"), false},
        {"Arabic yeh is not Persian yeh", name("یاسر"), Predicate::beginsWith("name", "ي", kCD), false},
        {"Arabic yeh", name("يوسف"), Predicate::beginsWith("name", "ي", kCD), true},
        // Combinations, including the saved-entry search.
        {"and",
         {{"type", 1}, {"name", "Ali"}},
         Predicate::equals("type", 1) && Predicate::beginsWith("name", "A"),
         true},
        {"and, one false",
         {{"type", 1}, {"name", "Ali"}},
         Predicate::equals("type", 2) && Predicate::beginsWith("name", "A"),
         false},
        {"or",
         {{"type", 1}, {"name", "Ali"}},
         Predicate::equals("type", 2) || Predicate::equals("name", "Ali"),
         true},
        {"or, both false",
         {{"type", 1}, {"name", "Ali"}},
         Predicate::equals("type", 2) || Predicate::equals("name", "Bob"),
         false},
        {"not", type(1), !Predicate::equals("type", 1), false},
        {"not of absent", {}, !Predicate::beginsWith("name", "A"), true},
        {"search shape",
         {{"type", 0}, {"name", "6037"}, {"note", "Émile"}},
         Predicate::equals("type", 0) &&
             (Predicate::beginsWith("name", "emi", kCD) || Predicate::beginsWith("note", "emi", kCD)),
         true},
        {"four notEquals", type(5),
         Predicate::notEquals("type", 1) && Predicate::notEquals("type", 2) &&
             Predicate::notEquals("type", 4) && Predicate::notEquals("type", 3),
         true},
    };
}

// Ands the case's predicate with its row's tag, so among the rows, one per case, the count is 1
// when that row matches and 0 otherwise.
platform::FetchRequest requestFor(const PredicateCase& testCase, std::int64_t tag) {
    return platform::FetchRequest{"Probe", testCase.predicate && Predicate::equals("tag", tag), {}, 0};
}

// Each case gets its own row tagged with its index; the count for that tag must agree with the
// case before the save and again after reopening.
TEST_F(StoreTest, PredicatesJudgeRowsTheSameUnsavedAndSaved) {
    const auto cases = predicateCases();
    auto context = openContext();
    std::vector<std::shared_ptr<platform::ManagedObject>> objects;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto object = context->insertNewObjectForEntityForName("Probe");
        ASSERT_NE(object, nullptr);
        // "note" has the default "unnamed"; it is cleared so a row holds only the values its case
        // lists, and the search-shape case sets its own.
        ASSERT_TRUE(object->setValueForKey("note", NullValue{}));
        for (const auto& [key, value] : cases[i].row) {
            ASSERT_TRUE(object->setValueForKey(key, value)) << cases[i].label;
        }
        // Tags are the indices from 0 upward, which fit the Int32 "tag" attribute.
        ASSERT_TRUE(object->setValueForKey("tag", static_cast<std::int64_t>(i)));
        objects.push_back(object);
    }

    // Unsaved: judged in memory.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        // evaluateWithObject judges the object directly, with no fetch.
        EXPECT_EQ(cases[i].predicate.evaluateWithObject(*objects[i]), cases[i].expected);
        platform::Error error;
        // The count over unsaved rows must agree with evaluateWithObject, and the request must
        // report no error for any case.
        EXPECT_EQ(context->countForFetchRequest(requestFor(cases[i], static_cast<std::int64_t>(i)), &error),
                  cases[i].expected ? 1u : 0u);
        EXPECT_EQ(error, platform::Error{});
    }

    platform::Error error;
    ASSERT_TRUE(context->save(&error)) << error.description;
    // Both the objects and the context are released before reopening, so no object from the first
    // context outlives it.
    objects.clear();
    context.reset();

    // Saved, in a context that holds no object: judged by SQLite.
    auto reopened = openContext();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        // The same tag-restricted requests now run against saved rows; a count of 1 where 0 is
        // expected, or the reverse, shows the SQL and in-memory paths disagree on that case.
        EXPECT_EQ(reopened->countForFetchRequest(requestFor(cases[i], static_cast<std::int64_t>(i)), &error),
                  cases[i].expected ? 1u : 0u);
        EXPECT_EQ(error, platform::Error{});
    }
}

// Each bad request yields an empty result and an error in the store's domain with a nonzero code.
TEST_F(StoreTest, AFetchWithABadPredicateOrSortFailsWithAnError) {
    auto context = openContext();
    // A pending row that the valid parts would match makes sure the empty result comes from the
    // refusal and not from an empty store.
    insertProbe(*context, "pending", 1);
    // The key check reaches inside and/not, and beginsWith on the Int16 "type" is refused
    // outright, whereas equals of a number against a string is merely false.
    const std::vector<std::pair<const char*, platform::FetchRequest>> requests = {
        {"unknown entity", {"Nothing", std::nullopt, {}, 0}},
        {"unknown key", {"Probe", Predicate::equals("colour", 1), {}, 0}},
        {"unknown key deep inside",
         {"Probe", Predicate::equals("type", 1) && !Predicate::equals("colour", 1), {}, 0}},
        {"beginsWith on a number", {"Probe", Predicate::beginsWith("type", "1"), {}, 0}},
        {"unknown sort key", {"Probe", std::nullopt, {{"colour", true}}, 0}},
    };
    for (const auto& [label, request] : requests) {
        SCOPED_TRACE(label);
        platform::Error error;
        EXPECT_TRUE(context->executeFetchRequest(request, &error).empty());
        EXPECT_EQ(error.domain, "platform.store");
        // Only a nonzero code is required, since the different causes are not pinned to one code.
        EXPECT_NE(error.code, 0);
    }
}

} // namespace
} // namespace store_predicate_test
} // namespace store_test
