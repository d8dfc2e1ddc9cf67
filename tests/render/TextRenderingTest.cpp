// Text through the project's fonts: which faces the screens' names reach, direction, alignment,
// lines, truncation, shrinking, and measuring for layout.
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/render/TextLayout.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace text_rendering_test {
namespace {

using namespace platform;
using namespace render_testing;

const std::string kPersian = "انتقال وجه از حساب جاری";
const std::string kEnglish = "Transfer from account";
const std::string kLongEnglish =
    "Your account balance is 12,500,000 Rials and the transfer needs a card number";

TextStyle styleWith(Font font, TextAlignment alignment = TextAlignment::Natural) {
    TextStyle style;
    style.font = std::move(font);
    style.alignment = alignment;
    return style;
}

TEST(TextRenderingTest, ScreenFontNamesReachTheProjectFaces) {
    ASSERT_TRUE(FontLibrary::shared().usesProjectFonts()) << FontLibrary::shared().configurationFile();
    struct Case {
        const char* name;
        const char* family;
        bool bold;
    };
    for (const Case& c :
         {Case{"BHoma", "Homa", false}, Case{"Helvetica", "Liberation Sans", false},
          Case{"Helvetica-Bold", "Liberation Sans", true}, Case{"NoSuchFont", "Liberation Sans", false}}) {
        PangoFontDescription* wanted = FontLibrary::describe(Font{c.name, 17}, 17);
        PangoFont* font = pango_context_load_font(FontLibrary::shared().context(), wanted);
        ASSERT_TRUE(font) << c.name;
        PangoFontDescription* got = pango_font_describe(font);
        EXPECT_STREQ(pango_font_description_get_family(got), c.family) << c.name;
        EXPECT_EQ(pango_font_description_get_weight(got) >= PANGO_WEIGHT_BOLD, c.bold) << c.name;
        pango_font_description_free(got);
        g_object_unref(font);
        pango_font_description_free(wanted);
    }
}

TEST(TextRenderingTest, EachParagraphTakesItsDirectionFromItsText) {
    const TextLayout persian(kPersian + "\nabc", Size{300, 0}, styleWith(Font{"BHoma", 17}));
    ASSERT_EQ(persian.lines().size(), 2u);
    EXPECT_EQ(persian.lines()[0].line->resolved_dir, PANGO_DIRECTION_RTL);
    EXPECT_EQ(persian.lines()[1].line->resolved_dir, PANGO_DIRECTION_LTR);
    const TextLayout mixed("مبلغ 1000 ریال", Size{300, 0}, styleWith(Font{"BHoma", 17}));
    EXPECT_EQ(mixed.lines()[0].line->resolved_dir, PANGO_DIRECTION_RTL);
}

// The left-to-right runs of a laid-out line, in the order they stand from left to right, without the
// marks of no width that isolate them. Neighbouring items of one level (Latin letters and digits,
// shaped apart) are one run.
std::vector<std::string> leftToRightRuns(const TextLayout& layout) {
    std::vector<std::string> runs;
    for (const auto& line : layout.lines()) {
        const char* text = pango_layout_get_text(line.line->layout);
        int previousLevel = -1;
        for (GSList* run = line.line->runs; run != nullptr; run = run->next) {
            const PangoItem* item = static_cast<PangoGlyphItem*>(run->data)->item;
            std::string shown(text + item->offset, static_cast<std::size_t>(item->length));
            for (const std::string_view mark : {kLeftToRightIsolate, kPopDirectionalIsolate})
                shown = replacingOccurrences(shown, mark, "");
            const int level = item->analysis.level;
            if (level % 2 == 0 && !shown.empty()) {
                if (level == previousLevel)
                    runs.back() += shown;
                else
                    runs.push_back(shown);
            }
            previousLevel = shown.empty() ? previousLevel : level;
        }
    }
    return runs;
}

// Numbers, card numbers and IBANs put into Persian text through leftToRightRun read left to right
// whole, where the bidirectional algorithm alone would break them at their separators; an isolated run
// at the start does not turn the paragraph left to right.
TEST(TextRenderingTest, ALeftToRightRunStaysWholeInsideRightToLeftText) {
    struct Case {
        std::string text;
        std::vector<std::string> runs;
    };
    const std::vector<Case> cases = {
        {"تلفن: " + leftToRightRun("021-33901201"), {"021-33901201"}},
        {"پلاک ۴ " + leftToRightRun("021-33901201"), {"021-33901201", "۴"}}, // the number left of the 4
        {"کارت " + leftToRightRun("6037 9911 1234 5678") + " بانک", {"6037 9911 1234 5678"}},
        {leftToRightRun("IR12 3456 7890") + " شبا", {"IR12 3456 7890"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout(c.text, Size{300, 0}, styleWith(Font{"BHoma", 17}));
        ASSERT_EQ(layout.lines().size(), 1u);
        EXPECT_EQ(layout.lines()[0].line->resolved_dir, PANGO_DIRECTION_RTL);
        EXPECT_EQ(leftToRightRuns(layout), c.runs);
    }
}

TEST(TextRenderingTest, AlignmentPlacesTheInk) {
    enum Side { LeftSide, Middle, RightSide };
    struct Case {
        const std::string& text;
        const char* font;
        TextAlignment alignment;
        Side side;
    };
    for (const Case& c : {Case{kPersian, "BHoma", TextAlignment::Natural, RightSide},
                          Case{kPersian, "BHoma", TextAlignment::Right, RightSide},
                          Case{kPersian, "BHoma", TextAlignment::Left, LeftSide},
                          Case{kEnglish, "Helvetica", TextAlignment::Natural, LeftSide},
                          Case{kEnglish, "Helvetica", TextAlignment::Right, RightSide},
                          Case{kEnglish, "Helvetica", TextAlignment::Center, Middle}}) {
        const auto pixels = drawPixels(400, 40, 1, [&](GraphicsContext& context) {
            context.drawText(c.text, Rect(0, 0, 400, 40), styleWith(Font{c.font, 17}, c.alignment));
        });
        const InkBounds ink = inkBounds(pixels);
        ASSERT_FALSE(ink.empty()) << c.text;
        const int leftGap = ink.left, rightGap = 399 - ink.right;
        switch (c.side) {
        case LeftSide:
            EXPECT_LT(leftGap, 4) << c.text;
            EXPECT_GT(rightGap, 100) << c.text;
            break;
        case RightSide:
            EXPECT_LT(rightGap, 4) << c.text;
            EXPECT_GT(leftGap, 100) << c.text;
            break;
        case Middle:
            EXPECT_NEAR(leftGap, rightGap, 4) << c.text;
            break;
        }
    }
}

TEST(TextRenderingTest, LinesAreLimitedWrappedAndTruncated) {
    TextStyle style = styleWith(Font{"Helvetica", 15});
    style.numberOfLines = 2;
    const TextLayout two(kLongEnglish, Size{120, 0}, style);
    EXPECT_EQ(two.lines().size(), 2u);
    EXPECT_LE(two.usedSize().width, 120.5);

    style.numberOfLines = 0;
    const TextLayout unlimited(kLongEnglish, Size{120, 0}, style);
    EXPECT_GT(unlimited.lines().size(), 2u);
    const TextLayout boxed(kLongEnglish, Size{120, 40}, style);
    EXPECT_LE(boxed.usedSize().height, 40.5);

    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    const TextLayout truncated(kLongEnglish, Size{120, 0}, style);
    ASSERT_EQ(truncated.lines().size(), 1u);
    EXPECT_LE(truncated.usedSize().width, 120.5);
    EXPECT_FALSE(truncated.clipsToBox());

    style.lineBreakMode = LineBreakMode::Clip;
    const TextLayout clipped(kLongEnglish, Size{120, 0}, style);
    EXPECT_GT(clipped.usedSize().width, 120);
    EXPECT_TRUE(clipped.clipsToBox());
}

TEST(TextRenderingTest, TextShrinksToFitDownToItsMinimumScale) {
    TextStyle style = styleWith(Font{"Helvetica", 20});
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    const TextLayout fixed(kEnglish, Size{120, 0}, style);
    EXPECT_EQ(fixed.fontSize(), 20);

    style.minimumScaleFactor = 0.5;
    const TextLayout shrunk(kEnglish, Size{120, 0}, style);
    EXPECT_LT(shrunk.fontSize(), 20);
    EXPECT_GE(shrunk.fontSize(), 10);
    EXPECT_LE(shrunk.usedSize().width, 120.5);

    const TextLayout floor(kLongEnglish, Size{120, 0}, style);
    EXPECT_DOUBLE_EQ(floor.fontSize(), 10); // does not fit even at half: stays at half and truncates
}

// Shrinking stops at a size whose text is no wider than the box, so Pango never puts an ellipsis
// into text that was shrunk to fit: whatever the box's width between the text's size at half and at
// full scale, the text is drawn whole.
TEST(TextRenderingTest, TextShrunkToFitIsNeverTruncated) {
    TextStyle style = styleWith(Font{"Helvetica", 20});
    style.numberOfLines = 1;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    style.minimumScaleFactor = 0.5;
    const double natural = TextLayout(kEnglish, Size{0, 0}, style).usedSize().width;
    for (double width = natural / 2 + 1; width < natural; width += 2.3) {
        const TextLayout shrunk(kEnglish, Size{width, 40}, style);
        ASSERT_EQ(shrunk.lines().size(), 1u) << width;
        EXPECT_FALSE(pango_layout_is_ellipsized(shrunk.lines()[0].line->layout))
            << "box " << width << ", size " << shrunk.fontSize();
        EXPECT_LE(shrunk.usedSize().width, width) << width;
    }
}

// Shrinking measures sizes below a text's own without making their fonts; the size it ends at must be
// the one the text really fits at, drawn in its own font at that size: whole in the box, and a hair
// larger would no longer fit.
TEST(TextRenderingTest, TextShrunkToFitEndsAtTheLargestSizeItFitsAt) {
    struct Case {
        std::string text;
        Font font;
        Size box;
        int lines;
    };
    const std::vector<Case> cases = {
        {"پرداخت قبض به شناسه ۱۴۰۳۱۲۳۴۵۶۷۸", Font{"BHoma", 20}, Size{150, 30}, 1},
        {"Cheques, loans and insurance", Font{"Helvetica", 20}, Size{131, 30}, 1},
        {"6045-5510-1234-5670", Font{"Helvetica-Bold", 27}, Size{190, 40}, 1},
        {"انتقال وجه از حساب جاری به حساب سپرده کوتاه مدت", Font{"BHoma", 20}, Size{110, 60}, 2},
        {kLongEnglish, Font{"Helvetica", 20}, Size{160, 70}, 3},
        {kLongEnglish, Font{"Helvetica", 17}, Size{200, 45}, 0},
    };
    for (const Case& c : cases) {
        TextStyle style = styleWith(c.font);
        style.numberOfLines = c.lines;
        style.lineBreakMode = LineBreakMode::TruncateTail;
        style.minimumScaleFactor = 0.4;
        const TextLayout shrunk(c.text, c.box, style);
        ASSERT_LT(shrunk.fontSize(), c.font.pointSize) << c.text;

        TextStyle open = style;
        open.minimumScaleFactor = 0;
        open.lineBreakMode = LineBreakMode::WordWrap;
        open.numberOfLines = 0;
        const auto linesAt = [&](double size) {
            open.font.pointSize = size;
            return TextLayout(c.text, Size{c.box.width, 0}, open);
        };
        const auto fitsAt = [&](double size) {
            const TextLayout all = linesAt(size);
            const std::size_t limit = c.lines > 0 ? static_cast<std::size_t>(c.lines) : all.lines().size();
            return all.usedSize().width <= c.box.width && all.lines().size() <= limit &&
                   all.usedSize().height <= c.box.height;
        };
        EXPECT_TRUE(fitsAt(shrunk.fontSize())) << c.text << " at " << shrunk.fontSize();
        EXPECT_FALSE(fitsAt(shrunk.fontSize() * 1.005)) << c.text << " at " << shrunk.fontSize();
        for (const auto& line : shrunk.lines())
            EXPECT_FALSE(pango_layout_is_ellipsized(line.line->layout)) << c.text;
    }
}

TEST(TextRenderingTest, CentredTextSitsInTheMiddleOfItsBox) {
    TextStyle style = styleWith(Font{"Helvetica", 15});
    const TextLayout top(kEnglish, Size{300, 100}, style);
    style.verticalAlignment = TextVerticalAlignment::Center;
    const TextLayout middle(kEnglish, Size{300, 100}, style);
    ASSERT_EQ(middle.lines().size(), 1u);
    EXPECT_NEAR(middle.lines()[0].baseline - top.lines()[0].baseline, (100 - top.usedSize().height) / 2,
                0.01);
}

TEST(TextRenderingTest, BrokenTextIsDrawnWithoutHarm) {
    const std::string broken = std::string("ab\xff\xfe") + '\0' + "cd\xd8";
    const auto pixels = drawPixels(200, 30, 1, [&](GraphicsContext& context) {
        context.drawText(broken, Rect(0, 0, 200, 30), styleWith(Font{"Helvetica", 15}));
    });
    EXPECT_FALSE(inkBounds(pixels).empty());
}

TEST(PangoTextMetricsTest, MeasuresWithinTheWidthAndLineLimit) {
    const PangoTextMetrics metrics;
    EXPECT_EQ(metrics.measure("", Font{"Helvetica", 15}, 100, 0), (Size{0, 0}));

    const Size line = metrics.measure(kEnglish, Font{"Helvetica", 15}, 0, 0);
    EXPECT_GT(line.width, 100);
    EXPECT_GE(line.height, 15);
    EXPECT_EQ(line.width, std::ceil(line.width));

    const Size wrapped = metrics.measure(kLongEnglish, Font{"Helvetica", 15}, 120, 0);
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, 2 * line.height);
    EXPECT_EQ(metrics.measure(kLongEnglish, Font{"Helvetica", 15}, 120, 1).height, line.height);

    const Size persian = metrics.measure(kPersian, Font{"BHoma", 17}, 0, 0);
    EXPECT_GT(persian.width, 50);
    EXPECT_GE(persian.height, 17);
}

// The metric keeps what it measured: each measure below differs from the one before it in one thing only
// (the line limit, the width, the font's size or name, the text), and each, measured again, whether kept
// or measured anew after the metric started afresh, is what a metric that never measured before gives.
TEST(PangoTextMetricsTest, KeepsEachMeasureApartByTextFontWidthAndLineLimit) {
    struct Measure {
        std::string text;
        Font font;
        double width;
        int maxLines;
    };
    const std::vector<Measure> measures = {
        {kLongEnglish, Font{"Helvetica", 15}, 120, 0}, {kLongEnglish, Font{"Helvetica", 15}, 120, 1},
        {kLongEnglish, Font{"Helvetica", 15}, 200, 1}, {kLongEnglish, Font{"Helvetica", 17}, 200, 1},
        {kLongEnglish, Font{"BHoma", 17}, 200, 1},     {kPersian, Font{"BHoma", 17}, 200, 1},
    };
    std::vector<Size> anew;
    for (const auto& each : measures)
        anew.push_back(PangoTextMetrics().measure(each.text, each.font, each.width, each.maxLines));
    for (std::size_t i = 1; i < anew.size(); ++i)
        EXPECT_NE(anew[i], anew[i - 1]) << "measure " << i << " tells nothing apart from the one before";

    for (const std::size_t capacity : {PangoTextMetrics::kDefaultCapacity, std::size_t{4}}) {
        const PangoTextMetrics metrics(capacity);
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < measures.size(); ++i) {
                const auto& each = measures[i];
                EXPECT_EQ(metrics.measure(each.text, each.font, each.width, each.maxLines), anew[i])
                    << "measure " << i << ", pass " << pass << ", capacity " << capacity;
            }
            EXPECT_LE(metrics.keptCount(), capacity);
        }
        // Measured again at once, a text is found kept; a width or a line limit below 0 is none, as 0 is.
        const std::size_t made = metrics.layoutsMade();
        EXPECT_EQ(metrics.measure(kPersian, Font{"BHoma", 17}, 200, 1), anew.back());
        EXPECT_EQ(metrics.layoutsMade(), made) << "capacity " << capacity;
        EXPECT_EQ(metrics.measure(kPersian, Font{"BHoma", 17}, -5, -1),
                  metrics.measure(kPersian, Font{"BHoma", 17}, 0, 0));
        EXPECT_EQ(metrics.layoutsMade(), made + 1) << "capacity " << capacity;
    }
}

} // namespace
} // namespace text_rendering_test
