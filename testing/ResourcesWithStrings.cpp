/*
 * Mirrors the real resources by symlinks, except for the strings folder. That folder is rebuilt
 * with copies of the English and Persian tables, each followed by one line per test key, and the
 * main bundle is then pointed at the result until destruction.
 */
#include "testing/ResourcesWithStrings.h"

#include "platform/foundation/Bundle.h"

#include <fstream>

namespace testing_support {

ResourcesWithStrings::ResourcesWithStrings(const Texts& texts)
    : previous_(platform::Bundle::main().resourcePath()) {
    namespace fs = std::filesystem;
    const auto source = fs::absolute(previous_);
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "strings")
            fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
    }
    fs::create_directories(folder_.path() / "strings");
    // The same keys go into both tables: English takes each pair's first text, Persian its second.
    for (const bool english : {true, false}) {
        const char* table = english ? "en.strings" : "fa.strings";
        std::ifstream real(source / "strings" / table);
        std::ofstream copy(folder_.path() / "strings" / table);
        // The newline keeps the first added entry from joining the copied table's last line.
        copy << real.rdbuf() << "\n";
        for (const auto& [key, text] : texts)
            copy << '"' << key << "\" = \"" << (english ? text.first : text.second) << "\";\n";
    }
    platform::Bundle::setMainResourcesPath(folder_.path());
}

ResourcesWithStrings::Texts
ResourcesWithStrings::sameInBothLanguages(const std::map<std::string, std::string>& texts) {
    Texts both;
    // For example, {"k": "x"} becomes k mapped to ("x", "x").
    for (const auto& [key, text] : texts)
        both[key] = {text, text};
    return both;
}

ResourcesWithStrings::~ResourcesWithStrings() {
    platform::Bundle::setMainResourcesPath(previous_);
}

} // namespace testing_support
