/*
 * Keeps layouts in least-recently-used order: entries_ holds them most recent first and index_
 * maps each key to its list node, so a hit is found by hash and moved to the front in constant
 * time.
 */
#include "platform/render/TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace platform {

namespace {

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

// The capacity is at least one slot, so a full cache always has an entry to evict before
// inserting.
TextLayoutCache::TextLayoutCache(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

TextLayoutCache& TextLayoutCache::forThisThread() {
    thread_local TextLayoutCache cache;
    return cache;
}

std::shared_ptr<const TextLayout> TextLayoutCache::layoutFor(std::string_view text, Size box,
                                                             const TextStyle& style) {
    Key key = keyOf(text, box, style);
    if (const auto found = index_.find(key); found != index_.end()) {
        // splice relinks the node in place, so the iterator stored in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    TextStyle shaping = style;
    // The colour is cleared so the layout kept cannot depend on it, matching its absence from the
    // key.
    shaping.color = nullptr;
    auto layout = std::make_shared<const TextLayout>(text, box, shaping);
    ++layoutsMade_;
    if (entries_.size() >= capacity_) {
        // The index entry is erased first, while the key it is looked up by still lives in the
        // list node.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(std::move(key), layout);
    index_.emplace(entries_.front().first, entries_.begin());
    return layout;
}

TextLayoutCache::Key TextLayoutCache::keyOf(std::string_view text, Size box, const TextStyle& style) {
    Key key;
    key.text = std::string(text);
    key.fontName = style.font.name;
    // Box, point size and minimum scale always fill the first four numbers; the last three hold
    // the underline colour only when it is set and underlined, and stay zero otherwise.
    std::size_t count = 0;
    const auto bits = [&](double value) { key.numbers[count++] = std::bit_cast<std::uint64_t>(value); };
    bits(box.width);
    bits(box.height);
    bits(style.font.pointSize);
    bits(style.minimumScaleFactor);
    key.alignment = static_cast<int>(style.alignment);
    key.numberOfLines = style.numberOfLines;
    key.lineBreakMode = static_cast<int>(style.lineBreakMode);
    key.verticalAlignment = static_cast<int>(style.verticalAlignment);
    key.underlined = style.underlined;
    // The underline's own colour is part of the shaped layout (the text's colour is not).
    if (style.underlined && style.underlineColor) {
        key.underlineColored = true;
        const Color& c = *style.underlineColor;
        bits(c.red());
        bits(c.green());
        bits(c.blue());
    }
    return key;
}

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    mix(seed, std::hash<std::string>{}(key.fontName));
    for (const std::uint64_t number : key.numbers)
        mix(seed, std::hash<std::uint64_t>{}(number));
    mix(seed, static_cast<std::size_t>(key.alignment));
    mix(seed, static_cast<std::size_t>(key.numberOfLines));
    mix(seed, static_cast<std::size_t>(key.lineBreakMode));
    mix(seed, static_cast<std::size_t>(key.verticalAlignment));
    mix(seed, (key.underlined ? 1u : 0u) | (key.underlineColored ? 2u : 0u));
    return seed;
}

} // namespace platform
