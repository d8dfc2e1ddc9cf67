#pragma once

#include "testing/TemporaryFolder.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The application's resources with some files of a test's own (a branch list, a sound), while the
// object lives; the real resources come back when it goes. A file given no content is taken away.
// Every other resource is the real one.
class ResourcesWithFiles {
public:
    // File name to its content, or nothing for a file that is to be missing.
    using Files = std::map<std::string, std::optional<std::vector<std::uint8_t>>>;

    explicit ResourcesWithFiles(const Files& files);
    ~ResourcesWithFiles();
    ResourcesWithFiles(const ResourcesWithFiles&) = delete;
    ResourcesWithFiles& operator=(const ResourcesWithFiles&) = delete;

    static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

private:
    std::filesystem::path previous_;
    TemporaryFolder folder_;
};

} // namespace testing_support
