// What a note keeps of the bank's words and shows of its texts: mended into one line whose runs of blanks
// are folded, bounded by the characters kept (those it drops do not count), and read no further than that
// needs, however long the reply.
#include "core/orders/BKOrderNote.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace order_note_text_test {
namespace {

const std::string kOverride = "\xE2\x80\xAE"; // U+202E
const std::string kIsolate = "\xE2\x81\xA6";  // U+2066
const std::string kEllipsis = "\xE2\x80\xA6";

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(OrderNoteTextTest, KeepsTheCharactersItShowsAndMendsTheRest) {
    const std::string sentence = "Not enough balance.";
    struct Case {
        const char* name;
        std::string stored;
        std::size_t characters;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"as it came", sentence, 160, sentence},
        {"250 overrides, then a sentence", repeated(kOverride, 250) + sentence, 160, sentence},
        {"overrides and isolates between its words", "Not" + kOverride + " enough" + kIsolate + " balance.",
         160, sentence},
        {"line ends and a bell as blanks", "Not\nenough\r\abalance.", 160, "Not enough balance."},
        {"a run of blanks is one, none leads or ends", "\n\n  Not \n\n enough\t\tbalance.\r\n", 160,
         sentence},
        {"the words after 100,000 line ends", std::string(100000, '\n') + sentence, 160, sentence},
        {"a blank before the cut counts", "ab   cd", 3, "ab " + kEllipsis},
        {"broken bytes as U+FFFD", "Not \xFF\xC3 enough", 160, "Not \xEF\xBF\xBD\xEF\xBF\xBD enough"},
        {"cut after the characters kept", "abcdef", 4, "abcd" + kEllipsis},
        {"overrides between the kept ones count for nothing", repeated("a" + kOverride, 4), 4, "aaaa"},
        {"exactly as long, dropped ones after it", "abcd" + repeated(kOverride, 300), 4, "abcd"},
        {"Persian, cut by characters not bytes", "موجودی کافی نیست", 6, "موجودی" + kEllipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BKOrderNoteText(c.stored, c.characters), c.kept);
    }
}

// A 1 MiB reply of which only the first page can be read: the text is cut from that page, and a read past
// it would end the test program.
TEST(OrderNoteTextTest, AMebibyteReplyIsReadNoFurtherThanTheCharactersKept) {
    const std::size_t size = 1 << 20;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    auto* bytes = static_cast<char*>(mapped);
    std::memset(bytes, 'x', size);
    const std::string opening = repeated(kOverride, 100) + "w.code01";
    std::memcpy(bytes, opening.data(), opening.size());
    ASSERT_EQ(mprotect(bytes + page, size - page, PROT_NONE), 0);

    const std::string kept = BKOrderNoteText(std::string_view(bytes, size), kBKOrderRefusalCharacters);
    EXPECT_EQ(kept, "w.code01" + std::string(kBKOrderRefusalCharacters - 8, 'x') + kEllipsis);
    munmap(mapped, size);

    const std::string overridesThenASentence =
        repeated(kOverride, size / kOverride.size()) + "Not enough balance.";
    EXPECT_EQ(BKOrderNoteText(overridesThenASentence, kBKOrderRefusalCharacters), "Not enough balance.")
        << "a mebibyte of dropped characters is read through to the sentence after it";
}

} // namespace
} // namespace order_note_text_test
