#pragma once

#include "accounts/BKAccountBalanceService.h"
#include "accounts/BKAccountBillsService.h"
#include "accounts/BKGetAccountPasswordService.h"
#include "accounts/BKGetCustomerIDService.h"
#include "accounts/BKGetIBANNameService.h"
#include "accounts/BKTotalAccountsBalanceService.h"
#include "accounts/BKTransferAccountService.h"
#include "core/model/Account.h"
#include "platform/foundation/Bundle.h"
#include "testing/bank_server/DigitPacking.h"
#include "tests/core/ServiceTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The screen side of the account commands: hears every message of their protocols.
using AccountCommandsScreen = testing_support::RecordingDelegateOf<
    BKAccountBalanceServiceDelegate, BKTotalAccountsBalanceServiceDelegate, BKGetCustomerIDServiceDelegate,
    BKAccountBillsServiceDelegate, BKTransferAccountServiceDelegate, BKGetAccountPasswordServiceDelegate,
    BKGetIBANNameServiceDelegate>;

// Makes a fresh command, filled and ready to send.
using CommandFactory = std::function<std::shared_ptr<BKService>()>;

// The launched application with string tables of the test's own in both languages (and the bank's
// particular-message tables), Sara's accounts as the client would hold them, and a screen for the
// commands.
class AccountCommandTest : public ServiceTest {
protected:
    using Table = std::map<std::string, std::string>;

    // Writes the main tables "fa" and "en" and the particular-message tables of both languages.
    void writeTables(const Table& fa, const Table& en, const Table& particularFa = {},
                     const Table& particularEn = {}) {
        writeResources(fa);
        const auto folder = platform::Bundle::main().resourcePath();
        writeTable(folder / "strings" / "en.strings", en);
        writeTable(folder / "strings" / "ParticularMessages604555fa.strings", particularFa);
        writeTable(folder / "strings" / "ParticularMessages604555en.strings", particularEn);
        platform::Bundle::setMainResourcesPath(folder);
    }

    // Sends a fresh command from the factory and lets the scripted server answer `reply`; the screen is
    // the delegate. Returns the command.
    std::shared_ptr<BKService> answer(const CommandFactory& make, testing_support::ScriptedReply reply) {
        auto twin = make();
        twin->requestMessage();
        auto command = make();
        command->setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(twin->requestBody(), std::move(reply));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return command;
    }

    // The messages the screen heard after the start, joined by " / " ("nothing" for none), and forgets
    // every event.
    std::string lastOutcome() {
        std::string heard;
        for (const auto& event : screen->events) {
            if (event != "start") {
                heard += (heard.empty() ? "" : " / ") + event;
            }
        }
        screen->events.clear();
        return heard.empty() ? "nothing" : heard;
    }

    // The `Account` rows as "number code name" with "*" behind the default, in stored order.
    std::vector<std::string> accountRows() {
        std::vector<std::string> rows;
        platform::FetchRequest request{Account::kEntityName, std::nullopt, {}, 0};
        for (const auto& object : context().executeFetchRequest(request, nullptr)) {
            const auto row = std::dynamic_pointer_cast<Account>(object);
            rows.push_back(row->accountnumber() + " " + row->accountcode() + " " + row->name() +
                           (row->defaultaccount() ? "*" : ""));
        }
        return rows;
    }

    // Digits as the bank packs a number behind its marker ("u" for an even count, "p" for an odd one).
    static std::string marked(const std::string& digits) { return *test_bank::packMarkedDigitPairs(digits); }
    // An even count of digits packed behind any marker character.
    static std::string markedWith(char marker, const std::string& digits) {
        return marker + *test_bank::packDigitPairs(digits);
    }

    // From now on, `saves` holds the number of rows each save of the store writes, in order.
    void recordSaves() {
        saves.clear();
        context().setSaveStepHookForTesting([this](std::size_t rowsWritten) {
            if (rowsWritten == 1) {
                saves.push_back(0);
            }
            saves.back() = rowsWritten;
        });
    }

    std::shared_ptr<AccountCommandsScreen> screen = std::make_shared<AccountCommandsScreen>();
    std::vector<std::size_t> saves;

private:
    static void writeTable(const std::filesystem::path& path, const Table& table) {
        std::ofstream file(path);
        for (const auto& [key, value] : table)
            file << '"' << key << "\" = \"" << value << "\";\n";
    }
};
