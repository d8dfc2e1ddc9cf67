/*
 * Validates and assembles a request body of the form mobile=…&user=…&msg= followed by the fields.
 * Each value is checked as UTF-8 code points. Control characters are refused everywhere, and
 * values also refuse the ASCII characters that would change how the body splits: space, &, =, |,
 * and + in plus joining. build checks the command name, the mobile number, the user code and then
 * each field, in that order, and stops at the first failure, reporting which one it was. The body
 * is written only when every check passes.
 */
#include "core/BKRequestBuilder.h"

#include "platform/foundation/UnicodeText.h"

namespace {

// C0 and C1 controls and DEL, by code point.
bool isControl(char32_t c) {
    // Covers 0x00 to 0x1F, DEL at 0x7F, and 0x80 to 0x9F.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isRefused(char32_t c, std::string_view refused) {
    // Only ASCII code points are compared with refused, so a non-ASCII character can never match
    // by being narrowed to a char.
    return isControl(c) || (c < 0x80 && refused.find(static_cast<char>(c)) != std::string_view::npos);
}

// Whether the text is not well-formed UTF-8, or holds a control character or one of `refused`.
bool holdsAny(std::string_view text, std::string_view refused) {
    const auto points = platform::codePointsOfUtf8(text);
    // Text that cannot be decoded counts as holding a refused character.
    if (!points)
        return true;
    for (const char32_t c : *points) {
        if (isRefused(c, refused))
            return true;
    }
    return false;
}

std::string_view refusedInField(BKFieldJoining joining) {
    // Both sets refuse the body's own delimiters; plus joining adds + because + then separates the
    // fields.
    return joining == BKFieldJoining::Plus ? " &=|+" : " &=|";
}

} // namespace

bool BKRequestBuilder::isAcceptableValue(std::string_view value, BKFieldJoining joining) {
    if (!platform::isWellFormedUtf8(value)) {
        return false;
    }
    return !holdsAny(value, refusedInField(joining));
}

std::u32string BKRequestBuilder::refusedCharacters(std::string_view value, BKFieldJoining joining) {
    // Malformed bytes read as U+FFFD, which stands for them only when the value is not well formed.
    const bool malformed = !platform::isWellFormedUtf8(value);
    const std::string_view refused = refusedInField(joining);
    // Each matching character appears once in the result, so "a b&b" in blank joining gives space
    // and &.
    return platform::distinctCodePointsWhere(
        value, [&](char32_t c) { return (malformed && c == 0xFFFD) || isRefused(c, refused); });
}

bool BKRequestBuilder::isAcceptableCommandName(std::string_view commandName) {
    // Unlike a field, a command name may hold a space, but it must not be empty.
    return !commandName.empty() && platform::isWellFormedUtf8(commandName) && !holdsAny(commandName, "&=|");
}

BKBuiltRequest BKRequestBuilder::build(const BKRequestValues& values) {
    BKBuiltRequest result;
    // Records the refusal and returns a copy of the result; refusedField stays 0 for every refusal
    // other than Field.
    const auto refuse = [&result](BKRequestRefusal refusal, std::size_t field = 0) {
        result.refusal = refusal;
        result.refusedField = field;
        return result;
    };
    if (!isAcceptableCommandName(values.commandName)) {
        return refuse(BKRequestRefusal::CommandName);
    }
    // The stored mobile number and user code obey the same rule as the fields.
    if (!isAcceptableValue(values.mobileNumber, BKFieldJoining::Blank)) {
        return refuse(BKRequestRefusal::MobileNumber);
    }
    if (!isAcceptableValue(values.userCode, BKFieldJoining::Blank)) {
        return refuse(BKRequestRefusal::UserCode);
    }
    for (std::size_t i = 0; i < values.fields.size(); ++i) {
        // Fields are checked in order, so refusedField is the index of the first unacceptable
        // field.
        if (!isAcceptableValue(values.fields[i], values.form.joining)) {
            return refuse(BKRequestRefusal::Field, i);
        }
    }

    std::string body;
    body.append("mobile=").append(values.mobileNumber);
    body.append("&user=").append(values.userCode);
    body.append("&msg=").append(values.commandName);
    // The separator matches the joining that the fields were checked against, which is why that
    // character cannot appear inside a field.
    const char separator = values.form.joining == BKFieldJoining::Plus ? '+' : ' ';
    for (const auto& field : values.fields) {
        body.push_back(separator);
        body.append(field);
    }
    // The version starts after a |, a character that no checked value may contain.
    if (values.form.suffix == BKVersionSuffix::Appended) {
        body.push_back('|');
        body.append(values.version);
    }
    result.body = std::move(body);
    return result;
}

std::string BKOptionalField(std::string_view value) {
    // An empty optional value is sent as "-", so the field still occupies its place between
    // separators.
    return value.empty() ? std::string("-") : std::string(value);
}
