#pragma once

#include "platform/media/Image.h"

#include <cstdint>
#include <memory>
#include <string>

// One tile of a tile menu: its localised caption, its picture and the number by which the menu
// tells which tile was chosen. A plain value holder; the accessors have no side effects.
class BKMenuItem {
public:
    BKMenuItem() = default;
    BKMenuItem(std::string title, std::shared_ptr<platform::Image> image, std::int64_t tag);

    static std::shared_ptr<BKMenuItem>
    initWithTitleAndImageAndTag(std::string title, std::shared_ptr<platform::Image> image, std::int64_t tag);

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::shared_ptr<platform::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<platform::Image> image) { image_ = std::move(image); }
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }

private:
    std::string title_;
    std::shared_ptr<platform::Image> image_;
    std::int64_t tag_ = 0;
};
