#include "core/BKScreeningRefusal.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/foundation/UnicodeText.h"

#include <unicode/uchar.h>

#include <cstdio>

namespace {

constexpr std::size_t kNamedRefusedCharacters = 5;

// A character that shows no shape of its own: a control, a format mark, a separator other than the
// blank, a private or unassigned code, the replacement of bytes that were not text.
bool isInvisible(char32_t c) {
    // What stands for bytes that were no text shows no character she typed.
    if (c == 0xFFFD)
        return true;
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return true;
    default:
        return false;
    }
}

std::string nameOf(char32_t c) {
    if (u_isUWhiteSpace(static_cast<UChar32>(c)) && !isInvisible(c))
        return BKLocalizedString("APPLICATION_UI_NONASCII_BLANK");
    if (isInvisible(c)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_NONASCII_QUOTED"),
                                    {platform::utf8FromUnicode(icu::UnicodeString(static_cast<UChar32>(c)))});
}

} // namespace

std::string BKScreeningRefusal(std::string_view value) {
    const std::u32string refused = refusedRequestCharacters(value);
    return refused.empty() ? std::string() : BKRefusedCharactersMessage(refused);
}

std::string BKRefusedCharactersMessage(std::u32string_view refused) {
    if (refused.empty())
        return BKLocalizedString("APPLICATION_UI_NONASCII");
    std::string named;
    for (std::size_t i = 0; i < refused.size() && i < kNamedRefusedCharacters; ++i) {
        // Each name reads in its own direction inside the sentence of either language.
        named += (i == 0 ? "" : " ") + std::string(platform::kFirstStrongIsolate) + nameOf(refused[i]) +
                 std::string(platform::kPopDirectionalIsolate);
    }
    if (refused.size() > kNamedRefusedCharacters)
        named += " \u2026";
    return BKLocalizedString("APPLICATION_UI_NONASCII") + "\n" +
           platform::formatTemplate(BKLocalizedString("APPLICATION_UI_NONASCII_REFUSED"), {named});
}
