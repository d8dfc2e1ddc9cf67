#pragma once

#include "platform/view/TextMetrics.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Text measured with the real fonts of the project's font configuration, laid out as the renderer
// draws it (words wrapped, then char by char when a word is wider than the line). The shell
// installs it with TextMetrics::setShared; tests keep the fixed estimate unless they install it.
//
// Laying a text out costs far more than looking its size up, and screens measure the same texts again
// and again (a row for its height and again for its layout, every reload of a table), so the metric
// keeps the sizes it measured, by text, font, width and line limit, up to `capacity` of them; when full
// it starts afresh. Safe to use from any thread.
class PangoTextMetrics final : public TextMetrics {
public:
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit PangoTextMetrics(std::size_t capacity = kDefaultCapacity);
    Size measure(std::string_view text, const Font& font, double width, int maxLines) const override;

    // How many sizes are kept, and how many texts it has laid out (the measures it did not find kept).
    std::size_t keptCount() const;
    std::size_t layoutsMade() const;

private:
    // What a size is kept by; a key of views looks a size up without copying its texts.
    template <typename Text> struct MeasureKey {
        Text text;
        Text fontName;
        double pointSize = 0;
        double width = 0;
        int maxLines = 0;
    };
    using Key = MeasureKey<std::string>;
    using KeyView = MeasureKey<std::string_view>;
    static KeyView viewOf(const KeyView& key) { return key; }
    static KeyView viewOf(const Key& key) {
        return {key.text, key.fontName, key.pointSize, key.width, key.maxLines};
    }
    // The numbers are compared and hashed bit for bit.
    static bool sameKey(const KeyView& a, const KeyView& b);
    static std::size_t hashOf(const KeyView& key);
    struct KeyHash {
        using is_transparent = void;
        template <typename K> std::size_t operator()(const K& key) const { return hashOf(viewOf(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return sameKey(viewOf(a), viewOf(b));
        }
    };

    std::size_t capacity_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<Key, Size, KeyHash, KeyEqual> kept_;
    mutable std::size_t layoutsMade_ = 0;
};

} // namespace platform
