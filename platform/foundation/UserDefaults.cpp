/*
 * Keeps the user defaults in memory as a map of typed values and mirrors them to a strings-format
 * file. load reads the file once at construction, and every set or removal rewrites the whole file
 * through synchronize before posting a change notification. Each value is stored as quoted text
 * made of a type letter, a colon and the value; encode writes that text, and decode reads it back.
 * One shared instance lives in a function-local slot, created on the first standard() call.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StringsFile.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {

std::unique_ptr<UserDefaults>& standardSlot() {
    static std::unique_ptr<UserDefaults> defaults;
    return defaults;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Values are stored as text with a one-letter type: s:text, i:integer, f:double, b:0|1, t:date.
std::string encode(const DefaultsValue& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return "s:" + s; }
        std::string operator()(std::int64_t i) const { return "i:" + std::to_string(i); }
        std::string operator()(double d) const {
            char buffer[64];
            // Seventeen significant digits let any double read back as the same value, so f: and
            // t: entries survive a save and load.
            std::snprintf(buffer, sizeof buffer, "f:%.17g", d);
            return buffer;
        }
        std::string operator()(bool b) const { return b ? "b:1" : "b:0"; }
        std::string operator()(Date d) const {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "t:%.17g", d.secondsSince1970);
            return buffer;
        }
    };
    return std::visit(Visitor{}, value);
}

std::optional<DefaultsValue> decode(std::string_view text) {
    // Every stored text needs a type letter and a colon; "x" or "s-abc" yields nothing, and load
    // drops the entry.
    if (text.size() < 2 || text[1] != ':')
        return std::nullopt;
    const std::string_view body = text.substr(2);
    switch (text[0]) {
    case 's':
        return DefaultsValue(std::string(body));
    case 'b':
        return DefaultsValue(body == "1");
    case 'i': {
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
        // The whole body must be the integer: "i:12x" and an out-of-range "i:99999999999999999999"
        // both fail.
        if (ec != std::errc() || end != body.data() + body.size())
            return std::nullopt;
        return DefaultsValue(v);
    }
    case 'f':
    case 't': {
        char* end = nullptr;
        // strtod needs a terminated string, hence the copy; an empty body or trailing text rejects
        // the value.
        const std::string copy(body);
        const double v = std::strtod(copy.c_str(), &end);
        if (copy.empty() || end != copy.c_str() + copy.size())
            return std::nullopt;
        return text[0] == 'f' ? DefaultsValue(v) : DefaultsValue(Date{v});
    }
    default:
        return std::nullopt;
    }
}

} // namespace

UserDefaults& UserDefaults::standard() {
    auto& slot = standardSlot();
    if (!slot)
        slot = std::make_unique<UserDefaults>(DataFolder::userDefaultsFile());
    return *slot;
}

void UserDefaults::resetStandard() {
    standardSlot().reset();
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void UserDefaults::load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = parseStringsFile(text.str());
    // A parse fault is logged, but the entries read before it are still loaded.
    if (!parsed.error.empty())
        log("user defaults: " + parsed.error);
    for (auto& [key, encoded] : parsed.entries) {
        // Entries that do not decode are skipped, so a bad entry loses only its own key.
        if (auto value = decode(encoded))
            values_.insert_or_assign(key, std::move(*value));
    }
}

void UserDefaults::setObject(std::string_view key, DefaultsValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    // The file is rewritten before listeners hear of the change; a failed write is logged by
    // synchronize, and the new value stays in memory and is still announced.
    synchronize();
    announceChange();
}

void UserDefaults::announceChange() {
    NotificationCenter::defaultCenter().postNotification({UserDefaultsDidChangeNotification, this, {}});
}

std::optional<DefaultsValue> UserDefaults::objectForKey(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        synchronize();
        announceChange();
    }
}

std::optional<Date> UserDefaults::dateForKey(std::string_view key) const {
    auto value = objectForKey(key);
    if (!value || !std::holds_alternative<Date>(*value))
        return std::nullopt;
    return std::get<Date>(*value);
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
    auto value = objectForKey(key);
    if (!value || !std::holds_alternative<std::string>(*value))
        return std::nullopt;
    return std::get<std::string>(*value);
}

double UserDefaults::doubleForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value)
        return 0;
    if (const auto* number = std::get_if<double>(&*value))
        return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&*value))
        return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&*value))
        return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&*value)) {
        char* end = nullptr;
        const double number = std::strtod(text->c_str(), &end);
        return !text->empty() && end == text->c_str() + text->size() ? number : 0;
    }
    return 0;
}

bool UserDefaults::boolForKey(std::string_view key) const {
    const auto value = objectForKey(key);
    if (!value)
        return false;
    if (const auto* flag = std::get_if<bool>(&*value))
        return *flag;
    if (const auto* text = std::get_if<std::string>(&*value)) {
        // Only the first character is tested, so "yes" and "true" are true; other texts fall
        // through to their numeric value, "0" giving false and "3" true.
        if (!text->empty() && std::string_view("YyTt").find(text->front()) != std::string_view::npos)
            return true;
    }
    return doubleForKey(key) != 0;
}

bool UserDefaults::synchronize() {
    std::string text;
    for (const auto& [key, value] : values_)
        text += quote(key) + " = " + quote(encode(value)) + ";\n";

    if (!DataFolder::makePrivateFolder(file_.parent_path())) {
        log("user defaults: cannot make the folder " + file_.parent_path().string());
        return false;
    }
    // Writing to a sibling file and renaming it over the old one means a reader sees either the
    // whole old file or the whole new one.
    const std::filesystem::path temporary = file_.string() + ".tmp";
    // Mode 0600 keeps the file readable by its owner alone.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("user defaults: cannot write " + temporary.string());
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    // write may store fewer bytes than asked, so it is called until all are written; any error or
    // zero-byte write stops the loop.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // fsync comes before rename so the new contents are on disk before they replace the old file;
    // close is attempted even after a failure so the descriptor is not leaked.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // On any failure the temporary file is removed, and the old file is left as it was.
    if (!ok || ::rename(temporary.c_str(), file_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        log("user defaults: cannot write " + file_.string());
        return false;
    }
    return true;
}

} // namespace platform
