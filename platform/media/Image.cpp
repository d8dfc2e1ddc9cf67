#include "platform/media/Image.h"

#include "platform/foundation/Bundle.h"

namespace platform {

std::shared_ptr<Image> Image::named(std::string_view name) {
    const auto dot = name.rfind('.');
    const std::string_view base = dot == std::string_view::npos ? name : name.substr(0, dot);
    const std::string_view type =
        dot == std::string_view::npos ? std::string_view("png") : name.substr(dot + 1);
    auto path = Bundle::main().pathForResource(base, type);
    if (!path)
        return nullptr;
    return std::make_shared<Image>(std::string(name), *path);
}

} // namespace platform
