#pragma once

#include "core/BKReply.h"
#include "core/BKSettings.h"
#include "platform/foundation/Bundle.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"
#include "testing/bank_server/DigitPacking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

// Decoders are tested on reply texts alone, without the application: string tables of the test's own
// in both languages (and the bank's particular-message tables), and the user's language, both put back
// when the test ends.
class DecoderTest : public ::testing::Test {
protected:
    using Table = std::map<std::string, std::string>;
    static constexpr int kPersian = 0;
    static constexpr int kEnglish = 1;

    void SetUp() override {
        previousResources_ = platform::Bundle::main().resourcePath();
        previousLanguage_ = BKSettings::shared().Language();
    }
    void TearDown() override {
        platform::Bundle::setMainResourcesPath(previousResources_);
        BKSettings::shared().setLanguage(previousLanguage_);
    }

    void writeTables(const Table& fa, const Table& en, const Table& particularFa = {},
                     const Table& particularEn = {}) {
        const auto strings = folder_.path() / "strings";
        std::filesystem::create_directories(strings);
        writeTable(strings / "fa.strings", fa);
        writeTable(strings / "en.strings", en);
        writeTable(strings / "ParticularMessages604555fa.strings", particularFa);
        writeTable(strings / "ParticularMessages604555en.strings", particularEn);
        platform::Bundle::setMainResourcesPath(folder_.path());
    }
    static void setLanguage(int language) { BKSettings::shared().setLanguage(language); }

    // A reply as the command base reads it before the command decodes it.
    static BKReply reply(std::int64_t status, std::string_view body) {
        return BKReadReply(BKReplyReading::Standard, status, body);
    }
    static BKReply ok(std::string_view body) { return reply(200, body); }

    // Digits as the bank packs a number behind its marker ("u" for an even count, "p" for an odd one).
    static std::string marked(const std::string& digits) { return *test_bank::packMarkedDigitPairs(digits); }
    // An even count of digits packed behind any marker character.
    static std::string markedWith(char marker, const std::string& digits) {
        return marker + *test_bank::packDigitPairs(digits);
    }
    static std::string packedList(const std::vector<std::string>& records) {
        std::string digits;
        for (const auto& record : records)
            digits += record;
        return *test_bank::packDigitPairs(digits);
    }

private:
    static void writeTable(const std::filesystem::path& path, const Table& table) {
        std::ofstream file(path);
        for (const auto& [key, value] : table)
            file << '"' << key << "\" = \"" << value << "\";\n";
    }

    // The main run loop on a virtual clock: the settings are main-thread objects.
    testing_support::TestEnvironment env_;
    testing_support::TemporaryFolder folder_;
    std::filesystem::path previousResources_;
    int previousLanguage_ = 0;
};
