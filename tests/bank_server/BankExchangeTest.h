#pragma once

#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/TestBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bank_exchange {

// The request prefixes of the data set's two customers.
inline const std::string kSara = "mobile=989121110001&user=Q7m2Kd83&msg=";
inline const std::string kReza = "mobile=989351110002&user=Z4n8Rw15&msg=";

// Digits as the client reads a marked packed number.
inline std::string m(const std::string& digits) {
    return *test_bank::packMarkedDigitPairs(digits);
}

// One request (without its version) and the reply the bank must give it.
struct Exchange {
    std::string request;
    std::string reply;
};

// Handler tests over the shipped data set: each exchange is answered in order, so later ones see
// what earlier ones changed.
class BankExchangeTest : public ::testing::Test {
protected:
    void run(const std::vector<Exchange>& exchanges) {
        for (const Exchange& exchange : exchanges) {
            EXPECT_EQ(test_bank::answerRequest(commands, data, exchange.request + "|4.0"),
                      (test_bank::BankReply{200, exchange.reply}))
                << exchange.request;
        }
    }

    const test_bank::CommandTable commands = test_bank::standardCommands();
    test_bank::BankData data = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile()).data;
};

} // namespace bank_exchange
