#pragma once

#include "testing/TemporaryFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace testing_support {

// The application's resources with texts of a test's own added to both string tables (a later line
// wins, so a key already there takes the test's text), while the object lives; the real resources
// come back when it goes. Every other resource is the real one.
class ResourcesWithStrings {
public:
    // Key to its English and Persian texts.
    using Texts = std::map<std::string, std::pair<std::string, std::string>>;

    explicit ResourcesWithStrings(const Texts& texts);
    // The same text in both languages.
    static Texts sameInBothLanguages(const std::map<std::string, std::string>& texts);
    ~ResourcesWithStrings();
    ResourcesWithStrings(const ResourcesWithStrings&) = delete;
    ResourcesWithStrings& operator=(const ResourcesWithStrings&) = delete;

private:
    std::filesystem::path previous_;
    TemporaryFolder folder_;
};

} // namespace testing_support
