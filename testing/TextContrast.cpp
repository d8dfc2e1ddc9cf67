#include "testing/TextContrast.h"

#include "core/BKReadableColor.h"
#include "platform/media/PixelBuffer.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/View.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <variant>

namespace testing_support {

namespace text_contrast {
namespace {

// Pixels a point: enough to find the fill under the thin letters of the smallest text.
constexpr double kScale = 2;

// The tree as drawn with its texts left out: what every text stands on.
platform::PixelBuffer drawnWithoutTexts(platform::View& root) {
    const platform::DisplayList all = platform::renderViewTree(root);
    platform::DisplayList backgrounds;
    for (const auto& command : all.commands())
        if (!std::holds_alternative<platform::display::DrawText>(command))
            backgrounds.append(command);
    const auto size = root.bounds().size;
    return platform::renderDisplayList(backgrounds, static_cast<int>(std::ceil(size.width * kScale)),
                                       static_cast<int>(std::ceil(size.height * kScale)), kScale);
}

// The colour most pixels of `area` (in the root's points) have, taken as opaque; null when none is drawn.
platform::ColorRef mostCommonColor(const platform::PixelBuffer& pixels, const platform::Rect& area) {
    std::map<std::uint32_t, int> counts;
    const int minX = static_cast<int>(std::floor(area.minX() * kScale));
    const int maxX = static_cast<int>(std::ceil(area.maxX() * kScale));
    const int minY = static_cast<int>(std::floor(area.minY() * kScale));
    const int maxY = static_cast<int>(std::ceil(area.maxY() * kScale));
    for (int y = minY; y < maxY; ++y)
        for (int x = minX; x < maxX; ++x)
            if (const std::uint32_t pixel = pixels.at(x, y); (pixel >> 24) != 0)
                ++counts[pixel];
    std::uint32_t most = 0;
    int mostCount = 0;
    for (const auto& [pixel, count] : counts) {
        if (count > mostCount) {
            most = pixel;
            mostCount = count;
        }
    }
    if (mostCount == 0)
        return nullptr;
    // Premultiplied: a pixel not wholly covered is taken as its colour at full strength.
    const double alpha = static_cast<double>(most >> 24);
    const auto component = [&](int shift) {
        return static_cast<double>((most >> shift) & 0xff) * 255 / alpha;
    };
    return platform::Color::rgb255(component(16), component(8), component(0));
}

} // namespace
} // namespace text_contrast

std::vector<TextOnItsBackground> textsOnTheirBackgrounds(platform::View& root) {
    auto shown = shownTexts(root);
    const auto pixels = text_contrast::drawnWithoutTexts(root);
    const platform::Rect rootOnScreen = root.convertRectToView(root.bounds(), nullptr);
    std::vector<TextOnItsBackground> found;
    for (auto& text : shown) {
        const auto area = text.area.offsetBy(-rootOnScreen.minX(), -rootOnScreen.minY());
        auto behind = text_contrast::mostCommonColor(pixels, area);
        const double contrast = behind ? BKContrastRatio(*text.color, *behind) : 21;
        found.push_back({std::move(text), std::move(behind), contrast});
    }
    return found;
}

std::string describeColor(const platform::ColorRef& color) {
    if (!color)
        return "none";
    const auto c = [](double v) { return std::to_string(static_cast<int>(std::lround(v * 255))); };
    return c(color->red()) + ", " + c(color->green()) + ", " + c(color->blue());
}

} // namespace testing_support
