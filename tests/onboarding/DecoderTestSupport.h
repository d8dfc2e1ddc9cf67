#pragma once

#include "core/BKCommandFacts.h"
#include "core/BKReply.h"
#include "platform/foundation/Bundle.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

// A test of reply decoders: no application is launched; the string tables hold only the test's texts (a
// key without a text reads as itself).
class DecoderTest : public ::testing::Test {
protected:
    explicit DecoderTest(const std::map<std::string, std::string>& strings)
        : previousResources_(platform::Bundle::main().resourcePath()) {
        std::filesystem::create_directories(resources_.path() / "strings");
        for (const char* table : {"en.strings", "fa.strings"}) {
            std::ofstream file(resources_.path() / "strings" / table);
            for (const auto& [key, value] : strings)
                file << '"' << key << "\" = \"" << value << "\";\n";
        }
        platform::Bundle::setMainResourcesPath(resources_.path());
    }
    ~DecoderTest() override { platform::Bundle::setMainResourcesPath(previousResources_); }

    // The reply as a command of these facts is given it.
    static BKReply read(const BKCommandFacts& facts, int status, std::string_view body) {
        return BKReadReply(facts.reading, status, body);
    }

    testing_support::TestEnvironment env;

private:
    testing_support::TemporaryFolder resources_;
    std::filesystem::path previousResources_;
};

// One row of a decoder table: a reply and what it decodes to.
template <class Value> struct DecoderCase {
    int status;
    std::string body;
    BKDecoded<Value> expected;
};
