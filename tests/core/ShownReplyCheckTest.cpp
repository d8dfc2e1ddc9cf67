// The reply fuzzer holds every text a screen is shown of a reply to its own list of the blanks a run of which
// must be folded (fuzz/support/ShownReplyCheck.h). That list is only worth its entries when a run of each
// fails the check, the mending folds each so that the check passes, and the fuzzer's seeds hold each where a
// bounded run fails at once if the mending stops folding it.
#include "fuzz/support/ShownReplyCheck.h"
#include "core/BKShownReplyText.h"
#include "platform/foundation/UnicodeText.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shown_reply_check_test {
namespace {

using fuzz_support::ShownCharacter;

std::string utf8Of(char32_t c) {
    return platform::utf8FromUnicode(icu::UnicodeString(static_cast<UChar32>(c)));
}

std::string hexOf(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// The characters that mending makes blanks of (control characters, line and paragraph separators): the
// check forbids them in a shown text outright, and they fold with the blanks that take room.
constexpr char32_t kBlanksOfControls[] = {U'\t', U'\r', U'\v', U'\f', 0x0085, 0x2028, 0x2029};

// Every blank the check names, and the kind of blank each folds with.
std::map<char32_t, ShownCharacter> listedBlanks() {
    std::map<char32_t, ShownCharacter> blanks;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const auto kind = fuzz_support::shownCharacterOf(c);
        if (kind == ShownCharacter::Spacing || kind == ShownCharacter::ZeroWidth)
            blanks.emplace(c, kind);
    }
    for (const char32_t c : kBlanksOfControls)
        blanks.emplace(c, ShownCharacter::Spacing);
    return blanks;
}

TEST(ShownReplyCheckTest, ARunOfEachListedBlankFailsTheCheckAndIsShownFolded) {
    constexpr std::size_t kBound = kBKShownReplyErrorCharacters;
    for (const auto& [c, kind] : listedBlanks()) {
        SCOPED_TRACE(hexOf(c));
        const std::string blank = utf8Of(c);
        EXPECT_FALSE(fuzz_support::isShownReplyText("a" + blank + blank + "b", kBound));
        std::string run;
        for (int i = 0; i < 100; ++i)
            run += blank;
        const std::string shown = BKShownReplyText("a" + run + "b", kBound);
        EXPECT_EQ(shown, kind == ShownCharacter::Spacing ? "a b" : "ab");
        EXPECT_TRUE(fuzz_support::isShownReplyText(shown, kBound));
    }
}

// A blank that the mending stops folding stands beside the other blank of its kind in its seed, unfolded.
TEST(ShownReplyCheckTest, EachListedBlankStandsInASeedBesideAnotherOfItsKind) {
    std::vector<std::u32string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ROVANTA_FUZZ_CORPUS_DIR) / "reply_parser")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_LE(bytes.size(), 512u) << entry.path() << " is cut to the bounded run's longest input";
        // The first byte picks the reply's status.
        seeds.push_back(platform::codePointsReadingMalformedAsReplacement(std::string_view(bytes).substr(1)));
    }
    for (const auto& [c, kind] : listedBlanks()) {
        bool found = false;
        for (const auto& seed : seeds)
            for (std::size_t i = 1; i < seed.size() && !found; ++i)
                found = seed[i] == c && fuzz_support::shownCharacterOf(seed[i - 1]) == kind;
        EXPECT_TRUE(found) << hexOf(c) << " stands in no seed after another blank of its kind";
    }
}

} // namespace
} // namespace shown_reply_check_test
