#include "platform/foundation/CharacterClass.h"

#include <gtest/gtest.h>

#include <string_view>

namespace character_class_test {
namespace {

using namespace platform;

TEST(CharacterClassTest, LettersMarksAndDigitsOfAnyScript) {
    // Latin letters and digit, an Arabic-script letter, Persian and Arabic-Indic digits, a combining
    // acute accent, a vulgar fraction (a number).
    for (const char32_t c : std::u32string_view(U"aZ7\u0633\u06f1\u0663\u0301\u00bd")) {
        EXPECT_TRUE(isLetterMarkOrDigit(c)) << static_cast<unsigned>(c);
    }
    // Blank, no-break space, zero-width non-joiner (a format character), emoji, punctuation, line
    // break, the zero character, the replacement character.
    for (const char32_t c : std::u32string_view(U" \u00a0\u200c\U0001F600.-\n\0\uFFFD", 9)) {
        EXPECT_FALSE(isLetterMarkOrDigit(c)) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace character_class_test
