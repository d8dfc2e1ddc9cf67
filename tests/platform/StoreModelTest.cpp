// The model admits only names that are safe in SQL; objects admit only values their types accept.
#include "StoreFixture.h"

#include <cmath>
#include <limits>

namespace store_test {
namespace store_model_test {
namespace {

using platform::AttributeDescription;
using platform::AttributeType;
using platform::AttributeValue;
using platform::EntityDescription;
using platform::NullValue;

// Each case builds a fresh model, adds every entity but the last as setup, then judges only the
// last; a refused entity must leave the model as it was and report domain "platform.store" with
// code 1.
TEST(StoreModel, RefusesNamesThatAreNotPlainIdentifiersOrClash) {
    struct Case {
        const char* label;
        std::vector<EntityDescription> entities; // the last one is the one judged
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"plain names", {EntityDescription("Number_Storage2", {{"_type", AttributeType::Int16}})}, true},
        {"no attributes", {EntityDescription("OneWayService", {})}, true},
        {"empty entity name", {EntityDescription("", {})}, false},
        {"leading digit", {EntityDescription("1Account", {})}, false},
        {"quote in entity name", {EntityDescription("Acc\"ount", {})}, false},
        {"blank in attribute name",
         {EntityDescription("Account", {{"account number", AttributeType::String}})},
         false},
        {"non-ASCII attribute name",
         {EntityDescription("Account", {{"nâme", AttributeType::String}})},
         false},
        {"SQL in attribute name",
         {EntityDescription("Account", {{"a); DROP TABLE x; --", AttributeType::String}})},
         false},
        {"reserved prefix", {EntityDescription("SQLite_master2", {})}, false},
        {"row identity column", {EntityDescription("Account", {{"_PK", AttributeType::Int64}})}, false},
        {"attributes differing in case only",
         {EntityDescription("Account", {{"name", AttributeType::String}, {"Name", AttributeType::String}})},
         false},
        {"entities differing in case only",
         {EntityDescription("Account", {}), EntityDescription("ACCOUNT", {})},
         false},
        {"default of the wrong type",
         {EntityDescription("Setting", {{"language", AttributeType::Int16, "0"}})},
         false},
        {"default out of range",
         {EntityDescription("Setting", {{"language", AttributeType::Int16, 40000}})},
         false},
        {"default that fits", {EntityDescription("Setting", {{"fontsize", AttributeType::Int16, 14}})}, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        platform::ManagedObjectModel model;
        // The setup entities must all be accepted, so a refusal below comes from the judged entity
        // alone, as in the case-clash pair where "Account" goes in and "ACCOUNT" is refused.
        for (std::size_t i = 0; i + 1 < testCase.entities.size(); ++i) {
            ASSERT_TRUE(model.addEntity(testCase.entities[i]));
        }
        platform::Error error;
        EXPECT_EQ(model.addEntity(testCase.entities.back(), &error), testCase.accepted);
        // Both halves must hold for an accepted entity; for a refused one the size check alone
        // fails it, e.g. two entities given but one in the model gives 1 != 2.
        EXPECT_EQ(model.entityNamed(testCase.entities.back().name()) != nullptr &&
                      model.entities().size() == testCase.entities.size(),
                  testCase.accepted);
        if (!testCase.accepted) {
            EXPECT_EQ(error.domain, "platform.store");
            // Code 1 marks a model refusal, apart from code 2, which the store file tests expect
            // for a file that cannot be opened.
            EXPECT_EQ(error.code, 1);
        }
    }
}

// A refused value leaves the stored one in place and marks nothing changed; the save first clears
// the pending insert, so hasChanges reflects only the later sets.
TEST_F(StoreTest, AValueOfTheWrongTypeIsRefusedAndNotStored) {
    auto context = openContext();
    auto object = insertProbe(*context, "kept", 1);
    ASSERT_TRUE(context->save(nullptr));

    // Int16 holds -32768 through 32767, so 32768 and -32769 are each one step outside; text,
    // boolean and double are refused even where their value reads as 1.
    const std::vector<std::pair<const char*, AttributeValue>> refusedForType = {
        {"text", std::string("1")},      {"boolean", true}, {"double", 1.0}, {"too large for Int16", 32768},
        {"too small for Int16", -32769},
    };
    for (const auto& [label, value] : refusedForType) {
        SCOPED_TRACE(label);
        platform::Error error;
        EXPECT_FALSE(object->setValueForKey("type", value, &error));
        EXPECT_EQ(error.domain, "platform.store");
        EXPECT_EQ(object->valueForKey("type"), AttributeValue(std::int64_t{1}));
    }
    // 2^31 is 2147483648, one past the largest Int32.
    EXPECT_FALSE(object->setValueForKey("tag", std::int64_t{1} << 31)); // Int32
    EXPECT_FALSE(object->setValueForKey("amount", std::nan("")));
    // The setter is stricter than predicate equality, which treats a Boolean true as equal to 1.
    EXPECT_FALSE(object->setValueForKey("flag", 1));
    EXPECT_FALSE(object->setValueForKey("when", 5.0));
    EXPECT_FALSE(object->setValueForKey("blob", std::string("bytes")));
    // An attribute the entity does not have is refused as well.
    EXPECT_FALSE(object->setValueForKey("colour", std::string("red")));
    EXPECT_FALSE(context->hasChanges());

    // 32767 is the top of the Int16 range and is accepted, as is null, and only these accepted
    // sets leave changes to save.
    EXPECT_TRUE(object->setValueForKey("type", 32767));
    EXPECT_TRUE(object->setValueForKey("type", NullValue{}));
    EXPECT_TRUE(context->hasChanges());
}

// Absent attributes read as the empty value of the reader's type, and so does an unknown key.
TEST_F(StoreTest, TypedReadersGiveEmptyValuesForAbsentOnes) {
    auto context = openContext();
    auto object = context->insertNewObjectForEntityForName("Probe");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->stringForKey("name"), "");
    EXPECT_EQ(object->int64ForKey("type"), 0);
    EXPECT_FALSE(object->boolForKey("flag"));
    EXPECT_EQ(object->doubleForKey("amount"), 0.0);
    EXPECT_EQ(object->dateForKey("when"), platform::Date{});
    EXPECT_TRUE(object->dataForKey("blob").empty());
    EXPECT_EQ(object->stringForKey("colour"), "");

    ASSERT_TRUE(object->setValueForKey("flag", true));
    ASSERT_TRUE(object->setValueForKey("amount", 2.75));
    // Numeric readers convert across numeric types, true reading as 1 and 2.75 as 2, while the
    // string reader gives "" for a Double rather than formatting it.
    EXPECT_EQ(object->int64ForKey("flag"), 1);
    EXPECT_EQ(object->int64ForKey("amount"), 2);
    EXPECT_EQ(object->stringForKey("amount"), "");
}

// Typed accessors over the key-value calls; instances come from the entity's factory.
class Probe : public platform::ManagedObject {
public:
    std::string name() const { return stringForKey("name"); }
    bool setName(const std::string& name) { return setValueForKey("name", name); }
};

// A subclass the entity's factory does not make, used to show that a mismatched typed insert is
// refused.
class Unrelated : public platform::ManagedObject {};

TEST_F(StoreTest, EntitiesMakeObjectsOfTheirOwnClass) {
    auto model = std::make_shared<platform::ManagedObjectModel>();
    ASSERT_TRUE(model->addEntity(EntityDescription("Probe", {{"name", AttributeType::String}},
                                                   EntityDescription::factoryFor<Probe>())));
    auto context = openContext(model);

    auto probe = context->insertNewObjectForEntityForName<Probe>("Probe");
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->setName("typed"));
    // Asking for a class the entity does not produce gives null instead of an object of another
    // type.
    EXPECT_EQ(context->insertNewObjectForEntityForName<Unrelated>("Probe"), nullptr);
    ASSERT_TRUE(context->save(nullptr));

    const auto rows =
        openContext(model)->executeFetchRequest(platform::FetchRequest{"Probe", {}, {}, 0}, nullptr);
    ASSERT_EQ(rows.size(), 1u); // the refused insert left nothing behind
    // The fetch in a fresh context also builds its rows through the factory, so the cast succeeds.
    const auto fetched = std::dynamic_pointer_cast<Probe>(rows[0]);
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->name(), "typed");
}

} // namespace
} // namespace store_model_test
} // namespace store_test
