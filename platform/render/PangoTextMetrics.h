#pragma once

#include "platform/view/TextMetrics.h"

namespace platform {

// Text measured with the real fonts of the project's font configuration, laid out as the renderer
// draws it (words wrapped, then char by char when a word is wider than the line). The shell
// installs it with TextMetrics::setShared; tests keep the fixed estimate unless they install it.
class PangoTextMetrics final : public TextMetrics {
public:
    Size measure(std::string_view text, const Font& font, double width, int maxLines) const override;
};

} // namespace platform
