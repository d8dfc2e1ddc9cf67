// The fonts a text is tried in while it shrinks to fit: each font and size kept once and reused, at
// most the bound of them, a text measured in them as in the drawing fonts, and shrinking that ends
// at the same size however often they are renewed.
#include "platform/render/FittingFonts.h"
#include "platform/render/CairoPlayer.h"
#include "platform/render/DisplayList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fitting_fonts_test {
namespace {

using namespace platform;

// The logical extents and line count of `text` in `font` at `size`, laid out in `context` at
// `width` (none when 0).
struct Measured {
    int x, y, width, height, lines;
    bool operator==(const Measured&) const = default;
};
Measured measuredIn(PangoContext* context, const std::string& text, const Font& font, double size,
                    double width) {
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_auto_dir(layout, TRUE);
    PangoFontDescription* description = FontLibrary::describe(font, size);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    if (width > 0)
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const Measured measured{logical.x, logical.y, logical.width, logical.height,
                            pango_layout_get_line_count(layout)};
    g_object_unref(layout);
    return measured;
}

// Asks `fonts` for `font` at `size` the way shrinking does.
PangoContext* contextFor(FittingFonts& fonts, const Font& font, double size) {
    PangoFontDescription* description = FontLibrary::describe(font, size);
    PangoContext* context = fonts.contextFor(*description);
    pango_font_description_free(description);
    return context;
}

TEST(FittingFontsTest, KeepsEachFontAndSizeOnceAndStartsAnewPastItsBound) {
    FittingFonts fonts(3);
    EXPECT_EQ(fonts.fontMapsMade(), 0u); // nothing is made before it is asked for
    const Font homa{"BHoma", 14};
    PangoContext* first = contextFor(fonts, homa, 10.5);
    EXPECT_EQ(contextFor(fonts, homa, 10.5), first);
    EXPECT_EQ(fonts.fontsHeld(), 1u);

    // Another size or another face of the family is another font.
    EXPECT_EQ(contextFor(fonts, homa, 12.25), first);
    EXPECT_EQ(contextFor(fonts, Font{"BHoma-Bold", 14}, 10.5), first);
    EXPECT_EQ(fonts.fontsHeld(), 3u);
    EXPECT_EQ(fonts.fontMapsMade(), 1u);

    // A fourth font would pass the bound: a new font map holds it alone, and the fonts of the old
    // one are made anew when asked for again.
    contextFor(fonts, homa, 8.75);
    EXPECT_EQ(fonts.fontsHeld(), 1u);
    EXPECT_EQ(fonts.fontMapsMade(), 2u);
    contextFor(fonts, homa, 10.5);
    EXPECT_EQ(fonts.fontsHeld(), 2u);
    EXPECT_EQ(fonts.fontMapsMade(), 2u);

    // Cleared, it holds nothing until asked again.
    fonts.clear();
    EXPECT_EQ(fonts.fontsHeld(), 0u);
    contextFor(fonts, homa, 10.5);
    EXPECT_EQ(fonts.fontsHeld(), 1u);
    EXPECT_EQ(fonts.fontMapsMade(), 3u);
}

// The sizes a frame's texts were tried at go with the frame.
TEST(FittingFontsTest, ADrawnFrameLetsGoOfTheFontsItsTextsWereTriedIn) {
    const FittingFonts& fonts = FittingFonts::forThisThread();
    const std::size_t mapsBefore = fonts.fontMapsMade();
    TextStyle style;
    style.font = Font{"BHoma", 15};
    style.numberOfLines = 1;
    style.minimumScaleFactor = 0.5;
    DisplayList frame;
    frame.append(display::DrawText{"پرداخت قبض به شناسه ۱۴۰۳۸۷۶۵۴۳۲۱", Rect(0, 0, 117, 20), style});
    renderDisplayList(frame, 240, 40, 2);
    EXPECT_GT(fonts.fontMapsMade(), mapsBefore); // the text was tried at smaller sizes
    EXPECT_EQ(fonts.fontsHeld(), 0u);
}

// Shrinking decides in the fitting fonts what is drawn in the library's: a text must measure the
// same, to the Pango unit, in both.
TEST(FittingFontsTest, ATextMeasuresInTheFittingFontsAsInTheDrawingFonts) {
    FittingFonts fonts;
    struct Case {
        std::string text;
        Font font;
        double size, width;
    };
    const std::vector<Case> cases = {
        {"پرداخت قبض به شناسه ۱۲۳۴۵۶۷۸", Font{"BHoma", 14}, 10.9375, 0},
        {"مبلغ 2,500,000 ریال از حساب 0101234567890 برداشت شد", Font{"BHoma", 14}, 8.0361328125, 120},
        {"Transfer from account 0101234567890", Font{"Helvetica", 17}, 12.318359375, 0},
        {"Transfer from account 0101234567890 to the card 6045551234567890", Font{"Helvetica-Bold", 15},
         9.7412109375, 140},
    };
    for (const Case& c : cases)
        EXPECT_EQ(measuredIn(contextFor(fonts, c.font, c.size), c.text, c.font, c.size, c.width),
                  measuredIn(FontLibrary::shared().context(), c.text, c.font, c.size, c.width))
            << c.text;
}

TEST(FittingFontsTest, AShrunkTextEndsAtTheSameSizeHoweverOftenItsTrialFontsAreRenewed) {
    struct Case {
        std::string text;
        Size box;
        int lines;
    };
    const std::vector<Case> cases = {
        {"پرداخت قبض به شناسه ۱۴۰۳۱۲۳۴۵۶۷۸", Size{120, 20}, 1},
        {"Transfer from account 0101234567890", Size{150, 20}, 1},
        {"انتقال وجه از حساب جاری به حساب سپرده کوتاه مدت", Size{110, 40}, 2},
        {"Your account balance is 12,500,000 Rials", Size{100, 38}, 2},
    };
    FittingFonts renewedEachSize(1), keptAll(64);
    for (const Case& c : cases) {
        TextStyle style;
        style.font = Font{"BHoma", 15};
        style.numberOfLines = c.lines;
        style.lineBreakMode = LineBreakMode::TruncateTail;
        style.minimumScaleFactor = 0.5;
        const TextLayout renewed(c.text, c.box, style, renewedEachSize);
        const TextLayout kept(c.text, c.box, style, keptAll);
        EXPECT_LT(kept.fontSize(), 15) << c.text; // each case shrinks
        EXPECT_EQ(renewed.fontSize(), kept.fontSize()) << c.text;
        EXPECT_EQ(renewed.usedSize(), kept.usedSize()) << c.text;
    }
    EXPECT_LE(renewedEachSize.fontsHeld(), 1u);
    EXPECT_GT(renewedEachSize.fontMapsMade(), 10u);
    EXPECT_EQ(keptAll.fontMapsMade(), 1u);
}

} // namespace
} // namespace fitting_fonts_test
