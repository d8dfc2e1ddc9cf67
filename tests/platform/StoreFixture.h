#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/store/ManagedObject.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/ManagedObjectModel.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "testing/HeldStoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace store_test {

// A folder of its own under /tmp for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = "/tmp/store-test-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// "Probe" has an attribute of every type; "tag" tells test rows apart and "note" has a default.
// "Other" shares attribute names with it, to show that entities stay apart.
inline std::shared_ptr<const platform::ManagedObjectModel> probeModel() {
    using platform::AttributeType;
    auto model = std::make_shared<platform::ManagedObjectModel>();
    const bool added = model->addEntity(platform::EntityDescription(
                           "Probe",
                           {
                               {"name", AttributeType::String},
                               {"type", AttributeType::Int16},
                               {"flag", AttributeType::Boolean},
                               {"amount", AttributeType::Double},
                               {"when", AttributeType::Date},
                               {"blob", AttributeType::Binary},
                               {"big", AttributeType::Int64},
                               {"tag", AttributeType::Int32},
                               {"note", AttributeType::String, std::string("unnamed")},
                           })) &&
                       model->addEntity(platform::EntityDescription(
                           "Other", {{"name", AttributeType::String}, {"type", AttributeType::Int16}}));
    EXPECT_TRUE(added);
    return model;
}

// Each test gets its own folder and a thread that counts as the main thread.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RunLoop::main();
        ASSERT_FALSE(folder_.path().empty());
    }

    std::string storePath() const { return folder_.path() + "/store.sqlite"; }

    // A new coordinator and context on the store file, as a fresh run of the application sees it.
    std::shared_ptr<platform::ManagedObjectContext>
    openContext(std::shared_ptr<const platform::ManagedObjectModel> model = probeModel()) {
        auto coordinator = std::make_shared<platform::PersistentStoreCoordinator>(std::move(model));
        platform::Error error;
        EXPECT_TRUE(coordinator->addSQLiteStoreAtPath(storePath(), &error)) << error.description;
        return platform::ManagedObjectContext::create(std::move(coordinator));
    }

    // Inserts a Probe with the given name, and the type unless it is NullValue.
    static std::shared_ptr<platform::ManagedObject>
    insertProbe(platform::ManagedObjectContext& context, const std::string& name,
                platform::AttributeValue type = platform::NullValue{}) {
        auto object = context.insertNewObjectForEntityForName("Probe");
        EXPECT_NE(object, nullptr);
        if (object != nullptr) {
            EXPECT_TRUE(object->setValueForKey("name", name));
            if (!platform::isNull(type)) {
                EXPECT_TRUE(object->setValueForKey("type", std::move(type)));
            }
        }
        return object;
    }

    // The names of the fetched objects, in order.
    static std::vector<std::string>
    names(const std::vector<std::shared_ptr<platform::ManagedObject>>& objects) {
        std::vector<std::string> result;
        for (const auto& object : objects) {
            result.push_back(object->stringForKey("name"));
        }
        return result;
    }

    static std::vector<std::string> fetchNames(platform::ManagedObjectContext& context,
                                               const platform::FetchRequest& request) {
        platform::Error error;
        auto objects = context.executeFetchRequest(request, &error);
        EXPECT_EQ(error, platform::Error{}) << error.description;
        return names(objects);
    }

    TemporaryFolder folder_;
};

} // namespace store_test
