#pragma once

// Sara, a customer of the local bank's data set, registered on this device in an earlier run: the
// start of the end-to-end tests of a returning customer.

#include "core/BKUtility.h"
#include "onboarding/BKPassCodeViewController.h"
#include "platform/view/TableView.h"
#include "testing/ChildProcess.h"
#include "testing/Driver.h"
#include "testing/LocalBankSession.h"
#include "testing/StoredAccounts.h"
#include "testing/TestEnvironment.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace sara {

inline constexpr const char* kMobile = "989121110001";
inline constexpr const char* kUserCode = "Q7m2Kd83";
inline constexpr const char* kPasscode = "Sara5820x";

// Launches the application as Sara (or another customer of the data set, by her number and user code)
// left it, in English: the passcode screen is the whole stack.
inline void launch(testing_support::Driver& driver, const std::string& mobile = kMobile,
                   const std::string& userCode = kUserCode) {
    driver.launchAfterEarlierRun([&](BKUtility& utility) {
        utility.setLanguage(1);
        utility.setMobileNumber(mobile);
        utility.setCode(userCode);
    });
    ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

// Stands for a run killed while Sara's transfer of 5,000,000 from her first account ("j1") to Reza's rial
// account was in flight: the note the client wrote before it left, under her number, is in the data
// folder's store, sent at the environment's wall-clock time.
inline void leaveHerTransferInFlight(testing_support::TestEnvironment& env) {
    testing_support::ChildProcess child(
        {ROVANTA_ORDER_IN_FLIGHT_CHILD, env.dataFolder().string(), "BKTransferToAnotherAccountStepTwoService",
         "j1", "0100987654002", "5000000", std::to_string(env.clock().wallNow().secondsSince1970), kMobile});
    ASSERT_TRUE(child.running());
    const auto line = child.readLine(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    ASSERT_EQ(line, std::optional<std::string>("noted"));
    child.kill();
}

// How many accounts the bank holds for the customer of `mobile` now.
inline std::size_t accountsAtTheBank(test_bank::LocalBankSession& bank, const std::string& mobile) {
    const auto data = bank.bank().data();
    return static_cast<std::size_t>(std::count_if(data.accounts.begin(), data.accounts.end(),
                                                  [&](const auto& a) { return a.ownerMobile == mobile; }));
}

// Waits for the main menu's background account list to store all the accounts of `mobile`, so that no
// request of the application is still under way.
inline void waitForHerAccounts(testing_support::TestEnvironment& env, test_bank::LocalBankSession& bank,
                               const std::string& mobile) {
    const std::size_t hers = accountsAtTheBank(bank, mobile);
    ASSERT_TRUE(env.runUntil([&] { return testing_support::storedAccountCount() == hers; }))
        << testing_support::storedAccountCount() << " of " << hers << " accounts stored";
}

// Types `passcode` on the passcode screen on top, taps its button row and waits for the bank's answer:
// an alert (returns), or the flip to the main menu and then all her accounts in the store (under the
// number she has now).
inline void logIn(testing_support::Driver& driver, test_bank::LocalBankSession& bank,
                  const std::string& passcode = kPasscode, const std::string& mobile = kMobile) {
    auto screen = std::dynamic_pointer_cast<BKPassCodeViewController>(driver.visibleScreen());
    ASSERT_TRUE(screen) << ::testing::PrintToString(driver.navigationStack());
    driver.tap(screen->passcodeField(0));
    driver.type(passcode);
    driver.tapRow(screen->tableView(), {1, 0});
    auto& env = driver.environment();
    ASSERT_TRUE(env.runUntil([&] {
        return driver.visibleAlert() ||
               driver.navigationStack() == std::vector<std::string>{"BKMainViewController"};
    })) << "no answer from the bank";
    if (!driver.visibleAlert())
        waitForHerAccounts(env, bank, mobile);
}

} // namespace sara
