#include "platform/render/PangoTextMetrics.h"

#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

Size PangoTextMetrics::measure(std::string_view text, const Font& font, double width, int maxLines) const {
    TextStyle style;
    style.font = font;
    style.numberOfLines = std::max(0, maxLines);
    style.lineBreakMode = LineBreakMode::WordWrap;
    const TextLayout layout(text, Size{std::max(0.0, width), 0}, style);
    const Size used = layout.usedSize();
    return Size{std::ceil(used.width - 1e-6), std::ceil(used.height - 1e-6)};
}

} // namespace platform
