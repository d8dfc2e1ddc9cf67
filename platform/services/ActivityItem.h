#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One thing handed to a share sheet: the bytes of a JPEG picture, or a text.
struct ActivityItem {
    enum class Kind { JpegImage, Text };

    Kind kind = Kind::Text;
    std::vector<std::uint8_t> jpegData;
    std::string text;

    static ActivityItem jpegImage(std::vector<std::uint8_t> data) {
        ActivityItem item;
        item.kind = Kind::JpegImage;
        item.jpegData = std::move(data);
        return item;
    }
    static ActivityItem plainText(std::string text) {
        ActivityItem item;
        item.kind = Kind::Text;
        item.text = std::move(text);
        return item;
    }
};

} // namespace platform
