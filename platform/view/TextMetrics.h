#pragma once

#include "platform/view/Font.h"
#include "platform/view/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

// Measures text for layout. The default metric is a fixed, machine-independent estimate (each
// character half the point size wide, lines 1.2 times the point size high, words wrapped at
// blanks), so layouts and tests never depend on installed fonts; the renderer may install a
// metric that asks the real fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size of `text` in `font` laid out within `width` (no limit when 0), at most `maxLines`
    // lines (no limit when 0), rounded up to whole points.
    virtual Size measure(std::string_view text, const Font& font, double width, int maxLines) const = 0;

    static const TextMetrics& shared();
    static void setShared(std::shared_ptr<TextMetrics> metrics);
    // A number that changes whenever setShared installs a metric (another one, or the estimate again):
    // what was laid out from one metric's measures is kept only while that metric is shared.
    static std::uint64_t sharedGeneration();
};

} // namespace platform
