/*
 * Parses text made of "key" = "value"; pairs into a map. Reader skips blanks and comments, decodes
 * quoted strings and tracks the line number for errors. Parsing stops at the first malformed pair,
 * leaving the error text set and the entries read so far in the result. A later duplicate key
 * replaces the earlier value.
 */
#include "platform/foundation/StringsFile.h"

#include "platform/foundation/Text.h"

#include <optional>

namespace platform {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Counts from 1 and includes newlines passed inside strings and block comments.
    std::size_t line() const { return line_; }
    bool atEnd() {
        skipSpaceAndComments();
        return pos_ >= text_.size();
    }

    bool expect(char c) {
        skipSpaceAndComments();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Returns nullopt when the next token is not a '"', when the text ends before the closing
    // quote or inside an escape, or on a bad hex digit.
    std::optional<std::string> quoted() {
        skipSpaceAndComments();
        if (pos_ >= text_.size() || text_[pos_] != '"')
            return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return out;
            if (c == '\n')
                ++line_;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size())
                return std::nullopt;
            const char e = text_[pos_++];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'u':
            case 'U': {
                if (pos_ + 4 > text_.size())
                    return std::nullopt;
                char16_t unit = 0;
                for (int k = 0; k < 4; ++k) {
                    const char h = text_[pos_++];
                    unit = static_cast<char16_t>(unit << 4);
                    if (h >= '0' && h <= '9')
                        unit |= static_cast<char16_t>(h - '0');
                    else if (h >= 'a' && h <= 'f')
                        unit |= static_cast<char16_t>(h - 'a' + 10);
                    else if (h >= 'A' && h <= 'F')
                        unit |= static_cast<char16_t>(h - 'A' + 10);
                    else
                        return std::nullopt;
                }
                out += toUtf8(std::u16string(1, unit));
                break;
            }
            default:
                out += e;
                break; // \" \\ \' and anything else stand for themselves
            }
        }
        return std::nullopt;
    }

private:
    void skipSpaceAndComments() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else if (text_.substr(pos_, 2) == "/*") {
                // An unterminated block comment runs to the end of the text; newlines inside it
                // are still counted.
                const std::size_t end = text_.find("*/", pos_ + 2);
                const std::size_t stop = end == std::string_view::npos ? text_.size() : end + 2;
                for (std::size_t k = pos_; k < stop; ++k)
                    line_ += text_[k] == '\n';
                pos_ = stop;
            } else if (pos_ == 0 && text_.substr(0, 3) == "\xEF\xBB\xBF") {
                pos_ = 3; // byte-order mark
            } else {
                return;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

} // namespace

StringsFileParse parseStringsFile(std::string_view text) {
    StringsFileParse result;
    Reader reader(text);
    while (!reader.atEnd()) {
        auto key = reader.quoted();
        // The reported line is where the reader stopped, which may be past the bad token when
        // blanks or comments were skipped looking for '='.
        if (!key || !reader.expect('=')) {
            result.error = "expected \"key\" = at line " + std::to_string(reader.line());
            return result;
        }
        auto value = reader.quoted();
        if (!value || !reader.expect(';')) {
            result.error = "expected \"value\"; at line " + std::to_string(reader.line());
            return result;
        }
        result.entries.insert_or_assign(std::move(*key), std::move(*value));
    }
    return result;
}

} // namespace platform
