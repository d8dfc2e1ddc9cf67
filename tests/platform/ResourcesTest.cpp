/*
 * Tests the strings-file parser and the stores built on it. Bundle reads strings tables,
 * Info.strings and resource paths from a folder. UserDefaults stores typed values in a strings
 * file with owner-only permissions, posts a change notification for each real change, and coerces
 * any stored value to a double or a flag.
 */
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StringsFile.h"
#include "platform/foundation/UserDefaults.h"
#include "testing/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace resources_test {
namespace {

using namespace platform;

TEST(StringsFileTest, ReadsEntriesCommentsAndEscapes) {
    const auto parsed = parseStringsFile(
        "\xEF\xBB\xBF/* head */\n\"a\" = \"1\";\n// line\n\"b\"=\"x \\\"q\\\" \\n\\u0041\";\n"
        "\"a\" = \"2\";");
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.entries.at("a"), "2");
    EXPECT_EQ(parsed.entries.at("b"), "x \"q\" \nA");
}

TEST(StringsFileTest, KeepsEntriesBeforeAFault) {
    // The second entry lacks its semicolon. Parsing stops there, keeping only "a", and the error
    // names a line.
    const auto parsed = parseStringsFile("\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" = \"3\";");
    EXPECT_EQ(parsed.entries.size(), 1u);
    EXPECT_NE(parsed.error.find("line"), std::string::npos);
}

TEST(BundleTest, TablesInfoAndResourcePaths) {
    testing_support::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "strings");
    // Tables are read from strings/<table>.strings, and Info.strings sits at the folder's root.
    std::ofstream(folder.path() / "strings" / "fa.strings") << "\"hello\" = \"سلام\";";
    std::ofstream(folder.path() / "Info.strings") << "\"CFBundleVersion\" = \"4.0\";";
    std::ofstream(folder.path() / "tap.mp3") << "x";
    Bundle bundle(folder.path());

    EXPECT_EQ(bundle.localizedString("hello", "fa"), "سلام");
    // A missing key, or a missing table, returns the key itself. A missing Info key returns an
    // empty string.
    EXPECT_EQ(bundle.localizedString("missing", "fa"), "missing");
    EXPECT_EQ(bundle.localizedString("hello", "no-such-table"), "hello");
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("CFBundleVersion"), "4.0");
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("nothing"), "");
    EXPECT_EQ(bundle.pathForResource("tap", "mp3"), folder.path() / "tap.mp3");
    // A name that climbs with .. gives nothing, as does a resource that does not exist.
    EXPECT_EQ(bundle.pathForResource("../tap", "mp3"), std::nullopt);
    EXPECT_EQ(bundle.pathForResource("absent", "mp3"), std::nullopt);
}

TEST(UserDefaultsTest, ValuesSurviveAReloadInAPrivateFile) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs" / "defaults.strings";
    {
        UserDefaults defaults(file);
        defaults.setDate("startTimer", Date{1234.5});
        // Quotes and a newline must survive escaping into the strings file and back.
        defaults.setObject("name", std::string("a \"quoted\"\nline"));
        defaults.setObject("count", std::int64_t{-3});
        defaults.setObject("flag", true);
    }
    UserDefaults reloaded(file);
    EXPECT_EQ(reloaded.dateForKey("startTimer"), Date{1234.5});
    EXPECT_EQ(reloaded.stringForKey("name"), "a \"quoted\"\nline");
    EXPECT_EQ(reloaded.objectForKey("count"), DefaultsValue(std::int64_t{-3}));
    EXPECT_EQ(reloaded.objectForKey("flag"), DefaultsValue(true));
    // A string value is not converted to a date.
    EXPECT_EQ(reloaded.dateForKey("name"), std::nullopt);

    // The file must be 0600, and the "prefs" folder it created must be 0700.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(UserDefaultsTest, EveryChangeIsPosted) {
    testing_support::TemporaryFolder folder;
    UserDefaults defaults(folder.path() / "defaults.strings");
    int changes = 0;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        UserDefaultsDidChangeNotification, &defaults, [&](const Notification&) { ++changes; });

    defaults.setDouble("accuracy", 10);
    defaults.setBool("sound", true);
    // Replacing a flag with a flag set through setObject still posts.
    defaults.setObject("sound", false);
    defaults.removeObjectForKey("sound");
    EXPECT_EQ(changes, 4);
    // Removing a key that is absent posts nothing.
    defaults.removeObjectForKey("sound"); // nothing was there
    EXPECT_EQ(changes, 4);
    NotificationCenter::resetDefaultCenter();
}

TEST(UserDefaultsTest, DoublesAndFlagsReadFromEveryKindOfValue) {
    testing_support::TemporaryFolder folder;
    UserDefaults defaults(folder.path() / "defaults.strings");
    struct Case {
        std::optional<DefaultsValue> value;
        double asDouble;
        bool asBool;
    };
    // Numbers and flags convert directly, and any non-zero value is true. A fully numeric string
    // parses as a number. "YES" and "true" are true but read as 0. "12 m", an empty string and a
    // date give 0 and false, and an absent key gives the same.
    const Case cases[] = {
        {std::nullopt, 0, false},
        {DefaultsValue(-1.0), -1, true},
        {DefaultsValue(0.0), 0, false},
        {DefaultsValue(0.25), 0.25, true},
        {DefaultsValue(std::int64_t{3000}), 3000, true},
        {DefaultsValue(std::int64_t{0}), 0, false},
        {DefaultsValue(true), 1, true},
        {DefaultsValue(false), 0, false},
        {DefaultsValue(std::string("12.5")), 12.5, true},
        {DefaultsValue(std::string("0")), 0, false},
        {DefaultsValue(std::string("YES")), 0, true},
        {DefaultsValue(std::string("true")), 0, true},
        {DefaultsValue(std::string("no")), 0, false},
        {DefaultsValue(std::string("12 m")), 0, false},
        {DefaultsValue(std::string()), 0, false},
        {DefaultsValue(Date{5}), 0, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].value)
            defaults.setObject("key", *cases[i].value);
        else
            defaults.removeObjectForKey("key");
        EXPECT_EQ(defaults.doubleForKey("key"), cases[i].asDouble) << "case " << i;
        EXPECT_EQ(defaults.boolForKey("key"), cases[i].asBool) << "case " << i;
    }
    // Read back from the file, a double stays a double and a flag a flag.
    defaults.setDouble("accuracy", -1);
    defaults.setBool("background", true);
    UserDefaults reloaded(folder.path() / "defaults.strings");
    EXPECT_EQ(reloaded.doubleForKey("accuracy"), -1);
    EXPECT_TRUE(reloaded.boolForKey("background"));
}

} // namespace
} // namespace resources_test
