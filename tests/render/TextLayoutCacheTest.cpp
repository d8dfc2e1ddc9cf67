// The cache of shaped text: what finds a kept layout, what lays out anew, the colour applied only
// when drawing, and the bound on what is kept.
#include "platform/render/TextLayoutCache.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace text_layout_cache_test {
namespace {

using namespace platform;
using namespace render_testing;

// Persian text together with the right alignment in persianStyle, so the cached layouts are
// right-to-left.
const std::string kPersian = "موجودی حساب جاری";
const Size kBox{200, 40};

// Built fresh on each call, so a test can change its copy without affecting the baseline used
// elsewhere.
TextStyle persianStyle() {
    TextStyle style;
    style.font = Font{"BHoma", 16};
    style.alignment = TextAlignment::Right;
    style.color = Color::black();
    return style;
}

// The cache must key on every input that shapes text. Changing any single one must produce a new
// layout, and repeating the same inputs must find it again.
TEST(TextLayoutCacheTest, TheSameInputsFindTheKeptLayoutAndEachShapingInputLaysOutAnew) {
    // A capacity of 64 holds the baseline plus all twelve variants, so no eviction can spoil the
    // pointer comparisons below.
    TextLayoutCache cache(64);
    const auto first = cache.layoutFor(kPersian, kBox, persianStyle());
    ASSERT_FALSE(first->lines().empty());
    EXPECT_EQ(cache.layoutFor(kPersian, kBox, persianStyle()), first);
    // Pointer equality shows the second call found the kept layout, and the count of 1 shows it
    // did no new layout work.
    EXPECT_EQ(cache.layoutsMade(), 1u);

    struct Case {
        const char* what;
        std::function<void(std::string&, Size&, TextStyle&)> change;
    };
    // Colour is deliberately absent from these cases. The next test shows that colour is not part
    // of what identifies a layout.
    const Case cases[] = {
        {"text", [](std::string& text, Size&, TextStyle&) { text += " ۲"; }},
        {"width", [](std::string&, Size& box, TextStyle&) { box.width = 120; }},
        {"height", [](std::string&, Size& box, TextStyle&) { box.height = 20; }},
        {"font name", [](std::string&, Size&, TextStyle& style) { style.font.name = "Helvetica"; }},
        {"font size", [](std::string&, Size&, TextStyle& style) { style.font.pointSize = 13; }},
        {"alignment", [](std::string&, Size&, TextStyle& style) { style.alignment = TextAlignment::Center; }},
        {"line limit", [](std::string&, Size&, TextStyle& style) { style.numberOfLines = 1; }},
        {"line breaks",
         [](std::string&, Size&, TextStyle& style) { style.lineBreakMode = LineBreakMode::TruncateTail; }},
        {"shrinking", [](std::string&, Size&, TextStyle& style) { style.minimumScaleFactor = 0.5; }},
        {"underline", [](std::string&, Size&, TextStyle& style) { style.underlined = true; }},
        {"underline colour",
         [](std::string&, Size&, TextStyle& style) {
             // The underline is switched on as well, so the colour has a visible line to apply to.
             style.underlined = true;
             style.underlineColor = Color::orange();
         }},
        {"vertical alignment",
         [](std::string&, Size&, TextStyle& style) {
             style.verticalAlignment = TextVerticalAlignment::Center;
         }},
    };
    for (const Case& c : cases) {
        std::string text = kPersian;
        Size box = kBox;
        TextStyle style = persianStyle();
        // Each case starts from a fresh copy of the baseline, so exactly one input differs from
        // `first`.
        c.change(text, box, style);
        const auto other = cache.layoutFor(text, box, style);
        EXPECT_NE(other, first) << c.what;
        // A repeat with the same changed inputs must return the variant just made, not lay it out
        // again.
        EXPECT_EQ(cache.layoutFor(text, box, style), other) << c.what;
    }
    // The count is 1 + 12 = 13: one for the baseline and one for each case. None of the repeat
    // lookups add to it.
    EXPECT_EQ(cache.layoutsMade(), 1u + std::size(cases));
    // The baseline is still kept after all the variants, so it is found rather than rebuilt.
    EXPECT_EQ(cache.layoutFor(kPersian, kBox, persianStyle()), first);
}

TEST(TextLayoutCacheTest, TheColourIsSetWhenDrawingWithoutLayingOutAgain) {
    // drawText must go through this same per-thread cache, since the counts read here would not
    // move otherwise.
    TextLayoutCache& cache = TextLayoutCache::forThisThread();
    const std::string text = kPersian + " در رنگ‌ها";
    const auto drawnIn = [&](ColorRef color) {
        TextStyle style = persianStyle();
        style.color = std::move(color);
        return drawPixels(200, 40, 2, [&](GraphicsContext& context) {
            context.drawText(text, Rect(Point{0, 0}, kBox), style);
        });
    };
    const auto red = drawnIn(Color::rgba(1, 0, 0, 1));
    // Drawing kept the layout, in whatever colour it is asked for next.
    const std::size_t madeAfterFirst = cache.layoutsMade();
    TextStyle green = persianStyle();
    green.color = Color::rgba(0, 1, 0, 1);
    cache.layoutFor(text, kBox, green);
    EXPECT_EQ(cache.layoutsMade(), madeAfterFirst);
    const auto blue = drawnIn(Color::rgba(0, 0, 1, 1));
    EXPECT_EQ(cache.layoutsMade(), madeAfterFirst);

    // Identical ink bounds show that the recoloured draw reused the same glyph placement.
    const InkBounds redInk = inkBounds(red), blueInk = inkBounds(blue);
    ASSERT_FALSE(redInk.empty());
    EXPECT_EQ(redInk.left, blueInk.left);
    EXPECT_EQ(redInk.right, blueInk.right);
    EXPECT_EQ(redInk.top, blueInk.top);
    EXPECT_EQ(redInk.bottom, blueInk.bottom);
    // The same coverage, each in its own colour.
    for (int y = 0; y < red.height; ++y)
        for (int x = 0; x < red.width; ++x) {
            const Channels r = channelsAt(red, x, y), b = channelsAt(blue, x, y);
            ASSERT_EQ(r.alpha, b.alpha) << x << "," << y;
            // With full-intensity colours, a pixel covered to alpha a has red equal to a and blue
            // equal to 0 in the red picture, and the reverse in the blue one. This confirms each
            // draw used only its own colour.
            ASSERT_TRUE(r.red == r.alpha && r.blue == 0 && b.blue == b.alpha && b.red == 0) << x << "," << y;
        }
}

TEST(TextLayoutCacheTest, KeepsAtMostItsCapacityDroppingTheLeastRecentlyUsed) {
    // Capacity 3 with four distinct texts forces one eviction, and the recent lookups decide which
    // text goes.
    TextLayoutCache cache(3);
    const auto layoutOf = [&](const std::string& text) {
        return cache.layoutFor(text, kBox, persianStyle());
    };
    const auto a = layoutOf("a"), b = layoutOf("b"), c = layoutOf("c");
    // Touching "a" makes it the most recent, which leaves "b" as the least recently used entry.
    EXPECT_EQ(layoutOf("a"), a);
    // Adding "d" pushes the count past 3, so "b" is dropped and "a", "c" and "d" remain.
    const auto d = layoutOf("d");
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(layoutOf("a"), a);
    EXPECT_EQ(layoutOf("c"), c);
    EXPECT_EQ(layoutOf("d"), d);
    // "b" was dropped, yet the layout handed out earlier stays usable.
    EXPECT_FALSE(b->lines().empty());
    // "b" was evicted, so asking for it lays it out again and returns a new object. The old
    // pointer is still owned by `b` and stays valid.
    EXPECT_NE(layoutOf("b"), b);
    // Fifty more distinct texts, each evicting an older one, leave the size at its capacity.
    for (int i = 0; i < 50; ++i)
        layoutOf("text " + std::to_string(i));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.capacity(), 3u);
}

} // namespace
} // namespace text_layout_cache_test
