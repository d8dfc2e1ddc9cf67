#pragma once

#include "platform/render/TextLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform {

// Shaped text kept for drawing again: a screen redrawn shows mostly the same texts in the same
// boxes, and shaping them (Persian above all) costs far more than drawing them. Layouts are keyed
// by everything that changes shaping or placing: the text, the box, the font, the alignments, the
// line limit and break mode, shrinking and the underline. The text's colour is left out, as it
// changes neither: the renderer sets it when it draws. The least recently used layout goes when
// the cache is full.
//
// Pango layouts belong to the thread that made them, so each thread draws through a cache of its
// own (`forThisThread`); a cache itself is not shared between threads.
class TextLayoutCache {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    explicit TextLayoutCache(std::size_t capacity = kDefaultCapacity);
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // The layout of `text` in `box` with `style`, laid out on a miss. It stays usable after the
    // cache has dropped it.
    std::shared_ptr<const TextLayout> layoutFor(std::string_view text, Size box, const TextStyle& style);

    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    // How many layouts the cache has laid out (its misses) since it was made.
    std::size_t layoutsMade() const { return layoutsMade_; }
    // Drops every layout kept: each text is laid out anew when next drawn.
    void clear() {
        index_.clear();
        entries_.clear();
    }

    // The calling thread's cache.
    static TextLayoutCache& forThisThread();

private:
    struct Key {
        std::string text;
        // The box, font size, shrinking and underline colour, bit for bit: a NaN finds itself.
        std::array<std::uint64_t, 7> numbers{};
        std::string fontName;
        int alignment = 0, numberOfLines = 0, lineBreakMode = 0, verticalAlignment = 0;
        bool underlined = false, underlineColored = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Entry = std::pair<Key, std::shared_ptr<const TextLayout>>;

    static Key keyOf(std::string_view text, Size box, const TextStyle& style);

    std::size_t capacity_;
    std::size_t layoutsMade_ = 0;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

} // namespace platform
