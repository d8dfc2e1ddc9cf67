/*
 * Checks where an image lands in its bounds under each content mode, first through the geometry
 * function alone and then through an image view rendered into a display list. In the second test,
 * the highlighted flag picks which of the view's two images is drawn.
 */
#include "platform/render/ContentModeGeometry.h"
#include "platform/media/Image.h"
#include "platform/render/ViewTreeRenderer.h"
#include "platform/view/ImageView.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace content_mode_geometry_test {
namespace {

using namespace platform;

TEST(ContentModeGeometryTest, EachModePlacesTheImageInItsBounds) {
    const Size image{40, 20};
    const Rect bounds(10, 10, 100, 100);
    struct Case {
        ContentMode mode;
        Rect expected;
    };
    // Aspect fit scales by the smaller ratio, min(100/40, 100/20) = 2.5, giving 100x50, and
    // centres it at y = 10 + (100 - 50) / 2 = 35. Aspect fill takes the larger ratio, 5, giving
    // 200x100, so x = 10 + (100 - 200) / 2 = -40 and the image overhangs its bounds.
    for (const Case& c :
         {Case{ContentMode::ScaleToFill, Rect(10, 10, 100, 100)},
          Case{ContentMode::ScaleAspectFit, Rect(10, 35, 100, 50)},
          Case{ContentMode::ScaleAspectFill, Rect(-40, 10, 200, 100)},
          Case{ContentMode::Center, Rect(40, 50, 40, 20)}, Case{ContentMode::Top, Rect(40, 10, 40, 20)},
          Case{ContentMode::Bottom, Rect(40, 90, 40, 20)}, Case{ContentMode::Left, Rect(10, 50, 40, 20)},
          Case{ContentMode::Right, Rect(70, 50, 40, 20)}, Case{ContentMode::TopLeft, Rect(10, 10, 40, 20)},
          Case{ContentMode::BottomRight, Rect(70, 90, 40, 20)}})
        EXPECT_EQ(imageRectForContentMode(image, bounds, c.mode), c.expected) << int(c.mode);
    // An image of no size fits nowhere rather than dividing by zero.
    EXPECT_EQ(imageRectForContentMode(Size{}, bounds, ContentMode::ScaleAspectFit).size, (Size{0, 0}));
}

TEST(ContentModeGeometryTest, ImageViewDrawsItsHighlightedImageWhileHighlighted) {
    testing_support::TestEnvironment env;
    auto normal = std::make_shared<Image>("normal", "normal.png", Size{10, 10});
    auto lit = std::make_shared<Image>("lit", "lit.png", Size{10, 10});
    auto view = View::make<ImageView>(Rect(0, 0, 40, 20));
    view->setImage(normal);
    view->setHighlightedImage(lit);
    view->setContentMode(ContentMode::ScaleAspectFit);
    auto root = View::make<View>(Rect(0, 0, 40, 20));
    root->addSubview(view);

    const DisplayList normalList = renderViewTree(*root);
    auto images = normalList.all<display::DrawImage>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->image, normal);
    // A 10x10 image in a 40x20 view scales by min(4, 2) = 2 to 20x20, centred at x = (40 - 20) / 2
    // = 10.
    EXPECT_EQ(images.front()->rect, Rect(10, 0, 20, 20));
    view->setHighlighted(true);
    const DisplayList litList = renderViewTree(*root);
    images = litList.all<display::DrawImage>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->image, lit);
}

} // namespace
} // namespace content_mode_geometry_test
