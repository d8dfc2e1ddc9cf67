// The reply fuzzer holds every text a screen is shown of a reply to its own list of the blanks a run of which
// must be folded (fuzz/support/ShownReplyCheck.h). That list is only worth its entries when it names every
// character the platform's Unicode data calls default-ignorable (but those the mending handles apart), a run
// of each fails the check, the mending folds each so that the check passes, and the fuzzer's seeds hold each
// where a bounded run fails at once if the mending stops folding it.
#include "fuzz/support/ShownReplyCheck.h"
#include "core/BKShownReplyText.h"
#include "platform/foundation/UnicodeText.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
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

// The code points as runs ("U+2065, U+FFF0..U+FFF8"), so that a mistyped range reads as one.
std::string rangesOf(const std::vector<char32_t>& points) {
    std::string text;
    for (std::size_t i = 0; i < points.size();) {
        std::size_t last = i;
        while (last + 1 < points.size() && points[last + 1] == points[last] + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + hexOf(points[i]) + (last > i ? ".." + hexOf(points[last]) : "");
        i = last + 1;
    }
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

// The check's list of zero-width characters is what the platform's Unicode data calls default-ignorable, but
// the joiners, which Persian words need (the check lets them show), and the embeddings, overrides and
// isolates, which the mending deals with itself (the check forbids the first two and follows the isolates).
// A range mistyped at either end, or left out, shows here.
TEST(ShownReplyCheckTest,
     TheZeroWidthListIsEachDefaultIgnorableCodePointButTheJoinersAndTheMarksMendingHandles) {
    std::vector<char32_t> missing;
    std::vector<char32_t> extra;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const bool handledApart =
            c == 0x200C || c == 0x200D || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        const bool zeroWidth =
            !handledApart && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        const bool listed = fuzz_support::shownCharacterOf(c) == ShownCharacter::ZeroWidth;
        if (zeroWidth && !listed)
            missing.push_back(c);
        if (listed && !zeroWidth)
            extra.push_back(c);
    }
    // A range that reaches into the marks the check classes before its list is one mistyped too.
    for (const auto& range : fuzz_support::kZeroWidthRanges)
        for (char32_t c = range.first; c <= range.last; ++c)
            if (fuzz_support::shownCharacterOf(c) != ShownCharacter::ZeroWidth)
                extra.push_back(c);
    std::sort(extra.begin(), extra.end());
    EXPECT_TRUE(missing.empty()) << "default-ignorable, not listed: " << rangesOf(missing);
    EXPECT_TRUE(extra.empty()) << "listed, but not default-ignorable or one handled apart: "
                               << rangesOf(extra);
}

TEST(ShownReplyCheckTest, ARunOfEachListedBlankFailsTheCheckAndIsShownFolded) {
    constexpr std::size_t kBound = kBKShownReplyErrorCharacters;
    for (const auto& [c, kind] : listedBlanks()) {
        SCOPED_TRACE(hexOf(c));
        const std::string blank = utf8Of(c);
        const std::string folded = kind == ShownCharacter::Spacing ? "a b" : "ab";
        EXPECT_FALSE(fuzz_support::isShownReplyText("a" + blank + blank + "b", kBound));
        // A pair, as the seeds hold it, and a long run.
        for (const int length : {2, 100}) {
            std::string run;
            for (int i = 0; i < length; ++i)
                run += blank;
            const std::string shown = BKShownReplyText("a" + run + "b", kBound);
            EXPECT_EQ(shown, folded) << length;
            EXPECT_TRUE(fuzz_support::isShownReplyText(shown, kBound)) << length;
        }
    }
}

// The zero-width characters the seeds hold twice between letters: every one a reply may hold in earnest
// (those assigned), every tag character, and the first and the last of each range of the check's list.
std::set<char32_t> zeroWidthCharactersOfTheSeeds() {
    std::set<char32_t> held;
    for (const auto& range : fuzz_support::kZeroWidthRanges) {
        held.insert(range.first);
        held.insert(range.last);
    }
    for (char32_t c = 0xE0000; c <= 0xE007F; ++c)
        held.insert(c);
    for (const auto& range : fuzz_support::kZeroWidthRanges)
        for (char32_t c = range.first; c <= range.last; ++c)
            if (u_charType(static_cast<UChar32>(c)) != U_UNASSIGNED)
                held.insert(c);
    return held;
}

// A blank that the mending stops folding fails the check in its seed as it reads: a blank that takes room
// stands beside another of its kind, and a zero-width one twice between letters, so that the blanks around
// it, folding away, cannot leave it alone in its run.
TEST(ShownReplyCheckTest, EachBlankStandsInASeedWhereItFailsTheCheckIfLeftUnfolded) {
    std::set<char32_t> afterASpacingBlank;
    std::set<char32_t> twiceBetweenLetters;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ROVANTA_FUZZ_CORPUS_DIR) / "reply_parser")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_LE(bytes.size(), 512u) << entry.path() << " is cut to the bounded run's longest input";
        // The first byte picks the reply's status.
        const auto seed =
            platform::codePointsReadingMalformedAsReplacement(std::string_view(bytes).substr(1));
        for (std::size_t i = 1; i < seed.size(); ++i) {
            if (fuzz_support::shownCharacterOf(seed[i - 1]) == ShownCharacter::Spacing)
                afterASpacingBlank.insert(seed[i]);
            if (i + 2 < seed.size() && seed[i + 1] == seed[i] &&
                u_isalpha(static_cast<UChar32>(seed[i - 1])) && u_isalpha(static_cast<UChar32>(seed[i + 2])))
                twiceBetweenLetters.insert(seed[i]);
        }
    }
    for (const auto& [c, kind] : listedBlanks()) {
        if (kind == ShownCharacter::Spacing) {
            EXPECT_TRUE(afterASpacingBlank.contains(c))
                << hexOf(c) << " stands in no seed after a blank of its kind";
        }
    }
    for (const char32_t c : zeroWidthCharactersOfTheSeeds())
        EXPECT_TRUE(twiceBetweenLetters.contains(c))
            << hexOf(c) << " stands in no seed twice between letters";
}

} // namespace
} // namespace shown_reply_check_test
