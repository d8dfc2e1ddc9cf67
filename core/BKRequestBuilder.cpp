#include "core/BKRequestBuilder.h"

#include "core/BKReplyParser.h"

#include <array>
#include <unicode/utf8.h>

namespace {

// C0 and C1 controls and DEL, by code point.
bool isControl(UChar32 c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Whether the well-formed UTF-8 text holds a control character or one of `refused`.
bool holdsAny(std::string_view text, std::string_view refused) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || isControl(c) ||
            (c < 0x80 && refused.find(static_cast<char>(c)) != std::string_view::npos)) {
            return true;
        }
    }
    return false;
}

} // namespace

BKRequestForm BKRequestFormForClassName(std::string_view className) {
    BKRequestForm form;
    if (className == "BKRegisterService" || className == "BKResetConfirmService") {
        form.joining = BKFieldJoining::Plus;
    }
    constexpr std::array<std::string_view, 4> kWithoutVersion = {
        "BKRegisterService", "BKLoginService", "BKLogin4TouchIDService", "BKLogin4SimCardService"};
    for (const auto name : kWithoutVersion) {
        if (className == name) {
            form.suffix = BKVersionSuffix::Omitted;
        }
    }
    return form;
}

bool BKRequestBuilder::isAcceptableValue(std::string_view value, BKFieldJoining joining) {
    if (!BKReplyParser::isWellFormedUtf8(value)) {
        return false;
    }
    return !holdsAny(value, joining == BKFieldJoining::Plus ? " &=|+" : " &=|");
}

bool BKRequestBuilder::isAcceptableCommandName(std::string_view commandName) {
    return !commandName.empty() && BKReplyParser::isWellFormedUtf8(commandName) &&
           !holdsAny(commandName, "&=|");
}

BKBuiltRequest BKRequestBuilder::build(const BKRequestValues& values) {
    BKBuiltRequest result;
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
        if (!isAcceptableValue(values.fields[i], values.form.joining)) {
            return refuse(BKRequestRefusal::Field, i);
        }
    }

    std::string body;
    body.append("mobile=").append(values.mobileNumber);
    body.append("&user=").append(values.userCode);
    body.append("&msg=").append(values.commandName);
    const char separator = values.form.joining == BKFieldJoining::Plus ? '+' : ' ';
    for (const auto& field : values.fields) {
        body.push_back(separator);
        body.append(field);
    }
    if (values.form.suffix == BKVersionSuffix::Appended) {
        body.push_back('|');
        body.append(values.version);
    }
    result.body = std::move(body);
    return result;
}
