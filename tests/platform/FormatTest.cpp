/*
 * Tests formatTemplate. %@ and %d take the next argument, %n$ picks one by position, and %% gives
 * a single %. Any other sequence stays literal, a missing argument gives nothing, and inserted
 * argument text is never scanned again.
 */
#include "platform/foundation/Format.h"

#include <gtest/gtest.h>

namespace format_test {
namespace {

using platform::formatTemplate;

TEST(FormatTest, KnownSequences) {
    struct Case {
        const char* format;
        std::vector<platform::FormatArgument> args;
        const char* expected;
    };
    // With one argument, "%0$@" stays literal because position 0 is not an index, while "%10$@" is
    // past the arguments and gives nothing.
    const Case cases[] = {
        {"%@ and %@", {"a", "b"}, "a and b"},
        {"%2$@ before %1$@", {"a", "b"}, "b before a"},
        {"%d items", {42}, "42 items"},
        {"%1$d-%1$@", {7}, "7-7"},
        {"100%%", {}, "100%"},
        {"%@|%@", {"only"}, "only|"},
        {"end %", {}, "end %"},
        {"%0$@ %10$@", {"x"}, "%0$@ "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTemplate(c.format, c.args), c.expected) << c.format;
}

TEST(FormatTest, HostileTemplatesStayLiteralAndArgumentsAreNeverRescanned) {
    // %d takes "x"; %@ and %5$@ find no argument and vanish.
    EXPECT_EQ(formatTemplate("%s%n%d%@%5$@", {"x"}), "%s%nx");
    EXPECT_EQ(formatTemplate("%@", {"%@%n%s"}), "%@%n%s");
    EXPECT_EQ(formatTemplate("%99999999999999999999$@%x%.*s%ls", {"a"}), "%99999999999999999999$@%x%.*s%ls");
    // The 1000 percent signs form 500 "%%" pairs, giving 500.
    EXPECT_EQ(formatTemplate(std::string(1000, '%'), {}), std::string(500, '%'));
}

} // namespace
} // namespace format_test
