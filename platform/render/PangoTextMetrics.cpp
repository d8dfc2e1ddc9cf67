/*
 * Measures text by laying it out with TextLayout and caches the rounded-up size under a key of
 * text, font name, point size, width and line limit. Lookups build a key of views and go through a
 * transparent hash and equality, so a hit copies no strings; only a miss builds an owning key. One
 * mutex guards the map and the layout counter. It is held for the lookup and for the insert, but
 * not while the text is laid out.
 */
#include "platform/render/PangoTextMetrics.h"

#include "platform/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace platform {

namespace {

// Mixes a value into the seed in the style of boost's hash_combine, using the 64-bit golden-ratio
// constant.
void mixMeasureKey(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

Size measureAnew(std::string_view text, const Font& font, double width, int maxLines) {
    TextStyle style;
    style.font = font;
    style.numberOfLines = maxLines;
    style.lineBreakMode = LineBreakMode::WordWrap;
    const TextLayout layout(text, Size{width, 0}, style);
    const Size used = layout.usedSize();
    // Sizes are rounded up to whole points, less a small tolerance: 12.0000001 stays 12, while
    // 12.3 becomes 13.
    return Size{std::ceil(used.width - 1e-6), std::ceil(used.height - 1e-6)};
}

} // namespace

PangoTextMetrics::PangoTextMetrics(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

bool PangoTextMetrics::sameKey(const KeyView& a, const KeyView& b) {
    // Bitwise comparison keeps keys that compare equal hashing equal; as a result, 0.0 and -0.0
    // count as different, and a NaN key matches itself.
    return a.text == b.text && a.fontName == b.fontName &&
           std::bit_cast<std::uint64_t>(a.pointSize) == std::bit_cast<std::uint64_t>(b.pointSize) &&
           std::bit_cast<std::uint64_t>(a.width) == std::bit_cast<std::uint64_t>(b.width) &&
           a.maxLines == b.maxLines;
}

std::size_t PangoTextMetrics::hashOf(const KeyView& key) {
    std::size_t seed = std::hash<std::string_view>{}(key.text);
    mixMeasureKey(seed, std::hash<std::string_view>{}(key.fontName));
    mixMeasureKey(seed, std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(key.pointSize)));
    mixMeasureKey(seed, std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(key.width)));
    // Negative line counts were already raised to 0 in measure, so this cast never wraps for keys
    // built there.
    mixMeasureKey(seed, static_cast<std::size_t>(key.maxLines));
    return seed;
}

Size PangoTextMetrics::measure(std::string_view text, const Font& font, double width, int maxLines) const {
    // Every width of 0 or less lays out without a limit, every count of lines of 0 or less without one.
    const KeyView key{text, font.name, font.pointSize, std::max(0.0, width), std::max(0, maxLines)};
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = kept_.find(key); found != kept_.end())
            return found->second;
    }
    // Laid out outside the lock: another thread's measure need not wait for this one.
    const Size size = measureAnew(text, font, key.width, key.maxLines);
    const std::lock_guard lock(mutex_);
    ++layoutsMade_;
    // When full, the whole map is cleared rather than evicting single entries.
    if (kept_.size() >= capacity_)
        kept_.clear();
    // try_emplace keeps the first size if another thread inserted the same key while this one was
    // laying out; both threads still count a layout.
    kept_.try_emplace(Key{std::string(text), font.name, key.pointSize, key.width, key.maxLines}, size);
    return size;
}

std::size_t PangoTextMetrics::keptCount() const {
    const std::lock_guard lock(mutex_);
    return kept_.size();
}

std::size_t PangoTextMetrics::layoutsMade() const {
    const std::lock_guard lock(mutex_);
    return layoutsMade_;
}

} // namespace platform
