// Where the user code lives: in a keychain item of its own and in memory, never in the store, except
// on a device whose keychain cannot keep it.
#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "testing/StoreFileSearch.h"
#include "testing/TouchIDItem.h"
#include "tests/core/ServiceTestSupport.h"

#include <fstream>
#include <gmock/gmock.h>

namespace user_code_store_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::storeColumnsHolding;

testing_support::TestEnvironment::Options withoutKeychain() {
    testing_support::TestEnvironment::Options options;
    options.keychainAvailable = false;
    return options;
}

class UserCodeStoreTest : public LaunchedApp {
protected:
    explicit UserCodeStoreTest(testing_support::TestEnvironment::Options options = {})
        : LaunchedApp(std::move(options)) {}

    // A device registered to her number: a code is hers only beside it.
    void SetUp() override {
        LaunchedApp::SetUp();
        utility().setMobileNumber("989121110001");
    }

    // The value of the user code's keychain item, after every operation issued before.
    std::optional<std::string> keychainItem() { return testing_support::storedUserCode(env); }

    // A store written before the keychain kept the code: the code in the `Setting` row's column.
    void writeCodeIntoTheColumn(const std::string& code) {
        executeOnFile("UPDATE \"Setting\" SET \"code\" = '" + code + "'");
    }

    // The request body of a command built now, without letting the run loop (and so the keychain) run.
    static std::string requestBuiltNow() {
        const auto service = ProbeService::create("BKCheckVersionService", "vrs", {"5.96"});
        service->requestMessage();
        return service->requestBody();
    }
};

TEST_F(UserCodeStoreTest, ANewCodeIsKeptInTheKeychainNotInTheStoreAndReadAtTheNextLaunch) {
    utility().setCode("U7x9Kd");
    EXPECT_EQ(utility().Code(), "U7x9Kd") << "in memory at once";
    EXPECT_THAT(requestBuiltNow(), ::testing::HasSubstr("&user=U7x9Kd&"))
        << "a request carries it before the keychain has run";
    EXPECT_EQ(keychainItem(), "U7x9Kd");
    EXPECT_THAT(storeColumnsHolding("U7x9Kd"), IsEmpty());

    relaunch();
    EXPECT_EQ(utility().Code(), "U7x9Kd");
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    EXPECT_THAT(requestBuiltNow(), ::testing::HasSubstr("&user=U7x9Kd&"));

    utility().setCode("");
    EXPECT_EQ(keychainItem(), std::nullopt) << "an emptied code deletes the item";
    relaunch();
    EXPECT_EQ(utility().Code(), "");
    EXPECT_EQ(delegate->rootScreenIdentifier(), "welcomeViewController");
}

TEST_F(UserCodeStoreTest, AnEarlierStoresCodeIsMovedOnceAndTheColumnEmptiedInOneSave) {
    writeCodeIntoTheColumn("Old42x");
    endRun();
    startLaunch();
    EXPECT_EQ(utility().Code(), "Old42x") << "known at launch, from the column";
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    countRowsWritten();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(rowsWritten, 1);
    EXPECT_EQ(keychainItem(), "Old42x");
    EXPECT_THAT(storeColumnsHolding("Old42x"), IsEmpty());

    endRun();
    startLaunch();
    countRowsWritten();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(rowsWritten, 0) << "moved once";
    EXPECT_FALSE(testing_support::storeFilesHoldBytes("Old42x")) << "no trace left in the files";
    EXPECT_EQ(utility().Code(), "Old42x");
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    EXPECT_THAT(requestBuiltNow(), ::testing::HasSubstr("&user=Old42x&"));
}

TEST_F(UserCodeStoreTest, ACodeInTheColumnIsNewerThanAnItemLeftInTheKeychain) {
    utility().setCode("Older1");
    env.runLoop().runUntilIdle();
    writeCodeIntoTheColumn("Newer2"); // kept there by a run whose keychain write failed
    relaunch();
    EXPECT_EQ(utility().Code(), "Newer2");
    EXPECT_EQ(keychainItem(), "Newer2");
    EXPECT_THAT(storeColumnsHolding("Newer2"), IsEmpty());
}

TEST_F(UserCodeStoreTest, ACodeSetBeforeTheKeychainAnswersWinsOverTheAnswer) {
    utility().setCode("First1");
    endRun();
    startLaunch();
    utility().setCode("Second2");
    env.runLoop().runUntilIdle();
    EXPECT_EQ(utility().Code(), "Second2");
    EXPECT_EQ(keychainItem(), "Second2");

    utility().setCode("Third3");
    utility().setCode("Fourth4"); // the first write's answer arrives after this
    env.runLoop().runUntilIdle();
    EXPECT_EQ(utility().Code(), "Fourth4");
    EXPECT_EQ(keychainItem(), "Fourth4");
    EXPECT_THAT(storeColumnsHolding("Third3"), IsEmpty());
    EXPECT_THAT(storeColumnsHolding("Fourth4"), IsEmpty());
}

TEST_F(UserCodeStoreTest, AKeychainThatCannotWriteLeavesTheCodeInTheColumnAndNeverLogsIt) {
    // A file where the keychain's folder should be: no item can be written.
    std::filesystem::create_directories(platform::DataFolder::root() / "Library");
    std::ofstream(platform::DataFolder::root() / "Library" / "Keychains") << "not a folder";
    std::vector<std::string> logged;
    platform::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    utility().setCode("U7x9Kd");
    env.runLoop().runUntilIdle();
    EXPECT_THAT(storeColumnsHolding("U7x9Kd"), ElementsAre("Setting.code"));

    relaunch();
    platform::setLogSink({});
    EXPECT_EQ(utility().Code(), "U7x9Kd");
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    ASSERT_FALSE(logged.empty());
    for (const auto& line : logged)
        EXPECT_EQ(line.find("U7x9Kd"), std::string::npos) << line;
}

class UserCodeWithoutKeychainTest : public UserCodeStoreTest {
protected:
    UserCodeWithoutKeychainTest() : UserCodeStoreTest(withoutKeychain()) {
        platform::setLogSink([](std::string_view) {});
    }
    ~UserCodeWithoutKeychainTest() override { platform::setLogSink({}); }
};

TEST_F(UserCodeWithoutKeychainTest, TheCodeStaysInTheColumnAndTheApplicationWorksAsBefore) {
    utility().setCode("U7x9Kd");
    env.runLoop().runUntilIdle();
    EXPECT_THAT(storeColumnsHolding("U7x9Kd"), ElementsAre("Setting.code"));
    EXPECT_TRUE(testing_support::storeFilesHoldBytes("U7x9Kd"));
    EXPECT_EQ(keychainItem(), std::nullopt);
    utility().setCode("U8y0Le");
    EXPECT_THAT(storeColumnsHolding("U8y0Le"), ElementsAre("Setting.code"))
        << "once the keychain has refused, a new code goes into the column at once";

    relaunch();
    EXPECT_EQ(utility().Code(), "U8y0Le");
    EXPECT_EQ(delegate->rootScreenIdentifier(), "passcodeView");
    EXPECT_THAT(requestBuiltNow(), ::testing::HasSubstr("&user=U8y0Le&"));
    EXPECT_THAT(storeColumnsHolding("U8y0Le"), ElementsAre("Setting.code")) << "it stays where it is";
}

} // namespace
} // namespace user_code_store_test
