#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// How the fields follow the command word on the request line.
enum class BKFieldJoining {
    // " F1 F2": each field after a blank (every command but two).
    Blank,
    // "+F1+F2": each field after a "+" (the registration and the reset confirmation).
    Plus,
};

// Whether the request line ends with "|" and the application version.
enum class BKVersionSuffix { Appended, Omitted };

struct BKRequestForm {
    BKFieldJoining joining = BKFieldJoining::Blank;
    BKVersionSuffix suffix = BKVersionSuffix::Appended;

    bool operator==(const BKRequestForm&) const = default;
};

// What one request line is made of. Values are the final texts, never escaped.
struct BKRequestValues {
    std::string_view mobileNumber;
    std::string_view userCode;
    std::string_view commandName;
    std::span<const std::string> fields;
    std::string_view version;
    BKRequestForm form;
};

// The part of a request that made the builder refuse it.
enum class BKRequestRefusal { None, CommandName, MobileNumber, UserCode, Field };

struct BKBuiltRequest {
    // "mobile=M&user=U&msg=C F1 F2|V"; empty when refused.
    std::string body;
    BKRequestRefusal refusal = BKRequestRefusal::None;
    // The index of the refused field when `refusal` is Field.
    std::size_t refusedField = 0;

    bool isRefused() const { return refusal != BKRequestRefusal::None; }
};

// The one builder of request lines. The server splits the line at "&", "=", "|", blanks and, in the
// "+"-joined form, "+", and nothing can be escaped, so a value holding a separator would be read as
// other fields. The builder therefore refuses the whole request rather than send it:
// - the mobile number, the user code and each field: a blank, "&", "=", "|", a control character
//   or text that is not well-formed UTF-8; in the "+"-joined form a "+" inside a field too (the
//   joining "+" are the builder's own). Empty values are sent as they are (an unregistered user
//   sends "mobile=&user=").
// - the command word: empty, or holding "&", "=", "|" or a control character (blanks and "+" are
//   part of some command words).
class BKRequestBuilder {
public:
    static BKBuiltRequest build(const BKRequestValues& values);

    static bool isAcceptableValue(std::string_view value, BKFieldJoining joining);
    static bool isAcceptableCommandName(std::string_view commandName);
    // The characters of `value` that make isAcceptableValue refuse it, each once, in the order they
    // first appear (bytes that are not well-formed UTF-8 as U+FFFD).
    static std::u32string refusedCharacters(std::string_view value, BKFieldJoining joining);
};

// An optional field left empty (a settlement or payment identifier) goes as "-": an empty field would
// vanish between the blanks of the request line and shift the fields after it.
std::string BKOptionalField(std::string_view value);
