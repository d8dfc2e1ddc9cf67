#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// An image from the application's resources, known by its name. Pixels are read when something
// draws it.
class Image {
public:
    // The image of that resource name ("accountservice_fa.png"), or null when there is no such file.
    static std::shared_ptr<Image> named(std::string_view name);

    Image(std::string name, std::filesystem::path path) : name_(std::move(name)), path_(std::move(path)) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::string name_;
    std::filesystem::path path_;
};

} // namespace platform
