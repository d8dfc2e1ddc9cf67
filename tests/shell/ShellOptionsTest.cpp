/*
 * Checks that parseShellOptions turns command-line arguments into ParsedShellOptions. With no
 * arguments it gives the phone device, the WindowWhenDisplay back end, and no snapshots folder,
 * data folder or tour. Each flag and each option that takes a path sets its own field. A missing
 * or empty value, an unrecognised flag or a stray word makes ok() false, and the options stay at
 * their defaults.
 */
#include "platform/shell/ShellOptions.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace shell_options_test {
namespace {

using namespace platform;

// Takes the vector by value so each case can pass a braced list of literals straight in.
ParsedShellOptions parse(std::vector<std::string_view> arguments) {
    return parseShellOptions(arguments);
}

TEST(ShellOptionsTest, ReadsEveryOption) {
    const auto none = parse({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.options.device, ShellDevice::Phone);
    EXPECT_EQ(none.options.backEnd, ShellBackEnd::WindowWhenDisplay);
    EXPECT_FALSE(none.options.snapshotsFolder);
    EXPECT_FALSE(none.options.dataFolder);
    EXPECT_FALSE(none.options.tourScript);

    const auto all = parse(
        {"--tablet", "--headless", "--snapshots", "/tmp/pictures", "--data-dir", "data", "--tour", "a.tour"});
    ASSERT_TRUE(all.ok()) << all.error;
    EXPECT_EQ(all.options.device, ShellDevice::Tablet);
    EXPECT_EQ(all.options.backEnd, ShellBackEnd::Headless);
    EXPECT_EQ(all.options.snapshotsFolder, std::filesystem::path("/tmp/pictures"));
    EXPECT_EQ(all.options.dataFolder, std::filesystem::path("data"));
    EXPECT_EQ(all.options.tourScript, std::filesystem::path("a.tour"));

    // --first-frame-only also switches the back end to Headless, though --headless is not given.
    const auto firstFrame = parse({"--first-frame-only"});
    EXPECT_TRUE(firstFrame.options.firstFrameOnly);
    EXPECT_EQ(firstFrame.options.backEnd, ShellBackEnd::Headless);
    EXPECT_TRUE(parse({"--help"}).options.helpRequested);
}

TEST(ShellOptionsTest, RefusesWhatItCannotRead) {
    // Each list fails for one reason: a path option with no value or with an empty one, a flag the
    // parser refuses, a bare word, or a bad flag after a good one.
    const std::vector<std::vector<std::string_view>> refused = {
        {"--snapshots"}, {"--data-dir"}, {"--data-dir", ""}, {"--tour"},
        {"--tour", ""},  {"--window"},   {"extra"},          {"--tablet", "-x"},
    };
    for (const auto& arguments : refused) {
        const auto parsed = parse(arguments);
        // arguments.front() names the failing case in the message; no list here is empty, so
        // front() is valid.
        EXPECT_FALSE(parsed.ok()) << arguments.front();
        // "--tablet", "-x" shows that a flag read before the failure is not kept: the device is
        // still Phone.
        EXPECT_EQ(parsed.options.device, ShellDevice::Phone) << "defaults come back with an error";
    }
}

} // namespace
} // namespace shell_options_test
