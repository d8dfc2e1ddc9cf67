/*
 * Resolves resource files and string tables under one folder per Bundle, with a process-wide main
 * bundle created lazily behind a mutex. String tables are parsed with parseStringsFile on first
 * request and cached per bundle in tables_. objectForInfoDictionaryKey and localizedString read
 * the cached tables by reference. Every name that reaches the file system first passes
 * isPlainName, so lookups stay directly inside the resource folder.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/StringsFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef ROVANTA_RESOURCES_DIR
#define ROVANTA_RESOURCES_DIR "resources"
#endif

namespace platform {

namespace {

// A ROVANTA_RESOURCES that is unset or empty falls back to the compiled-in directory.
std::filesystem::path defaultResourcesPath() {
    if (const char* env = std::getenv("ROVANTA_RESOURCES"); env && *env)
        return env;
    return ROVANTA_RESOURCES_DIR;
}

std::unique_ptr<Bundle>& mainSlot() {
    static std::unique_ptr<Bundle> bundle;
    return bundle;
}

std::mutex& mainMutex() {
    static std::mutex m;
    return m;
}

// Also rejects empty names and NUL bytes; any ".." is refused, so "a..b" fails too.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace

Bundle& Bundle::main() {
    std::lock_guard lock(mainMutex());
    if (!mainSlot())
        mainSlot() = std::make_unique<Bundle>(defaultResourcesPath());
    return *mainSlot();
}

void Bundle::setMainResourcesPath(std::filesystem::path path) {
    std::lock_guard lock(mainMutex());
    mainSlot() = std::make_unique<Bundle>(std::move(path));
}

Bundle::Bundle(std::filesystem::path resourcePath) : resourcePath_(std::move(resourcePath)) {}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name,
                                                             std::string_view type) const {
    // An empty type means a file with no extension; a bad name or a bad non-empty type gives
    // nullopt.
    if (!isPlainName(name) || (!type.empty() && !isPlainName(type)))
        return std::nullopt;
    std::string file(name);
    if (!type.empty())
        file += "." + std::string(type);
    auto path = resourcePath_ / file;
    std::error_code ec;
    // The error_code overload keeps a permission or I/O failure from throwing: it reads as no
    // file.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return path;
}

const Bundle::Table& Bundle::table(std::string_view name) const {
    std::lock_guard lock(mutex_);
    if (auto it = tables_.find(name); it != tables_.end())
        return it->second;
    // A refused name, a missing file or a parse error still caches a table, possibly empty, so
    // each is tried and logged at most once per bundle.
    Table entries;
    if (isPlainName(name)) {
        const auto path = name == "Info" ? resourcePath_ / "Info.strings"
                                         : resourcePath_ / "strings" / (std::string(name) + ".strings");
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            auto parsed = parseStringsFile(text.str());
            if (!parsed.error.empty())
                log("string table " + std::string(name) + ": " + parsed.error);
            entries = std::move(parsed.entries);
        } else {
            log("string table " + std::string(name) + " not found");
        }
    }
    // std::map nodes do not move as later tables are added, so the returned reference stays usable
    // after the lock is released.
    return tables_.emplace(std::string(name), std::move(entries)).first->second;
}

std::string Bundle::objectForInfoDictionaryKey(std::string_view key) const {
    const auto& info = table("Info");
    auto it = info.find(key);
    return it == info.end() ? std::string() : it->second;
}

std::string Bundle::localizedString(std::string_view key, std::string_view tableName) const {
    const auto& entries = table(tableName);
    auto it = entries.find(key);
    return it == entries.end() ? std::string(key) : it->second;
}

} // namespace platform
