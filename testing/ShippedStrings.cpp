#include "testing/ShippedStrings.h"

#include "core/BKSettings.h"

#include <gtest/gtest.h>
#include <map>

namespace testing_support {

std::string shippedWords(std::string_view key) {
    const std::string language = BKSettings::shared().stringTable();
    // Each table is read once per test program: the shipped files do not change while it runs.
    static std::map<std::string, decltype(platform::StringsFileParse::entries)> tables;
    auto read = tables.find(language);
    if (read == tables.end())
        read = tables.emplace(language, shippedStringTable(ROVANTA_RESOURCES_DIR, language).entries).first;
    const auto& table = read->second;
    const auto entry = table.find(std::string(key));
    if (entry == table.end()) {
        ADD_FAILURE() << "the \"" << language << "\" table has no \"" << key << "\"";
        return "(" + std::string(key) + " missing)";
    }
    return entry->second;
}

} // namespace testing_support
