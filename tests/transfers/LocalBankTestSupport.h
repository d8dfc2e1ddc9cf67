#pragma once

#include "platform/foundation/Bundle.h"
#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/TestBank.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// Client commands answered by the local bank's own handlers over its shipped data set, worded by the
// shipped string tables, as Sara in English: the bank packs exactly what the commands unpack.
template <class Screen> class LocalBankTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        platform::Bundle::setMainResourcesPath(ROVANTA_RESOURCES_DIR);
        utility().setLanguage(1);
        utility().setMobileNumber("989121110001");
        utility().setCode("Q7m2Kd83");
        auto load = test_bank::loadBankDataFile(test_bank::TestBank::defaultDataFile());
        ASSERT_TRUE(load.ok()) << load.error;
        data = load.data;
    }

    // Makes the command twice: the first builds the request that the bank's own handler answers, the
    // second is sent with the screen as its delegate. The second, and what the screen heard.
    template <class Make> auto exchange(Make make) {
        const auto twin = make();
        twin->requestMessage();
        const auto reply = test_bank::answerRequest(commands, data, twin->requestBody());
        auto command = make();
        command->setDelegate(screen);
        network->expect(twin->requestBody(),
                        testing_support::ScriptedReply::status(reply.status, reply.body));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return std::make_pair(command, screen->takeLast());
    }

    std::int64_t balanceOf(const std::string& number) const { return data.findAccount(number)->balance; }

    const test_bank::CommandTable commands = test_bank::standardCommands();
    test_bank::BankData data;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
};
