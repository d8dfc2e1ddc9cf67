// The fuzzer of command replies starts from a seed of every command that books an order, a booked reply
// as the local test bank answers it, so that a bounded run reaches the decoders of booked replies and
// what a booking does after them. A seed names its command by the command's index among the registry's
// commands, which moves when commands are added: this test fails then, and
// ROVANTA_REWRITE_FUZZ_SEEDS=1 ctest -R CommandReplySeedsTest (in build/) rewrites the first byte of each
// seed named after a booking command's word.
#include "app/BKApplicationAssembly.h"
#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "fuzz/support/CommandReplyInput.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace command_reply_seeds_test {
namespace {

const std::filesystem::path kSeeds = std::filesystem::path(ROVANTA_FUZZ_CORPUS_DIR) / "command_reply";
constexpr const char* kRewrite = "ROVANTA_REWRITE_FUZZ_SEEDS";

// Every seed by its file name.
std::map<std::string, std::vector<std::uint8_t>> readSeeds() {
    std::map<std::string, std::vector<std::uint8_t>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(kSeeds)) {
        std::ifstream file(entry.path(), std::ios::binary);
        seeds[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return seeds;
}

// Points the seed named after each booking command's word at that command.
void rewriteFirstBytes(const std::vector<BKServiceRegistry::Factory>& commands) {
    auto seeds = readSeeds();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const auto& facts = commands[index]()->facts();
        const auto seed = seeds.find(std::string(facts.commandWord));
        if (!facts.booksOrder || seed == seeds.end() || seed->second.empty())
            continue;
        seed->second[0] = static_cast<std::uint8_t>(index);
        std::ofstream(kSeeds / seed->first, std::ios::binary)
            .write(reinterpret_cast<const char*>(seed->second.data()),
                   static_cast<std::streamsize>(seed->second.size()));
    }
}

class CommandReplySeedsTest : public ::testing::Test {
protected:
    CommandReplySeedsTest() { BKAssembleApplication(); }

    testing_support::TestEnvironment env;
};

// The fuzzer picks among every registered class, each once.
TEST_F(CommandReplySeedsTest, EveryRegisteredClassIsOneCommandOfTheFuzzer) {
    std::multiset<std::string> made;
    for (const auto& factory : BKServiceRegistry::shared().everyCommand())
        made.emplace(factory()->className());
    const auto classNames = BKServiceRegistry::shared().classNames();
    EXPECT_EQ(made, std::multiset<std::string>(classNames.begin(), classNames.end()));
}

TEST_F(CommandReplySeedsTest, EveryBookingCommandHasASeedThatDecodesToAValue) {
    const auto commands = BKServiceRegistry::shared().everyCommand();
    ASSERT_LE(commands.size(), 256u) << "a seed's first byte no longer reaches every command";
    if (std::getenv(kRewrite) != nullptr)
        rewriteFirstBytes(commands);
    const auto seeds = readSeeds();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const auto command = commands[index]();
        if (!command->facts().booksOrder)
            continue;
        std::size_t found = 0;
        for (const auto& [name, bytes] : seeds) {
            const auto input = fuzz_support::readCommandReplyInput(bytes, commands.size());
            if (!input || input->command != index)
                continue;
            ++found;
            const auto replayed = commands[index]();
            replayed->replayStoredReply({input->body.begin(), input->body.end()}, input->status);
            env.runLoop().runUntilIdle();
            EXPECT_FALSE(replayed->replyDecodedToError())
                << "the seed " << name << " of " << command->className() << ": " << replayed->parsedMessage();
        }
        EXPECT_GT(found, 0u) << command->className() << " (\"" << command->facts().commandWord
                             << "\") is command " << index << " and has no seed; with a seed named "
                             << command->facts().commandWord << ", " << kRewrite << "=1 points it there";
    }
}

} // namespace
} // namespace command_reply_seeds_test
