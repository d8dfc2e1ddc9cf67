// The view tree as recorded into a display list: what is drawn, where, in which order, and what is
// left out, read without pixels.
#include "platform/render/Recorder.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/GraphicsContext.h"
#include "platform/view/Label.h"
#include "platform/view/Layer.h"
#include "platform/view/TextField.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace view_tree_recording_test {
namespace {

using namespace platform;

// Builds a plain view with a background colour. The tests read it back as one FillPath of the
// frame's size, drawn from (0, 0) in the view's own coordinates.
std::shared_ptr<View> coloured(Rect frame, ColorRef color) {
    auto view = View::make<View>(frame);
    view->setBackgroundColor(std::move(color));
    return view;
}

// Counts its drawRect calls and draws a black square in its top left corner.
class CountingView : public View {
public:
    using View::View;
    // Counts calls instead of checking pixels, so a test can tell a skipped view from a drawn one.
    // The fill sets no colour, so it records in the default black that RecorderTest's dump shows.
    void drawRect(GraphicsContext& context, Rect) override {
        ++draws;
        context.fillRect(Rect(0, 0, 4, 4));
    }
    // A fresh view starts at zero, so one render of a drawn view leaves 1.
    int draws = 0;
};

// Where the recorded carets stand: the left edges of the 2-point-wide rectangles filled.
std::vector<double> caretXsOf(const DisplayList& list) {
    // Scans every recorded fill, not only text, so any 2-point-wide rectangle element counts as a
    // caret. A list with no caret gives an empty vector, which never equals the one-element
    // vectors the caret tests expect.
    std::vector<double> caretXs;
    for (const auto* fill : list.all<display::FillPath>()) {
        for (const auto& element : fill->path.elements()) {
            const auto* rect = std::get_if<Path::RectElement>(&element);
            // Only RectElement entries are read. For any other path element get_if returns null
            // and it is passed over.
            if (rect && rect->rect.width() == 2)
                caretXs.push_back(rect->rect.minX());
        }
    }
    return caretXs;
}

class ViewTreeRecordingTest : public ::testing::Test {
protected:
    // Declared before root, so the environment is built before the root view, since members are
    // built in declaration order.
    testing_support::TestEnvironment env;
    // The root has no background, so in the dumps it adds only the outer save and restore around
    // its subviews.
    std::shared_ptr<View> root = View::make<View>(Rect(0, 0, 320, 200));
};

TEST_F(ViewTreeRecordingTest, RotatedViewTurnsAboutItsCentre) {
    auto view = coloured(Rect(10, 20, 100, 50), Color::rgba(1, 0, 0, 1));
    view->setTransform(AffineTransform::rotation(std::numbers::pi / 2));
    root->addSubview(view);

    // The transform is applied about the view's centre. Frame (10, 20, 100, 50) has centre (60,
    // 45), so the recorder moves there and rotates a quarter turn (cos 0, sin 1 gives 0 1 -1 0).
    // It then moves back by half the size (-50, -25) before filling its bounds.
    EXPECT_EQ(renderViewTree(*root).dump(), "save\n"
                                            "  save\n"
                                            "    concat 1 0 0 1 60 45\n"
                                            "    concat 0 1 -1 0 0 0\n"
                                            "    concat 1 0 0 1 -50 -25\n"
                                            "    fill nonzero rgba(1 0 0 1) rect(0 0 100 50)\n"
                                            "  restore\n"
                                            "restore\n");
}

TEST_F(ViewTreeRecordingTest, RoundedViewClipsItsSubviewsAndDrawsItsBorderAboveThem) {
    auto card = coloured(Rect(0, 0, 80, 40), Color::white());
    card->layer().setCornerRadius(8);
    card->layer().setBorderWidth(2);
    card->layer().setBorderColor(Color::black());
    card->setClipsToBounds(true);
    card->addSubview(coloured(Rect(60, 20, 50, 50), Color::rgba(0, 0, 1, 1)));
    root->addSubview(card);

    // The clip is set before the background and stays open while the subview is drawn; its square
    // reaches past the card's 80 by 40. The border is stroked last, inside the same clip. A
    // 2-point stroke is centred on its path, so the path is inset by 1 to (1 1 78 38) and its
    // radius drops from 8 to 7.
    EXPECT_EQ(renderViewTree(*root).dump(),
              "save\n"
              "  save\n"
              "    concat 1 0 0 1 40 20\n"
              "    concat 1 0 0 1 -40 -20\n"
              "    clip nonzero roundedrect(0 0 80 40) r 8\n"
              "    fill nonzero rgba(1 1 1 1) roundedrect(0 0 80 40) r 8\n"
              "    save\n"
              "      concat 1 0 0 1 85 45\n"
              "      concat 1 0 0 1 -25 -25\n"
              "      fill nonzero rgba(0 0 1 1) rect(0 0 50 50)\n"
              "    restore\n"
              "    stroke 2 butt miter rgba(0 0 0 1) roundedrect(1 1 78 38) r 7\n"
              "  restore\n"
              "restore\n");
}

TEST_F(ViewTreeRecordingTest, HiddenAndAlmostTransparentViewsAreSkippedWithTheirSubviews) {
    struct Case {
        const char* name;
        bool hidden;
        double alpha;
        bool drawn;
    };
    // The last two cases pin the cut-off: an alpha of 0.009 skips the parent and its child, while
    // exactly 0.01 still draws both.
    for (const Case& c : {Case{"visible", false, 1.0, true}, Case{"hidden", true, 1.0, false},
                          Case{"below 0.01", false, 0.009, false}, Case{"at 0.01", false, 0.01, true}}) {
        auto parent = View::make<CountingView>(Rect(0, 0, 50, 50));
        auto child = View::make<CountingView>(Rect(10, 10, 10, 10));
        parent->addSubview(child);
        parent->setHidden(c.hidden);
        parent->setAlpha(c.alpha);
        auto top = View::make<View>(Rect(0, 0, 100, 100));
        top->addSubview(parent);

        const DisplayList list = renderViewTree(*top);
        EXPECT_EQ(parent->draws, c.drawn ? 1 : 0) << c.name;
        EXPECT_EQ(child->draws, c.drawn ? 1 : 0) << c.name;
        // Two fills when drawn: one 4-point square from each CountingView. The top view has no
        // background, and a skipped parent leaves no fill at all, not even its child's.
        EXPECT_EQ(list.all<display::FillPath>().size(), c.drawn ? 2u : 0u) << c.name;
    }
}

TEST_F(ViewTreeRecordingTest, TranslucentViewIsComposedAsOneLayerWithItsSubviews) {
    auto band = coloured(Rect(0, 0, 100, 20), Color::black());
    band->setAlpha(0.5);
    band->addSubview(coloured(Rect(0, 0, 10, 10), Color::white()));
    root->addSubview(band);

    const std::string dump = renderViewTree(*root).dump();
    // The alpha is set once, and a transparency layer wraps the band's own fill and its subview.
    // So the white child is composed into the band first, and the half opacity then applies to
    // both together.
    EXPECT_NE(dump.find("    alpha 0.5\n"
                        "    layer begin\n"
                        "      fill nonzero rgba(0 0 0 1) rect(0 0 100 20)\n"
                        "      save\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("      restore\n"
                        "    layer end\n"),
              std::string::npos)
        << dump;
}

TEST_F(ViewTreeRecordingTest, ShadowIsCastByTheWholeViewWithItsOpacity) {
    auto card = coloured(Rect(0, 0, 100, 50), Color::white());
    card->layer().setShadowColor(Color::black());
    card->layer().setShadowOpacity(0.5);
    card->layer().setShadowOffset(Size{0, 3});
    card->layer().setShadowRadius(6);
    root->addSubview(card);

    const DisplayList list = renderViewTree(*root);
    ASSERT_EQ(list.all<display::SetShadow>().size(), 1u);
    // The shadow's 0.5 opacity is folded into its colour's alpha. The shadow is set just before a
    // transparency layer, so the whole view, background and subviews together, casts one shadow.
    EXPECT_NE(list.dump().find("shadow 0 3 blur 6 rgba(0 0 0 0.5)\n    layer begin\n"), std::string::npos)
        << list.dump();
}

TEST_F(ViewTreeRecordingTest, StateADrawRectLeavesOpenEndsWithIt) {
    class Leaky : public View {
    public:
        using View::View;
        // Returns with a save, a shadow and a transparency layer still open. The renderer has to
        // close them, or they would carry over into the sibling drawn next.
        void drawRect(GraphicsContext& context, Rect) override {
            context.saveGState();
            context.setShadow(Size{0, 2}, 1, Color::black());
            context.beginTransparencyLayer();
            context.fillRect(Rect(0, 0, 5, 5));
        }
    };
    root->addSubview(View::make<Leaky>(Rect(0, 0, 10, 10)));
    root->addSubview(coloured(Rect(20, 0, 10, 10), Color::white()));

    const DisplayList list = renderViewTree(*root);
    // Tracks how many saves and layers are open, in recording order.
    int depth = 0;
    for (const auto& command : list.commands()) {
        if (std::holds_alternative<display::Save>(command) ||
            std::holds_alternative<display::BeginTransparencyLayer>(command))
            ++depth;
        if (std::holds_alternative<display::Restore>(command) ||
            std::holds_alternative<display::EndTransparencyLayer>(command))
            --depth;
        if (const auto* fill = std::get_if<display::FillPath>(&command);
            fill && fill->color == Color::white()) {
            // Depth 2 is the root's save plus the sibling's own save. So nothing the leaky view
            // opened is still in force when the white sibling is filled.
            EXPECT_EQ(depth, 2) << "the sibling is drawn inside the leaky view's state";
        }
    }
    // Every save and layer opened, the leaky view's included, is closed by the end of the list.
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(list.all<display::FillPath>().size(), 2u);
}

TEST_F(ViewTreeRecordingTest, AnimatedFrameAndAlphaAreRecordedMidway) {
    auto view = coloured(Rect(0, 0, 10, 10), Color::black());
    root->addSubview(view);
    View::animateWithDuration(1.0, [&] {
        view->setFrame(Rect(100, 0, 10, 10));
        view->setAlpha(0.2);
    });
    // Half of the one-second animation elapses. The render therefore sees in-flight values, not
    // the model's end values of x 100 and alpha 0.2.
    env.runLoop().advance(seconds(0.5));

    const DisplayList list = renderViewTree(*root);
    const auto concats = list.all<display::Concat>();
    ASSERT_FALSE(concats.empty());
    // The first concat moves to the view's centre: 5 for the start frame, 105 for the end frame,
    // so a midway value lies strictly between them.
    const double x = concats.front()->transform.tx;
    EXPECT_GT(x, 5.0);
    EXPECT_LT(x, 105.0);
    ASSERT_EQ(list.all<display::SetAlpha>().size(), 1u);
    EXPECT_GT(list.all<display::SetAlpha>().front()->alpha, 0.2);
    EXPECT_LT(list.all<display::SetAlpha>().front()->alpha, 1.0);
}

TEST_F(ViewTreeRecordingTest, ALayerAnimationsScaleAndOpacityAreDrawnAndARingKeptFadedDrawsNothing) {
    // A ring as a tap leaves it: a round border that grows by half and fades out over a second,
    // kept at its end.
    auto ring = View::make<View>(Rect(10, 10, 40, 40));
    ring->layer().setCornerRadius(20);
    ring->layer().setBorderColor(Color::black());
    ring->layer().setBorderWidth(2);
    root->addSubview(ring);
    // The group runs scale and opacity together for one second. FillMode::Both with
    // removedOnCompletion false keeps the end values applied after it finishes.
    auto scale = LayerAnimation::basic("transform.scale");
    scale->fromValue = 1.0;
    scale->toValue = 1.5;
    scale->duration = 1.0;
    auto opacity = LayerAnimation::basic("opacity");
    opacity->fromValue = 1.0;
    opacity->toValue = 0.0;
    opacity->duration = 1.0;
    auto group = LayerAnimation::group({scale, opacity});
    group->duration = 1.0;
    group->removedOnCompletion = false;
    group->fillMode = LayerAnimation::FillMode::Both;
    ring->layer().addAnimation(group, "ring");

    env.runLoop().advance(seconds(0.5));
    const DisplayList midway = renderViewTree(*root);
    const auto concats = midway.all<display::Concat>();
    EXPECT_TRUE(std::any_of(concats.begin(), concats.end(), [](const display::Concat* c) {
        // At half time the test expects exactly the midpoint: 1 + 0.5 × (1.5 − 1) = 1.25.
        return c->transform == AffineTransform::scale(1.25, 1.25);
    }));
    ASSERT_EQ(midway.all<display::SetAlpha>().size(), 1u);
    // Opacity from 1 to 0 likewise gives 0.5, recorded as the only SetAlpha.
    EXPECT_DOUBLE_EQ(midway.all<display::SetAlpha>().front()->alpha, 0.5);

    env.runLoop().advance(seconds(1));
    // At 1.5 seconds the group has ended, but its fill holds opacity at 0, so the ring is skipped.
    // With nothing drawn, the root's empty save and restore are dropped too, leaving an empty
    // dump.
    EXPECT_EQ(renderViewTree(*root).dump(), "") << "the faded ring still draws";
}

TEST_F(ViewTreeRecordingTest, LayerTransformWithPerspectiveIsProjectedAndAFlatOneIsConcatenated) {
    auto flipped = coloured(Rect(0, 0, 100, 60), Color::black());
    Transform3D perspective;
    // A non-zero m34 adds a perspective term that a 2D affine concat cannot express, so this view
    // is expected as a projection.
    perspective.m34 = -0.002;
    flipped->layer().setTransform(
        Transform3D::rotation(std::numbers::pi / 4, 0, 1, 0).concatenating(perspective));
    root->addSubview(flipped);
    auto scaled = coloured(Rect(0, 100, 100, 60), Color::white());
    scaled->layer().setTransform(Transform3D::scale(2, 2, 1));
    root->addSubview(scaled);

    const DisplayList list = renderViewTree(*root);
    ASSERT_EQ(list.all<display::BeginProjection>().size(), 1u);
    // The projected rect is the view's bounds centred on the origin, half of 100 by 60 to each
    // side, matching a transform applied about the centre.
    EXPECT_EQ(list.all<display::BeginProjection>().front()->rect, Rect(-50, -30, 100, 60));
    EXPECT_EQ(list.all<display::EndProjection>().size(), 1u);
    // The flat 2× scale drops its z part and is recorded as an ordinary concat. The single
    // BeginProjection shows it opens no projection of its own.
    const auto concats = list.all<display::Concat>();
    EXPECT_TRUE(std::any_of(concats.begin(), concats.end(), [](const display::Concat* c) {
        return c->transform == AffineTransform::scale(2, 2);
    }));
}

TEST_F(ViewTreeRecordingTest, SubviewsAreDrawnByZPositionThenInOrder) {
    auto a = coloured(Rect(0, 0, 10, 10), Color::rgba(1, 0, 0, 1));
    auto b = coloured(Rect(0, 0, 10, 10), Color::rgba(0, 1, 0, 1));
    auto c = coloured(Rect(0, 0, 10, 10), Color::rgba(0, 0, 1, 1));
    // The higher zPosition draws a above its siblings although it was added first. b and c share
    // the default and keep their insertion order.
    a->layer().setZPosition(100);
    root->addSubview(a);
    root->addSubview(b);
    root->addSubview(c);

    const DisplayList list = renderViewTree(*root);
    const auto fills = list.all<display::FillPath>();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0]->color, b->backgroundColor());
    EXPECT_EQ(fills[1]->color, c->backgroundColor());
    EXPECT_EQ(fills[2]->color, a->backgroundColor());
}

TEST_F(ViewTreeRecordingTest, RootIsDrawnInItsOwnBoundsAndAScrolledViewShowsItsOffset) {
    auto scrolled = View::make<View>(Rect(50, 50, 100, 100));
    // The bounds origin (0, 40) is recorded as a translation by -40. So the subview placed at y
    // 40, centred at (5, 45), is drawn at the top of the picture, and the frame's (50, 50) appears
    // nowhere.
    scrolled->setBounds(Rect(0, 40, 100, 100));
    scrolled->addSubview(coloured(Rect(0, 40, 10, 10), Color::black()));

    // As a root, neither its position nor its offset into its content moves the picture's origin.
    EXPECT_EQ(renderViewTree(*scrolled).dump(), "save\n"
                                                "  concat 1 0 0 1 0 -40\n"
                                                "  save\n"
                                                "    concat 1 0 0 1 5 45\n"
                                                "    concat 1 0 0 1 -5 -5\n"
                                                "    fill nonzero rgba(0 0 0 1) rect(0 0 10 10)\n"
                                                "  restore\n"
                                                "restore\n");
}

TEST_F(ViewTreeRecordingTest, LabelRecordsItsTextWithItsStyleAndShadow) {
    auto label = View::make<Label>(Rect(0, 0, 200, 30));
    label->setText("سلام");
    label->setFont(Font::fontWithNameSize("BHoma", 15));
    label->setTextAlignment(TextAlignment::Right);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    label->setShadowColor(Color::white());
    root->addSubview(label);

    const DisplayList list = renderViewTree(*root);
    const auto texts = list.all<display::DrawText>();
    ASSERT_EQ(texts.size(), 1u);
    // The description packs the text, its rect, font name and size, and colour (black when none is
    // set). It then gives the alignment, one line, and the 0.5 minimum scale factor as shrink.
    EXPECT_EQ(describeDisplayCommand(*texts.front()),
              "text \"سلام\" rect(0 0 200 30) BHoma 15 rgba(0 0 0 1) right lines 1 shrink 0.5 middle");
    EXPECT_EQ(list.all<display::SetShadow>().size(), 1u);
}

// A field that fits its text to its width shrinks it down to its minimum size (half the font without
// one), never while it is being edited.
TEST_F(ViewTreeRecordingTest, AFieldThatFitsItsTextRecordsHowFarItMayShrink) {
    auto field = View::make<TextField>(Rect(0, 0, 200, 30));
    field->setText("Reza");
    field->setFont(Font::fontWithNameSize("Helvetica", 16));
    // Renders afresh on each call and returns the one DrawText's description. When none was
    // recorded it returns an empty string, so the callers' find still runs.
    const auto shrink = [&] {
        const DisplayList list = renderViewTree(*root);
        const auto texts = list.all<display::DrawText>();
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? std::string() : describeDisplayCommand(*texts.front());
    };
    root->addSubview(field);
    EXPECT_EQ(shrink().find("shrink"), std::string::npos);
    field->setAdjustsFontSizeToFitWidth(true);
    // With no minimum font size, the field may shrink to half its font, 8 of 16 points, recorded
    // as 0.5.
    EXPECT_NE(shrink().find(" shrink 0.5 "), std::string::npos) << shrink();
    field->setMinimumFontSize(12);
    // A 12-point minimum on a 16-point font gives 12 / 16 = 0.75.
    EXPECT_NE(shrink().find(" shrink 0.75 "), std::string::npos) << shrink();
}

// A field draws its placeholder in the platform's light grey unless it was given a colour for it, and its
// text in the text colour.
TEST_F(ViewTreeRecordingTest, AFieldDrawsItsPlaceholderInItsOwnColourAndItsTextInTheTextColour) {
    auto field = View::make<TextField>(Rect(0, 0, 200, 30));
    field->setPlaceholder("Optional");
    field->setTextColor(Color::rgb255(68, 68, 68));
    root->addSubview(field);
    const auto drawn = [&] {
        const DisplayList list = renderViewTree(*root);
        const auto texts = list.all<display::DrawText>();
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? std::string() : describeDisplayCommand(*texts.front());
    };
    // With no font set the field draws in Helvetica 17, and with no text it shows the placeholder
    // in 0.7 grey.
    EXPECT_NE(drawn().find("\"Optional\" rect(0 0 200 30) Helvetica 17 rgba(0.7 0.7 0.7 1)"),
              std::string::npos)
        << drawn();
    field->setPlaceholderColor(Color::rgb255(255, 0, 0));
    EXPECT_NE(drawn().find("\"Optional\" rect(0 0 200 30) Helvetica 17 rgba(1 0 0 1)"), std::string::npos)
        << drawn();
    field->setText("Reza");
    // Once there is text the placeholder is no longer drawn. 68 / 255 is recorded as 0.267 in each
    // channel.
    EXPECT_NE(drawn().find("\"Reza\" rect(0 0 200 30) Helvetica 17 rgba(0.267 0.267 0.267 1)"),
              std::string::npos)
        << drawn();
}

// While a field is edited its caret stands where the text ends as laid out: at the right of a line
// that reads left to right, as digits of every script alone do, at the left of one that reads right to
// left. With the fixed estimate a character is half the point size (17) wide: three take 26 points.
TEST_F(ViewTreeRecordingTest, TheCaretStandsWhereTheTextEndsAsItReads) {
    auto window = Window::create(Rect(0, 0, 320, 200));
    // Each field is added to this key, visible window before becomeFirstResponder, and each case
    // asserts that this succeeds.
    window->makeKeyAndVisible();
    struct Case {
        const char* text;
        TextAlignment alignment;
        double caretX;
    };
    // Three characters end at 26, so centred in 200 they start at 87 and end at 113. The four
    // letters of the Arabic word span 34, so right-aligned they start at 166. Their line reads
    // right to left, so its end, and the caret, is that left edge; left-aligned the end is 0.
    // Under Natural the last case, holding a right-to-left letter, lies at the right.
    const Case cases[] = {
        {"123", TextAlignment::Left, 26},
        {"\u06F1\u06F2\u06F3", TextAlignment::Left, 26},
        {"\u0661\u0662\u0663", TextAlignment::Left, 26},
        {"\u06F1\u06F2\u06F3", TextAlignment::Right, 200},
        {"\u06F1\u06F2\u06F3", TextAlignment::Center, 113},
        {"\u06F1\u06F2\u06F3", TextAlignment::Natural, 26},
        {"\u0633\u0644\u0627\u0645", TextAlignment::Left, 0},
        {"\u0633\u0644\u0627\u0645", TextAlignment::Right, 166},
        {"\u06F1\u06F2 \u0633", TextAlignment::Natural, 166},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " aligned " + std::to_string(static_cast<int>(c.alignment)));
        auto field = View::make<TextField>(Rect(0, 0, 200, 30));
        field->setTextAlignment(c.alignment);
        field->setText(c.text);
        window->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        // Only the field is rendered, so the caret x is in the field's own coordinates, 0 to 200.
        EXPECT_EQ(caretXsOf(renderViewTree(*field)), std::vector<double>{c.caretX});
        field->resignFirstResponder();
        // Each case resigns and removes its field, so none is left in the window for the next
        // case.
        field->removeFromSuperview();
    }
}

// A text too wide for the field it is typed into scrolls: it lies against the edge where its line ends,
// so that the caret and what was typed last stay in sight and its start is clipped; once the field is
// left it is drawn from the field's own side again. With the fixed estimate thirty characters at 17
// points take 255 of the field's 200 points.
TEST_F(ViewTreeRecordingTest, AFieldBeingEditedScrollsATextTooWideForItToItsEnd) {
    auto window = Window::create(Rect(0, 0, 320, 200));
    window->makeKeyAndVisible();
    const auto thirty = [](const std::string& ten) { return ten + ten + ten; };
    struct Case {
        std::string text;
        TextAlignment alignment;
        TextAlignment whileEditing;
        double caretX;
    };
    // Thirty characters span 255, 55 more than the field. The left-to-right cases are aligned
    // right while edited, so their caret stands at 200 and their start is cut off. The
    // right-to-left case is aligned left, with its caret at 0.
    const Case cases[] = {
        {thirty("1234567890"), TextAlignment::Left, TextAlignment::Right, 200},
        {thirty("1234567890"), TextAlignment::Right, TextAlignment::Right, 200},
        {thirty("\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9\u06F0"), TextAlignment::Natural,
         TextAlignment::Right, 200},
        {thirty("\u0633\u0644\u0627\u0645 \u0633\u0644\u0627\u0645 "), TextAlignment::Right,
         TextAlignment::Left, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " aligned " + std::to_string(static_cast<int>(c.alignment)));
        auto field = View::make<TextField>(Rect(0, 0, 200, 30));
        field->setTextAlignment(c.alignment);
        field->setText(c.text);
        window->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        DisplayList list = renderViewTree(*field);
        auto texts = list.all<display::DrawText>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts.front()->style.alignment, c.whileEditing);
        // Clip is expected while editing, so the text is cut at the field's edge instead of
        // truncated.
        EXPECT_EQ(texts.front()->style.lineBreakMode, LineBreakMode::Clip);
        EXPECT_EQ(caretXsOf(list), std::vector<double>{c.caretX});

        field->resignFirstResponder();
        list = renderViewTree(*field);
        texts = list.all<display::DrawText>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts.front()->style.alignment, c.alignment);
        // After resigning, the field returns to its own alignment and to TruncateTail. The editing
        // style holds only while the field is first responder.
        EXPECT_EQ(texts.front()->style.lineBreakMode, LineBreakMode::TruncateTail);
        field->removeFromSuperview();
    }
}

TEST(RecorderTest, BlocksThatDrawNothingLeaveNothing) {
    Recorder recorder;
    recorder.saveGState();
    recorder.translateCTM(5, 5);
    recorder.setAlpha(0.5);
    recorder.beginTransparencyLayer();
    recorder.clipToRect(Rect(0, 0, 1, 1));
    recorder.endTransparencyLayer();
    recorder.restoreGState();
    // A block holding only state changes, such as save, translation, alpha, layer and clip,
    // records nothing once it closes.
    EXPECT_TRUE(recorder.displayList().empty()) << recorder.displayList().dump();

    recorder.saveGState();
    // The fill makes this block non-empty, so its save and restore are kept around it.
    recorder.fillRect(Rect(0, 0, 1, 1));
    recorder.endTransparencyLayer(); // not the innermost: ignored
    recorder.restoreGState();
    recorder.restoreGState(); // nothing open: ignored
    // The stray layer end and the second restore record nothing, so the list stays balanced: one
    // save, the fill, one restore.
    EXPECT_EQ(recorder.displayList().dump(), "save\n  fill nonzero rgba(0 0 0 1) rect(0 0 1 1)\nrestore\n");
}

} // namespace
} // namespace view_tree_recording_test
