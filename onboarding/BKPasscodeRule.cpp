#include "onboarding/BKPasscodeRule.h"

#include <memory>

#include "core/BKInputRules.h"
#include "platform/foundation/UnicodeText.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

// Compiles one passcode pattern, case-insensitive. A compiled pattern may be shared by threads; every
// test makes its own matcher. Null only when ICU cannot compile it, in which case no passcode matches.
std::unique_ptr<icu::RegexPattern> compilePasscodePattern(const char* source) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(source), UREGEX_CASE_INSENSITIVE, parseError, status));
    return U_SUCCESS(status) ? std::move(compiled) : nullptr;
}

const icu::RegexPattern* passcodePattern(BKPasscodeLength length) {
    static const std::unique_ptr<icu::RegexPattern> eight =
        compilePasscodePattern("(?=^.{8,}$)(?=.*\\d)(?![.\n])(?=.*[A-Z])(?=.*[a-z]).*$");
    static const std::unique_ptr<icu::RegexPattern> seven =
        compilePasscodePattern("(?=^.{7,}$)(?=.*\\d)(?![.\n])(?=.*[A-Z])(?=.*[a-z]).*$");
    return length == BKPasscodeLength::Eight ? eight.get() : seven.get();
}

} // namespace

bool BKPasscodeMatchesPattern(std::string_view passcode, BKPasscodeLength length) {
    const icu::RegexPattern* pattern = passcodePattern(length);
    if (pattern == nullptr) {
        return false;
    }
    const icu::UnicodeString units = platform::unicodeFromUtf8(passcode);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(units, status));
    if (U_FAILURE(status) || !matcher) {
        return false;
    }
    // One match anywhere in the text is enough.
    const bool found = matcher->find(status);
    return U_SUCCESS(status) && found;
}

bool BKPasscodeHasRun(std::string_view passcode) {
    return checkIfisIncremental(passcode) || checkIfisDecremental(passcode);
}

bool BKPasscodeHasRefusedCharacter(std::string_view passcode) {
    return checkIfHasAsciiCharacterOrAmpersand(passcode);
}
