// A long run of characters that show nothing must not fill the bounded text a customer reads of the bank's
// words and hide what follows: both the text a screen is shown of a reply and a note's copy of a refusal
// fold such a run, of every kind of blank, and leave a single blank, and the joiners Persian needs, as they
// came.
#include "core/BKMendedText.h"
#include "core/BKShownReplyText.h"
#include "core/orders/BKOrderNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace blank_runs_test {
namespace {

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct Reading {
    const char* name;
    std::function<std::string(const std::string&)> read;
};

const std::vector<Reading>& readings() {
    static const std::vector<Reading> all = {
        {"shown reply",
         [](const std::string& text) { return BKShownReplyText(text, kBKShownReplyErrorCharacters); }},
        {"note's copy",
         [](const std::string& text) { return BKOrderNoteText(text, kBKOrderRefusalCharacters); }},
    };
    return all;
}

TEST(BlankRunsTest, TheWordsAfterALongRunOfAnyBlankAreShown) {
    struct Run {
        const char* name;
        std::string blank;
        // What the run comes to in the shown reply: one space, or nothing for characters without width.
        std::string shownAs;
    };
    const std::vector<Run> runs = {
        {"space", " ", " "},
        {"tab", "\t", " "},
        {"lone carriage return", "\r", " "},
        {"vertical tab", "\v", " "},
        {"form feed", "\f", " "},
        {"next line U+0085", "\u0085", " "},
        {"no-break space", "\u00A0", " "},
        {"ogham space mark", "\u1680", " "},
        {"en quad", "\u2000", " "},
        {"em space", "\u2003", " "},
        {"hair space", "\u200A", " "},
        {"line separator", "\u2028", " "},
        {"paragraph separator", "\u2029", " "},
        {"narrow no-break space", "\u202F", " "},
        {"medium mathematical space", "\u205F", " "},
        {"ideographic space", "\u3000", " "},
        {"zero width space", "\u200B", ""},
        {"byte order mark", "\uFEFF", ""},
        {"left-to-right mark", "\u200E", ""},
        {"right-to-left mark", "\u200F", ""},
        {"Arabic letter mark", "\u061C", ""},
        {"word joiner", "\u2060", ""},
        {"soft hyphen", "\u00AD", ""},
        {"right-to-left marks between spaces", "\u200F \u200F\u00A0", " "},
        {"spaces and zero-width spaces mixed", " \u200B\u00A0\u200B", " "},
        {"spaces around dropped overrides", " \u202E \u202C ", " "},
    };
    for (const auto& run : runs) {
        const std::string text = "start" + repeated(run.blank, 100000) + "end";
        EXPECT_EQ(BKShownReplyText(text, kBKShownReplyErrorCharacters).substr(0, 5 + run.shownAs.size() + 3),
                  "start" + run.shownAs + "end")
            << run.name;
        // The note writes its one line with plain blanks and a blank between its words.
        EXPECT_EQ(BKOrderNoteText(text, kBKOrderRefusalCharacters),
                  run.shownAs.empty() ? "startend" : "start end")
            << run.name;
    }
}

TEST(BlankRunsTest, ASingleBlankAndTheJoinersStayAsTheyCame) {
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"a joiner inside a Persian word", "می\u200Cخواهم"},
        {"joiners in a row", "a\u200C\u200C\u200D\u200Db"},
        {"a single no-break space", "1\u00A0000"},
        {"a single zero width space", "a\u200Bb"},
        {"a single ideographic space", "a\u3000b"},
        {"a space beside a zero width space", "a \u200Bb"},
        {"direction marks around a number", "\u062C\u0645\u0639 \u200E1,000\u200F \u0631\u06CC\u0627\u0644"},
    };
    for (const auto& reading : readings())
        for (const auto& [name, text] : texts)
            EXPECT_EQ(reading.read(text), text) << reading.name << ": " << name;
}

// Isolate marks take no room, so blanks inside isolates would fill the text a screen is shown with marks and
// hide the words after them: an isolate of blanks alone, or nothing, goes with the run it sits in, however
// the isolates nest, open or end.
TEST(BlankRunsTest, TheWordsAfterAMebibyteOfBlanksAmongIsolateMarksAreShown) {
    struct Shape {
        const char* name;
        std::string piece;
        // What the shown reply comes to: "start", the run, "end" and the isolates "end" shows in.
        std::string shown;
        // What the note's copy comes to, its isolates gone.
        std::string note;
    };
    const std::vector<Shape> shapes = {
        {"space LRI space PDI", " \u2066 \u2069", "start end", "start end"},
        {"LRI PDI", "\u2066\u2069", "startend", "startend"},
        {"nested, a space and a zero width space inside", "\u2066\u2067 \u2068\u200B\u2069\u2069\u2069",
         "start end", "start end"},
        {"RLI and FSI around other blanks", "\u2067\u00A0\u2069\u2068\t\u2069", "start end", "start end"},
        {"around dropped overrides", "\u2066\u202A\u2069 \u202E\u2067\u202C\u2069", "start end", "start end"},
        {"beside zero-width characters", "\u200B\u2066\u2069\u200F\u2068\u2060\u2069", "startend",
         "startend"},
        // The first eight stay open for "end", which shows in them, and are closed after it.
        {"opened and never ended", " \u2066\u2067",
         "start " + repeated("\u2066\u2067", 4) + "end" + repeated("\u2069", 8), "start end"},
        {"ended and never opened", "\u2069 ", "start end", "start end"},
        {"nested deeper than eight", repeated("\u2066", 9) + "\u3000" + repeated("\u2069", 9), "start end",
         "start end"},
    };
    constexpr std::size_t kBound = kBKMendedTextBytesPerCharacter * kBKShownReplyErrorCharacters + 3;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string text = "start" + repeated(shape.piece, (1 << 20) / shape.piece.size()) + "end";
        const std::string shown = BKShownReplyText(text, kBKShownReplyErrorCharacters);
        EXPECT_EQ(shown, shape.shown);
        EXPECT_LE(shown.size(), kBound);
        EXPECT_EQ(BKOrderNoteText(text, kBKOrderRefusalCharacters), shape.note);
    }
    // After a word, and between the words of the text, too.
    const std::string between = repeated("x" + repeated("\u2066\u2069", 1000), 1000);
    const std::string shown = BKShownReplyText(between, kBKShownReplyErrorCharacters);
    EXPECT_EQ(shown, std::string(kBKShownReplyErrorCharacters, 'x'));
    EXPECT_LE(shown.size(), kBound);
}

// A line that is all blanks shows nothing and joins a run of empty lines, however it is made.
TEST(BlankRunsTest, LinesOfBlanksAloneAreARunOfEmptyLines) {
    const std::string text = "a" + repeated("\n\u00A0\u3000\u200B", 50000) + "\nend";
    EXPECT_EQ(BKShownReplyText(text, kBKShownReplyErrorCharacters), "a\n \nend");
    // A direction mark shows nothing either.
    EXPECT_EQ(BKShownReplyText("a" + repeated("\n\u200F", 50000) + "\nend", kBKShownReplyErrorCharacters),
              "a\n\u200F\nend");
    // Isolate marks within a run stay, after its blank.
    EXPECT_EQ(BKShownReplyText("a \u2066 \u00A0b\u2069", 10), "a \u2066b\u2069");
}

} // namespace
} // namespace blank_runs_test
