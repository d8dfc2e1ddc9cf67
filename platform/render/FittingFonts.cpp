/*
 * Hands out a Pango context for measuring text, holding one font map at a time. It records each
 * distinct font description asked for, and once capacity descriptions are held, the next new one
 * replaces the map and starts the count again.
 */
#include "platform/render/FittingFonts.h"

#include "platform/render/FontLibrary.h"

#include <algorithm>

namespace platform {

void FittingFonts::DescriptionRelease::operator()(PangoFontDescription* description) const {
    pango_font_description_free(description);
}

// A capacity of zero becomes one, so each new description then starts a fresh map.
FittingFonts::FittingFonts(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {
    held_.reserve(capacity_);
}

FittingFonts::~FittingFonts() {
    clear();
}

FittingFonts& FittingFonts::forThisThread() {
    thread_local FittingFonts fonts;
    return fonts;
}

PangoContext* FittingFonts::contextFor(const PangoFontDescription& description) {
    // Descriptions are compared with Pango's equality by a linear scan over at most capacity
    // entries.
    const bool held = std::any_of(held_.begin(), held_.end(), [&](const Description& kept) {
        return pango_font_description_equal(kept.get(), &description);
    });
    if (!held) {
        // startNewFontMap empties held_, so the description that overflowed becomes the first
        // entry of the new map.
        if (!context_ || held_.size() >= capacity_)
            startNewFontMap();
        held_.emplace_back(pango_font_description_copy(&description));
    }
    return context_;
}

void FittingFonts::clear() {
    held_.clear();
    if (context_)
        g_object_unref(context_);
    context_ = nullptr;
}

void FittingFonts::startNewFontMap() {
    clear();
    context_ = FontLibrary::shared().newContext();
    ++fontMapsMade_;
}

} // namespace platform
