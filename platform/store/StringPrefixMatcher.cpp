#include "platform/store/StringPrefixMatcher.h"

#include <algorithm>
#include <cstdint>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace platform {

namespace {

bool isCombiningMark(UChar32 c) {
    return c >= 0 && (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

// Canonical caseless form (NFD, fold, NFD again) when case is ignored, plain NFD otherwise; then
// the nonspacing marks dropped when diacritics are ignored.
std::string prepare(std::string_view text, StringCompareOptions options) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || nfd == nullptr) {
        return std::string(text);
    }
    // ICU counts in int32_t; a longer text is judged by its first 2 GiB.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), length));
    unicode = nfd->normalize(unicode, status);
    if (hasOption(options, StringCompareOptions::CaseInsensitive)) {
        unicode.foldCase(U_FOLD_CASE_DEFAULT);
        unicode = nfd->normalize(unicode, status);
    }
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    if (hasOption(options, StringCompareOptions::DiacriticInsensitive)) {
        icu::UnicodeString stripped;
        for (int32_t i = 0; i < unicode.length(); i = unicode.moveIndex32(i, 1)) {
            const UChar32 c = unicode.char32At(i);
            if (u_charType(c) != U_NON_SPACING_MARK) {
                stripped.append(c);
            }
        }
        unicode = stripped;
    }
    std::string utf8;
    unicode.toUTF8String(utf8);
    return utf8;
}

bool beginsAtCharacterBoundary(std::string_view text, std::string_view prefix) {
    if (prefix.empty()) {
        return true;
    }
    if (!text.starts_with(prefix)) {
        return false;
    }
    if (text.size() == prefix.size()) {
        return true;
    }
    // The character right after the prefix must not be a mark that belongs to the prefix's last
    // character. Text too long for ICU's offsets is cut; only its first character matters here.
    const auto rest = text.substr(prefix.size(), 8);
    int32_t offset = 0;
    UChar32 next = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(rest.data()), offset, static_cast<int32_t>(rest.size()), next);
    return !isCombiningMark(next);
}

} // namespace

StringPrefixMatcher::StringPrefixMatcher(std::string_view prefix, StringCompareOptions options)
    : options_(options),
      prefix_(options == StringCompareOptions::None ? std::string(prefix) : prepare(prefix, options)) {}

bool StringPrefixMatcher::matches(std::string_view text) const {
    if (prefix_.empty()) {
        return true;
    }
    if (options_ == StringCompareOptions::None) {
        return beginsAtCharacterBoundary(text, prefix_);
    }
    return beginsAtCharacterBoundary(prepare(text, options_), prefix_);
}

} // namespace platform
