#include "testing/ShippedStrings.h"

#include "core/BKSettings.h"

#include <gtest/gtest.h>

namespace testing_support {

std::string shippedWords(std::string_view key) {
    const std::string language = BKSettings::shared().stringTable();
    const auto table = shippedStringTable(ROVANTA_RESOURCES_DIR, language).entries;
    const auto entry = table.find(std::string(key));
    if (entry == table.end()) {
        ADD_FAILURE() << "the \"" << language << "\" table has no \"" << key << "\"";
        return "(" + std::string(key) + " missing)";
    }
    return entry->second;
}

} // namespace testing_support
