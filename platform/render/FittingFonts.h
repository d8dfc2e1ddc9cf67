#pragma once

#include <pango/pango.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

// The fonts a text is tried in while it shrinks to fit its box. Shrinking tries a text at about a
// dozen sizes between its own and its floor, most of which no other text meets again, and the text
// libraries keep every font they made, with its caches, for as long as the font map that made it:
// tried in the fonts text is drawn with, every size ever tried would stay for the whole run. So the
// trials are measured in a font map of their own (`FontLibrary::newContext`), which finds and
// measures fonts as the drawing one does, so that a text measures the same in both. It keeps each
// font at each size it made, reused by every text tried at that size after (the first sizes tried
// are the same for every text of a style), up to `capacity` of them: a font that would pass the
// bound starts a new font map, and the old one goes with all its fonts. The default bound holds the
// sizes of a text or two. The renderer clears the thread's fonts when it has drawn a frame: the
// texts of one screen share their first sizes, those of another hardly, so the fonts tried cost
// nothing between frames.
//
// Pango objects belong to the thread that made them: each thread tries its texts in fonts of its own
// (`forThisThread`), and a FittingFonts is never shared between threads.
class FittingFonts {
public:
    static constexpr std::size_t kDefaultCapacity = 16;

    explicit FittingFonts(std::size_t capacity = kDefaultCapacity);
    ~FittingFonts();
    FittingFonts(const FittingFonts&) = delete;
    FittingFonts& operator=(const FittingFonts&) = delete;

    // The context to lay out text for measuring it in the font `description` names (its family,
    // style and size). The pointer is valid until the next call, which may start a new font map; a
    // layout made in it keeps it, as a layout keeps its context.
    PangoContext* contextFor(const PangoFontDescription& description);

    // How many fonts the current font map was asked for, and the most it is asked for before a new
    // one replaces it.
    std::size_t fontsHeld() const { return held_.size(); }
    std::size_t capacity() const { return capacity_; }
    // How many font maps were made since this was made, the first on first use.
    std::size_t fontMapsMade() const { return fontMapsMade_; }

    // Lets go of the font map and every font in it; the next font asked for starts a new one.
    void clear();

    // The calling thread's fonts.
    static FittingFonts& forThisThread();

private:
    struct DescriptionRelease {
        void operator()(PangoFontDescription* description) const;
    };
    using Description = std::unique_ptr<PangoFontDescription, DescriptionRelease>;

    void startNewFontMap();

    std::size_t capacity_;
    std::size_t fontMapsMade_ = 0;
    PangoContext* context_ = nullptr;
    std::vector<Description> held_;
};

} // namespace platform
