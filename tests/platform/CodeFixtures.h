#pragma once

// Images of machine-readable codes checked in under tests/fixtures/codes (made once with a code
// generator; the reader sees them as a camera frame would be).

#include "platform/media/GreyFrame.h"
#include "platform/render/ImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path codeFixturePath(const std::string& name) {
    return std::filesystem::path(ROVANTA_RESOURCES_DIR).parent_path() / "tests" / "fixtures" / "codes" / name;
}

inline platform::PixelBuffer codeFixturePixels(const std::string& name) {
    auto pixels = platform::readImageFile(codeFixturePath(name));
    EXPECT_TRUE(pixels.has_value()) << "no fixture " << name;
    return pixels.value_or(platform::PixelBuffer());
}

inline platform::GreyFrame codeFixtureFrame(const std::string& name) {
    return platform::greyFrameOf(codeFixturePixels(name));
}
