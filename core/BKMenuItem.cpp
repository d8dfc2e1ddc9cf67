/*
 * Builds menu tiles: the constructor moves the caption, picture and tag into the tile, and the
 * static factory makes the same tile inside a shared pointer.
 */
#include "core/BKMenuItem.h"

BKMenuItem::BKMenuItem(std::string title, std::shared_ptr<platform::Image> image, std::int64_t tag)
    : title_(std::move(title)), image_(std::move(image)), tag_(tag) {}

std::shared_ptr<BKMenuItem> BKMenuItem::initWithTitleAndImageAndTag(std::string title,
                                                                    std::shared_ptr<platform::Image> image,
                                                                    std::int64_t tag) {
    return std::make_shared<BKMenuItem>(std::move(title), std::move(image), tag);
}
