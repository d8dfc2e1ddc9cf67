// The pixels read for images of files: shared between the images of one file, and no longer kept
// than those images.
#include "platform/render/ImageLoader.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"

#include <gtest/gtest.h>

#include <memory>

namespace image_loader_test {
namespace {

using namespace platform;

TEST(ImageLoaderTest, PixelsOfAFileAreSharedWhileAnImageOfItLivesAndGoWithTheLast) {
    auto& loader = ImageLoader::shared();
    auto first = Image::named("menuarrow.png");
    auto second = Image::named("menuarrow.png");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(loader.surfaceFor(*first));
    ASSERT_TRUE(loader.surfaceFor(*second));
    ASSERT_TRUE(first->filePixels());
    EXPECT_EQ(first->filePixels(), second->filePixels());

    const std::weak_ptr<const PixelBuffer> read = first->filePixels();
    first.reset();
    EXPECT_FALSE(read.expired());
    second.reset();
    EXPECT_TRUE(read.expired());

    // Read again for an image made afterwards.
    const auto third = Image::named("menuarrow.png");
    ASSERT_TRUE(loader.surfaceFor(*third));
    ASSERT_TRUE(third->filePixels());
    EXPECT_EQ(third->filePixels()->width, 184);
}

} // namespace
} // namespace image_loader_test
