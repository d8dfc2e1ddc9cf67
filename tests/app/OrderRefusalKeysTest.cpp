// What the bank refuses a money order with is its own vocabulary: every order the application sends
// names the keys, each worded in both languages, and none is a text the client words itself, which a
// gateway could send in the bank's place (the order then counts as perhaps booked, never as refused).
#include "app/BKApplicationAssembly.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "testing/ShippedStrings.h"
#include "testing/TestEnvironment.h"
#include "testing/bank_server/MoneyOrders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace order_refusal_keys_test {
namespace {

constexpr const char* kTables[] = {"en", "fa"};

// The texts the client words itself: its interface, its reply and store failures, the HTTP statuses and
// the network's kinds.
bool isClientsOwnKey(std::string_view key) {
    for (const std::string_view prefix :
         {"APPLICATION_UI_", "APPLICTION_UI_", "MESSAGECOMMAND_", "ERR_", "STORE_", "http."}) {
        if (key.starts_with(prefix))
            return true;
    }
    return key == "WiFi" || key == "Cellular" || key == "No Connection";
}

class OrderRefusalKeysTest : public ::testing::Test {
protected:
    OrderRefusalKeysTest() { BKAssembleApplication(); }

    testing_support::TestEnvironment env;
};

TEST_F(OrderRefusalKeysTest, EveryOrderNamesTheBanksOwnWordedKeys) {
    const auto& registry = BKServiceRegistry::shared();
    std::set<std::string> orderWords;
    for (const auto& className : registry.classNames()) {
        const auto command = registry.serviceForClassName(className);
        ASSERT_TRUE(command) << className;
        const auto& facts = command->facts();
        if (!facts.booksOrder)
            continue;
        orderWords.insert(std::string(facts.commandWord));
        EXPECT_FALSE(facts.bankRefusals.empty()) << className;
        for (const char* language : kTables) {
            const auto table = testing_support::shippedStringTable(ROVANTA_RESOURCES_DIR, language);
            ASSERT_TRUE(table.error.empty()) << table.error;
            for (const std::string_view key : facts.bankRefusals) {
                EXPECT_TRUE(table.entries.contains(std::string(key)))
                    << className << ": \"" << key << "\" has no text in " << language;
            }
        }
        for (const std::string_view key : facts.bankRefusals)
            EXPECT_FALSE(isClientsOwnKey(key)) << className << ": \"" << key << "\" is the client's own";
    }
    // The local test bank books the same orders, so its refusals of each are the ones named here.
    const std::set<std::string> bankOrderWords(test_bank::kMoneyOrderWords.begin(),
                                               test_bank::kMoneyOrderWords.end());
    EXPECT_EQ(orderWords, bankOrderWords);
}

// The local test bank refuses each order with keys of its own reading of the protocol; every one of them
// is among the keys the client's command names, or a refusal in the test bank would count as perhaps
// booked. The client may name more: the bank knows refusals the test bank never makes.
TEST_F(OrderRefusalKeysTest, EveryKeyTheTestBankRefusesAnOrderWithIsTheCommandsOwn) {
    const auto& registry = BKServiceRegistry::shared();
    std::map<std::string, std::set<std::string_view>> clientKeys;
    for (const auto& className : registry.classNames()) {
        const auto command = registry.serviceForClassName(className);
        ASSERT_TRUE(command) << className;
        const auto& facts = command->facts();
        if (facts.booksOrder)
            clientKeys[std::string(facts.commandWord)].insert(facts.bankRefusals.begin(),
                                                              facts.bankRefusals.end());
    }
    for (const test_bank::MoneyOrder& order : test_bank::kMoneyOrders) {
        const auto client = clientKeys.find(std::string(order.word));
        ASSERT_NE(client, clientKeys.end()) << order.word;
        for (const std::string_view key : order.refusalKeys)
            EXPECT_TRUE(client->second.contains(key)) << order.word << ": the test bank refuses it with \""
                                                      << key << "\", which the client does not name";
    }
}

} // namespace
} // namespace order_refusal_keys_test
