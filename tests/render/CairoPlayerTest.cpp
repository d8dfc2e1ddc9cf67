// Display lists played onto pixels: where paint lands, and what clips, shadows, layers, projections
// and images do to it.
#include "platform/render/CairoPlayer.h"
#include "platform/media/Image.h"
#include "platform/render/ImageContext.h"
#include "platform/render/Recorder.h"
#include "testing/TestEnvironment.h"
#include "tests/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

namespace cairo_player_test {
namespace {

using namespace platform;
using namespace render_testing;

const ColorRef kRed = Color::rgba(1, 0, 0, 1);
const ColorRef kBlue = Color::rgba(0, 0, 1, 1);

// The thresholds allow a few units of rounding per channel out of 255, so a pixel blended even
// slightly with another colour fails.
bool isRed(Channels c) {
    return c.alpha > 240 && c.red > 240 && c.green < 15 && c.blue < 15;
}
bool isBlue(Channels c) {
    return c.alpha > 240 && c.blue > 240 && c.red < 15 && c.green < 15;
}
// Only full transparency counts as clear, so any faint anti-aliased coverage fails this check.
bool isClear(Channels c) {
    return c.alpha == 0;
}

// A picture made in memory: a `border`-pixel red frame around a blue middle.
std::shared_ptr<Image> framedImage(int size, int border) {
    auto pixels = std::make_shared<PixelBuffer>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            pixels->pixels[std::size_t(y * size + x)] = edge ? 0xFFFF0000u : 0xFF0000FFu;
        }
    // The image is built at scale 1.0, so each of its pixels is one point when drawn; with size 10
    // and border 3, a pixel is edge when x or y is below 3 or at least 7, leaving a 4 by 4 blue
    // middle.
    return std::make_shared<Image>("framed", pixels, 1.0);
}

// A 4 by 4 point canvas at scale 2 gives 8 by 8 device pixels; the rect from point 1 to 3 covers
// device pixels 2 through 5, so pixels 1 and 6 must stay clear.
TEST(CairoPlayerTest, FillLandsOnDevicePixelsAtTheScale) {
    const auto pixels = drawPixels(4, 4, 2, [](GraphicsContext& c) {
        c.setFillColor(kRed);
        c.fillRect(Rect(1, 1, 2, 2));
    });
    ASSERT_EQ(pixels.width, 8);
    EXPECT_TRUE(isClear(channelsAt(pixels, 1, 1)));
    EXPECT_TRUE(isRed(channelsAt(pixels, 2, 2)));
    EXPECT_TRUE(isRed(channelsAt(pixels, 5, 5)));
    EXPECT_TRUE(isClear(channelsAt(pixels, 6, 6)));
}

// Both rects go into one path, so the inner square is crossed twice: nonzero winding still fills
// it, while even-odd turns it into a hole, which the check at the middle pixel 15,15 tells apart.
TEST(CairoPlayerTest, FillRuleDecidesWhetherAnInnerRectIsAHole) {
    for (const auto rule : {FillRule::NonZero, FillRule::EvenOdd}) {
        const auto pixels = drawPixels(30, 30, 1, [rule](GraphicsContext& c) {
            c.setFillColor(kRed);
            c.beginPath();
            c.addRect(Rect(0, 0, 30, 30));
            c.addRect(Rect(10, 10, 10, 10));
            c.fillPath(rule);
        });
        EXPECT_TRUE(isRed(channelsAt(pixels, 2, 2)));
        EXPECT_EQ(isClear(channelsAt(pixels, 15, 15)), rule == FillRule::EvenOdd);
    }
}

// The saver restores the state when its block ends, so the clip limits only the red fill: red
// covers x 0 to 5, pixel 7 stays clear, and the later blue fill is unclipped.
TEST(CairoPlayerTest, ClipHoldsUntilTheStateIsRestored) {
    const auto pixels = drawPixels(20, 10, 1, [](GraphicsContext& c) {
        {
            GraphicsStateSaver saver(c);
            c.clipToRect(Rect(0, 0, 5, 10));
            c.setFillColor(kRed);
            c.fillRect(Rect(0, 0, 10, 10));
        }
        c.setFillColor(kBlue);
        c.fillRect(Rect(10, 0, 10, 10));
    });
    EXPECT_TRUE(isRed(channelsAt(pixels, 2, 5)));
    EXPECT_TRUE(isClear(channelsAt(pixels, 7, 5)));
    EXPECT_TRUE(isBlue(channelsAt(pixels, 15, 5)));
}

// The three evenly spaced stops put red at y 25, white at y 50 and blue at y 75; rows outside that
// span stay clear unless an extend option is passed.
TEST(CairoPlayerTest, GradientRunsBetweenItsPointsAndExtendsOnlyWhereAsked) {
    const auto gradient = LinearGradient::evenlySpaced({kRed, Color::white(), kBlue});
    const auto plain = drawPixels(10, 100, 1, [&](GraphicsContext& c) {
        c.drawLinearGradient(gradient, Point{5, 25}, Point{5, 75});
    });
    EXPECT_TRUE(isClear(channelsAt(plain, 5, 10)));
    EXPECT_TRUE(isClear(channelsAt(plain, 5, 90)));
    EXPECT_GT(channelsAt(plain, 5, 26).red, 240);
    EXPECT_GT(channelsAt(plain, 5, 50).green, 240); // the white middle stop
    EXPECT_GT(channelsAt(plain, 5, 74).blue, 240);
    EXPECT_LT(channelsAt(plain, 5, 74).red, 20);

    const auto extended = drawPixels(10, 100, 1, [&](GraphicsContext& c) {
        c.drawLinearGradient(gradient, Point{5, 25}, Point{5, 75}, GradientDrawsBeforeStartLocation);
    });
    // The before-start option paints the first colour above y 25, but nothing below y 75 because
    // the after-end option is not set.
    EXPECT_TRUE(isRed(channelsAt(extended, 5, 10)));
    EXPECT_TRUE(isClear(channelsAt(extended, 5, 90)));
}

// The 20 by 20 rect spans y 10 to 30, so its shadow dropped by 20 spans y 30 to 50 and row 52 lies
// past it; with blur 8, row 50 sits on the softened edge and takes a partial alpha.
TEST(CairoPlayerTest, ShadowFallsAtItsOffsetAndBlurSoftensItsEdge) {
    const auto draw = [](double blur) {
        return drawPixels(40, 60, 1, [blur](GraphicsContext& c) {
            c.setShadow(Size{0, 20}, blur, kRed);
            c.setFillColor(kBlue);
            c.fillRect(Rect(10, 10, 20, 20));
        });
    };
    const auto sharp = draw(0);
    EXPECT_TRUE(isBlue(channelsAt(sharp, 20, 20)));  // the shape over its shadow
    EXPECT_TRUE(isRed(channelsAt(sharp, 20, 40)));   // the shadow below it
    EXPECT_TRUE(isClear(channelsAt(sharp, 20, 52))); // past the shadow
    const auto soft = draw(8);
    const Channels edge = channelsAt(soft, 20, 50);
    EXPECT_GT(edge.alpha, 20);
    EXPECT_LT(edge.alpha, 235);
}

// A shadow is cut from the drawing alone, which is drawn apart within bounds of its own: a sharp
// shadow far below must repeat every pixel of the drawing, however far its ink reaches.
TEST(CairoPlayerTest, SharpShadowRepeatsEveryKindOfDrawingWhole) {
    // The drop is compared in device pixels: 60 points at scale 2 is 120 pixels.
    constexpr double kScale = 2, kDrop = 60;
    const auto image = framedImage(16, 3);
    TextStyle bold;
    bold.font = Font{"BHoma-Bold", 26};
    bold.color = kBlue;
    // Each drawing inks beyond its nominal geometry: square caps, a rotated shape, an image at
    // fractional coordinates, and a 26-point font in a 12-point box.
    const std::pair<const char*, std::function<void(GraphicsContext&)>> drawings[] = {
        {"thick mitred stroke",
         [](GraphicsContext& c) {
             c.setStrokeColor(kBlue);
             c.setLineWidth(9);
             c.setLineCap(LineCap::Square);
             c.moveToPoint(10, 50);
             c.addLineToPoint(40, 8);
             c.addLineToPoint(70, 50);
             c.strokePath();
         }},
        {"turned ellipse",
         [](GraphicsContext& c) {
             c.translateCTM(40, 30);
             c.rotateCTM(std::numbers::pi / 5);
             c.setFillColor(kRed);
             c.beginPath();
             c.addEllipseInRect(Rect(-30, -12, 60, 24));
             c.fillPath();
         }},
        {"scaled image", [&](GraphicsContext& c) { c.drawImage(image, Rect(5.5, 4.25, 50.5, 41)); }},
        {"bold text past its box",
         [&](GraphicsContext& c) {
             c.drawText("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 Wjg", Rect(8, 8, 60, 12), bold);
         }},
    };
    for (const auto& [name, draw] : drawings) {
        SCOPED_TRACE(name);
        const auto plain = drawPixels(100, 130, kScale, draw);
        const auto shadowed = drawPixels(100, 130, kScale, [&, &draw = draw](GraphicsContext& c) {
            c.setShadow(Size{0, kDrop}, 0, Color::rgba(0, 0, 0, 1));
            draw(c);
        });
        const int drop = static_cast<int>(kDrop * kScale);
        int inked = 0, differing = 0;
        // Rows stop where y plus the drop would leave the picture; each plain pixel's alpha is
        // compared with the shadowed picture's pixel one drop lower, within one unit.
        for (int y = 0; y + drop < plain.height; ++y)
            for (int x = 0; x < plain.width; ++x) {
                const int alpha = channelsAt(plain, x, y).alpha;
                inked += alpha > 0;
                differing += std::abs(alpha - channelsAt(shadowed, x, y + drop).alpha) > 1;
            }
        // This guards against a vacuous pass: zero differences mean nothing if the drawing left no
        // ink.
        EXPECT_GT(inked, 100);
        EXPECT_EQ(differing, 0);
    }
}

// The two half-alpha rects overlap between x 10 and 20, so pixel 15 shows whether the overlap was
// coated once or twice: 1 - 0.5 × 0.5 = 0.75 of 255 gives about 191.
TEST(CairoPlayerTest, TransparencyLayerTakesItsAlphaOnceForEverythingInIt) {
    const auto draw = [](bool layer) {
        return drawPixels(30, 10, 1, [layer](GraphicsContext& c) {
            c.setAlpha(0.5);
            if (layer)
                c.beginTransparencyLayer();
            c.setFillColor(kRed);
            c.fillRect(Rect(0, 0, 20, 10));
            c.fillRect(Rect(10, 0, 20, 10));
            if (layer)
                c.endTransparencyLayer();
        });
    };
    EXPECT_NEAR(channelsAt(draw(true), 15, 5).alpha, 128, 2);  // one coat
    EXPECT_NEAR(channelsAt(draw(false), 15, 5).alpha, 191, 2); // two coats of half
}

// Scaling x by zero collapses the red rect to no width; after the restore the blue fill draws at
// normal size.
TEST(CairoPlayerTest, SquashingTransformHidesOnlyWhatIsDrawnUnderIt) {
    const auto pixels = drawPixels(20, 10, 1, [](GraphicsContext& c) {
        {
            GraphicsStateSaver saver(c);
            c.scaleCTM(0, 1);
            c.setFillColor(kRed);
            c.fillRect(Rect(0, 0, 10, 10));
        }
        c.setFillColor(kBlue);
        c.fillRect(Rect(10, 0, 10, 10));
    });
    EXPECT_TRUE(isClear(channelsAt(pixels, 0, 5)));
    EXPECT_TRUE(isBlue(channelsAt(pixels, 15, 5)));
}

TEST(CairoPlayerTest, ProjectionTurnsAPlaneInPerspective) {
    // A 100 x 60 plane, red on its left half and blue on its right, turned about its vertical axis.
    const auto turned = [](double radians) {
        Recorder recorder;
        // The plane is centred in the 200 by 100 canvas, so its unturned edges would fall at x 50
        // and 150.
        recorder.translateCTM(100, 50);
        Transform3D perspective;
        // A negative m34 of 0.002 gives the usual perspective with the eye 500 points away, so
        // nearer parts draw larger.
        perspective.m34 = -0.002;
        recorder.beginProjection(Transform3D::rotation(radians, 0, 1, 0).concatenating(perspective),
                                 Rect(-50, -30, 100, 60));
        recorder.setFillColor(kRed);
        recorder.fillRect(Rect(-50, -30, 50, 60));
        recorder.setFillColor(kBlue);
        recorder.fillRect(Rect(0, -30, 50, 60));
        recorder.endProjection();
        return renderDisplayList(recorder.takeDisplayList(), 200, 100, 1);
    };
    const auto quarter = turned(std::numbers::pi / 4);
    const InkBounds bounds = inkBounds(quarter);
    EXPECT_GT(bounds.left, 55); // about 100 * cos 45 wide instead of 100
    EXPECT_LT(bounds.right, 145);
    // The side turned away is nearer the middle and shorter than the side turned towards the viewer.
    int leftHeight = 0, rightHeight = 0;
    for (int y = 0; y < 100; ++y) {
        leftHeight += channelsAt(quarter, bounds.left + 2, y).alpha > 128;
        rightHeight += channelsAt(quarter, bounds.right - 2, y).alpha > 128;
    }
    EXPECT_NE(leftHeight, rightHeight);

    // A half turn shows the plane's back, so the red left half lands on the right of the centre at
    // x 100.
    const auto halfTurn = turned(std::numbers::pi);
    EXPECT_TRUE(isBlue(channelsAt(halfTurn, 70, 50))); // mirrored: blue now on the left
    EXPECT_TRUE(isRed(channelsAt(halfTurn, 130, 50)));
}

// The 3-point insets keep the caps unscaled: red stays at x 0 to 2 and 57 to 59, and only the blue
// middle stretches across x 3 to 56.
TEST(CairoPlayerTest, ImageStretchesOnlyBetweenItsCapInsets) {
    const auto image = framedImage(10, 3)->resizableImageWithCapInsets(EdgeInsets{3, 3, 3, 3});
    const auto pixels =
        drawPixels(60, 20, 1, [&](GraphicsContext& c) { c.drawImage(image, Rect(0, 0, 60, 20)); });
    EXPECT_TRUE(isRed(channelsAt(pixels, 1, 10)));
    EXPECT_TRUE(isRed(channelsAt(pixels, 58, 10)));
    EXPECT_TRUE(isBlue(channelsAt(pixels, 4, 10))); // the caps keep their 3 points
    EXPECT_TRUE(isBlue(channelsAt(pixels, 30, 10)));
    EXPECT_TRUE(isBlue(channelsAt(pixels, 55, 10)));
    // Without insets the whole picture stretches: its frame is six times wider.
    const auto stretched = drawPixels(
        60, 20, 1, [&](GraphicsContext& c) { c.drawImage(framedImage(10, 3), Rect(0, 0, 60, 20)); });
    // Stretching 10 pixels to 60 scales everything sixfold, so the 3-pixel border becomes 18 wide
    // and x 12 falls inside it.
    EXPECT_TRUE(isRed(channelsAt(stretched, 12, 10)));
}

TEST(CairoPlayerTest, ImageThatCannotBeReadDrawsNothing) {
    testing_support::TestEnvironment env;
    const auto garbage = env.dataFolder() / "garbage.png";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // image is drawn.
    std::ofstream(garbage) << "not a picture";
    // One file exists with bytes that are no picture and one does not exist at all; neither the
    // plain nor the tiled draw may leave ink.
    for (const auto& path : {garbage, env.dataFolder() / "missing.png"}) {
        auto image = std::make_shared<Image>("broken", path, Size{10, 10});
        const auto pixels = drawPixels(10, 10, 1, [&](GraphicsContext& c) {
            c.drawImage(image, Rect(0, 0, 10, 10));
            c.drawTiledImage(image, Rect(0, 0, 10, 10));
        });
        EXPECT_TRUE(inkBounds(pixels).empty()) << path;
    }
}

TEST(CairoPlayerTest, TiledImageRepeatsFromTheOrigin) {
    // The tile is 10 points wide with its left half red, so across 40 points it repeats four times
    // from x 0.
    const auto tile = imageFromDrawing(Size{10, 10}, 1, [](GraphicsContext& c) {
        c.setFillColor(kRed);
        c.fillRect(Rect(0, 0, 5, 10));
    });
    ASSERT_TRUE(tile);
    const auto pixels =
        drawPixels(40, 10, 1, [&](GraphicsContext& c) { c.drawTiledImage(tile, Rect(0, 0, 40, 10)); });
    for (int x : {2, 12, 22, 32})
        EXPECT_TRUE(isRed(channelsAt(pixels, x, 5))) << x;
    for (int x : {7, 17, 27, 37})
        EXPECT_TRUE(isClear(channelsAt(pixels, x, 5))) << x;
}

TEST(CairoPlayerTest, UnbalancedListIsClosedAndLeavesTheContextAsItWas) {
    // The list opens with a restore and a layer end that match nothing and ends with a save, a
    // layer and a projection left open; the player has to skip the unmatched closes and close the
    // open ones for the identity-projected fill to show at 0 to 5.
    DisplayList list;
    list.append(display::Restore{});
    list.append(display::EndTransparencyLayer{});
    list.append(display::Save{});
    list.append(display::BeginTransparencyLayer{});
    list.append(display::BeginProjection{Transform3D::identity(), Rect(0, 0, 10, 10)});
    list.append(display::FillPath{Path::rect(Rect(0, 0, 5, 5)), FillRule::NonZero, kRed});
    const auto pixels = renderDisplayList(list, 10, 10, 1);
    EXPECT_TRUE(isRed(channelsAt(pixels, 2, 2)));
    EXPECT_TRUE(isClear(channelsAt(pixels, 7, 7)));
}

} // namespace
} // namespace cairo_player_test
