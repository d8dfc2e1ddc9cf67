// Feeds arbitrary command words and values to the request builder, in both field joinings, with and
// without the version. Nothing may crash, and what the builder promises must hold:
// - a value (or command word) is accepted exactly when it is well-formed UTF-8 without a control
//   character and without a separator of the request line;
// - a request is refused exactly when one of its parts is not accepted, and the part it names is one;
// - a built request reads back as it was made: split at "|", "&", "=" and the joining character as
//   the server splits it, it gives the mobile number, the user code, the command word, every field in
//   order and the version, unchanged.
//
// Input: split into the form, the command word, the mobile number, the user code, the version and the
// fields by libFuzzer's data provider.
#include "core/BKRequestBuilder.h"
#include "platform/foundation/UnicodeText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

// The rule as the builder's contract states it, written out byte by byte: well-formed UTF-8 with no
// C0 control, DEL or C1 control (U+0080 to U+009F, encoded C2 80 to C2 9F) and none of `separators`.
bool isStatedAcceptable(std::string_view text, std::string_view separators) {
    if (!platform::isWellFormedUtf8(text)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || separators.find(text[i]) != std::string_view::npos) {
            return false;
        }
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "key=value" with exactly one "=" and that key: the value.
std::string_view valueOf(std::string_view pair, std::string_view key) {
    const auto parts = split(pair, '=');
    check(parts.size() == 2 && parts[0] == key, "a built request has a broken key and value");
    return parts[1];
}

void checkReadsBack(const BKRequestValues& values, const std::vector<std::string>& fields,
                    const std::string& body) {
    std::string_view line = body;
    if (values.form.suffix == BKVersionSuffix::Appended) {
        const auto bar = line.find('|');
        check(bar != std::string_view::npos && line.substr(bar + 1) == values.version,
              "a built request does not end with its version");
        line = line.substr(0, bar);
    } else {
        check(line.find('|') == std::string_view::npos, "a request without version holds a bar");
    }
    const auto pairs = split(line, '&');
    check(pairs.size() == 3, "a built request does not split into its three parts");
    check(valueOf(pairs[0], "mobile") == values.mobileNumber, "the mobile number does not read back");
    check(valueOf(pairs[1], "user") == values.userCode, "the user code does not read back");
    std::string_view message = valueOf(pairs[2], "msg");
    check(message.substr(0, values.commandName.size()) == values.commandName, "the command word is lost");
    message.remove_prefix(values.commandName.size());
    if (fields.empty()) {
        check(message.empty(), "a request without fields has some");
        return;
    }
    const char joining = values.form.joining == BKFieldJoining::Plus ? '+' : ' ';
    check(!message.empty() && message.front() == joining, "the fields do not follow the command word");
    const auto read = split(message.substr(1), joining);
    check(read.size() == fields.size(), "the fields read back in another number");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        check(read[i] == fields[i], "a field does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    BKRequestValues values;
    values.form.joining = input.ConsumeBool() ? BKFieldJoining::Plus : BKFieldJoining::Blank;
    values.form.suffix = input.ConsumeBool() ? BKVersionSuffix::Omitted : BKVersionSuffix::Appended;
    const std::string commandName = input.ConsumeRandomLengthString(16);
    const std::string mobileNumber = input.ConsumeRandomLengthString(24);
    const std::string userCode = input.ConsumeRandomLengthString(24);
    const std::string version = input.ConsumeRandomLengthString(16);
    std::vector<std::string> fields;
    while (input.remaining_bytes() > 0 && fields.size() < 16) {
        fields.push_back(input.ConsumeRandomLengthString(64));
    }
    values.commandName = commandName;
    values.mobileNumber = mobileNumber;
    values.userCode = userCode;
    values.version = version;
    values.fields = fields;

    const std::string_view fieldSeparators = values.form.joining == BKFieldJoining::Plus ? " &=|+" : " &=|";
    const bool commandNameAccepted = BKRequestBuilder::isAcceptableCommandName(commandName);
    check(commandNameAccepted == (!commandName.empty() && isStatedAcceptable(commandName, "&=|")),
          "the command word is judged against the rule");
    const bool mobileAccepted = BKRequestBuilder::isAcceptableValue(mobileNumber, BKFieldJoining::Blank);
    const bool userCodeAccepted = BKRequestBuilder::isAcceptableValue(userCode, BKFieldJoining::Blank);
    check(mobileAccepted == isStatedAcceptable(mobileNumber, " &=|") &&
              userCodeAccepted == isStatedAcceptable(userCode, " &=|"),
          "the mobile number or user code is judged against the rule");
    bool fieldsAccepted = true;
    for (const auto& field : fields) {
        const bool accepted = BKRequestBuilder::isAcceptableValue(field, values.form.joining);
        check(accepted == isStatedAcceptable(field, fieldSeparators), "a field is judged against the rule");
        fieldsAccepted = fieldsAccepted && accepted;
    }

    const BKBuiltRequest built = BKRequestBuilder::build(values);
    const bool acceptable = commandNameAccepted && mobileAccepted && userCodeAccepted && fieldsAccepted;
    check(built.isRefused() != acceptable, "a request is refused when all its parts are accepted, or not");
    if (built.isRefused()) {
        check(built.body.empty(), "a refused request has a body");
        switch (built.refusal) {
        case BKRequestRefusal::CommandName:
            check(!commandNameAccepted, "the refused command word is accepted");
            break;
        case BKRequestRefusal::MobileNumber:
            check(!mobileAccepted, "the refused mobile number is accepted");
            break;
        case BKRequestRefusal::UserCode:
            check(!userCodeAccepted, "the refused user code is accepted");
            break;
        case BKRequestRefusal::Field:
            check(built.refusedField < fields.size() &&
                      !BKRequestBuilder::isAcceptableValue(fields[built.refusedField], values.form.joining),
                  "the refused field is accepted");
            break;
        case BKRequestRefusal::None:
            fail("a refused request names no part");
        }
        return 0;
    }
    checkReadsBack(values, fields, built.body);
    return 0;
}
