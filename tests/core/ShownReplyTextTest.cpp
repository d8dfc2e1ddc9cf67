#include "core/BKShownReplyText.h"

#include "core/BKMendedText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace shown_reply_text_test {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What a screen is shown of a reply's text: each line mended, the lines kept but a run of those that show
// nothing, the whole cut at its bound with the line ends counted.
TEST(ShownReplyTextTest, MendsEachLineKeepsTheLinesAndCutsAtTheBound) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t characters;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a composed text stays", "Loan type: A\nHolder: Sara Ahmadi\nDebt: 1,500,000 Rial", 100,
         "Loan type: A\nHolder: Sara Ahmadi\nDebt: 1,500,000 Rial"},
        {"Persian stays", "موجودی کافی نیست", 100, "موجودی کافی نیست"},
        {"overrides go, controls become blanks", "\u202E\aRefused\u202C now\t!", 100, " Refused now !"},
        {"an isolate closed within its line stays", "Card \u2066****7890\u2069:\n\u2067x\u2069", 100,
         "Card \u2066****7890\u2069:\n\u2067x\u2069"},
        {"a stray end goes, an open isolate is closed at its line's end", "a\u2069b\u2066c\nd", 100,
         "ab\u2066c\u2069\nd"},
        {"a cut closes what is open", "\u2066abcdef\u2069", 3, "\u2066abc\u2026\u2069"},
        {"isolate marks take no room", "\u2066a\u2069\u2067b\u2069c", 3, "\u2066a\u2069\u2067b\u2069c"},
        {"isolates nested deeper than eight go with their ends",
         repeated("\u2066", 9) + "x" + repeated("\u2069", 9), 100,
         repeated("\u2066", 8) + "x" + repeated("\u2069", 8)},
        // An isolate around blanks alone, or nothing, goes; its blanks join the run around it.
        {"an isolate of blanks or nothing goes", "a \u2066 \u2069 b\u2068\u2069c", 100, "a bc"},
        {"an isolate of blanks inside one around a word goes", "\u2066a \u2067\u00A0\u2069\u2069 b", 100,
         "\u2066a \u2069b"},
        {"blanks before an isolate's word stand outside it", "a\u2067 \u200B\u00A0b\u2069", 100,
         "a \u2067b\u2069"},
        {"an isolate nothing showed in at its line's end goes", "a\u2066 \nb\u2067", 100, "a \nb"},
        {"an isolate nothing showed in at the cut goes", "ab\u2066cd\u2069", 2, "ab\u2026"},
        {"a carriage return before a line end is part of it", "a\r\nb\rc", 100, "a\nb c"},
        {"bytes that are not UTF-8", "a\xff\xfe b", 100, "a\uFFFD\uFFFD b"},
        {"cut inside a line", "abcdef", 4, "abcd\u2026"},
        {"a text of the bound whole", "ab\ncd", 5, "ab\ncd"},
        {"cut at a line end", "ab\ncd", 4, "ab\nc\u2026"},
        {"cut right after a line", "abc\nd", 3, "abc\u2026"},
        {"line ends count", "a\nb\nc", 3, "a\nb\u2026"},
        {"one empty line between paragraphs stays", "a\n\nb", 10, "a\n\nb"},
        // A run of lines that show nothing is folded before the cut, so the words after it are shown.
        {"a run of empty lines shows as one", std::string(50, '\n') + "x", 5, "\nx"},
        {"the bank's words after 100,000 line ends", std::string(100000, '\n') + "end", 1000, "\nend"},
        {"lines of blanks, controls or dropped marks alone are empty too",
         "a\n \t\n\r\n\u202E\n\u2066\u2069\nb", 100, "a\n \nb"},
        {"an empty line at the end stays", "ab\n", 10, "ab\n"},
        {"a composed text's last empty line stays", "ab\n\n", 10, "ab\n\n"},
        {"a run of empty lines at the end shows as one", "ab\n\n\n\n", 10, "ab\n\n"},
        {"nothing", "", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BKShownReplyText(c.text, c.characters), c.shown) << c.name;
}

// However long the text, no more than the bound (and the ellipsis) comes out.
TEST(ShownReplyTextTest, AMegabyteComesOutAsItsBound) {
    const std::string word(1 << 20, 'x');
    EXPECT_EQ(BKShownReplyText(word, kBKShownReplyErrorCharacters), word.substr(0, 1000) + "\u2026");
    std::string lines;
    while (lines.size() < (1 << 20))
        lines += "a\n";
    const std::string shown = BKShownReplyText(lines, kBKShownReplyTextCharacters);
    EXPECT_EQ(shown.size(), kBKShownReplyTextCharacters + std::string("\u2026").size());
    EXPECT_TRUE(lines.starts_with(shown.substr(0, kBKShownReplyTextCharacters)));
}

// The most a shown text holds: a character of four bytes in eight isolates each, the bound of them and the
// ellipsis, whose isolates (held back, as nothing showed in them before the cut) go.
TEST(ShownReplyTextTest, CharactersInIsolatesEightDeepMeetTheByteBound) {
    const std::string isolated = repeated("\u2066", 8) + "\U0001F600" + repeated("\u2069", 8);
    const std::string shown = BKShownReplyText(repeated(isolated, (1 << 20) / isolated.size()), 1000);
    EXPECT_EQ(shown, repeated(isolated, 1000) + "\u2026");
    EXPECT_EQ(shown.size(), kBKMendedTextBytesPerCharacter * 1000 + 3);
}

} // namespace
} // namespace shown_reply_text_test
