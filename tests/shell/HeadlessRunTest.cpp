// The program itself, run as on a machine without a display.
#include "platform/render/PngCodec.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace headless_run_test {
namespace {

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readText(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

struct HeadlessCase {
    const char* device; // extra arguments
    int width;          // of the first picture, in pixels
    int height;
};

class HeadlessRunTest : public ::testing::TestWithParam<HeadlessCase> {};

// Without DISPLAY and WAYLAND_DISPLAY the program runs its tour and ends by itself (timeout's 124
// would mean it did not), leaving a picture of the device's whole screen that is not blank, and
// says where it is.
TEST_P(HeadlessRunTest, EndsByItselfAndLeavesAPictureOfTheScreen) {
    testing_support::TemporaryFolder folder;
    const auto pictures = folder.path() / "pictures";
    const auto log = folder.path() / "run.log";
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + quoted(folder.path() / "config") +
        " timeout 60 " + quoted(ROVANTA_PROGRAM) + " " + GetParam().device + " --data-dir " +
        quoted(folder.path() / "data") + " --snapshots " + quoted(pictures) + " >" + quoted(log) + " 2>&1";

    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status)) << readText(log);
    ASSERT_EQ(WEXITSTATUS(status), 0) << readText(log);
    const auto picture = pictures / "01-first-screen.png";
    const auto decoded = platform::decodePNG(readBytes(picture));
    ASSERT_TRUE(decoded) << "no PNG at " << picture << "\n" << readText(log);
    EXPECT_EQ(decoded->width, GetParam().width);
    EXPECT_EQ(decoded->height, GetParam().height);
    const auto first = decoded->pixels.front();
    EXPECT_TRUE(
        std::any_of(decoded->pixels.begin(), decoded->pixels.end(), [&](auto p) { return p != first; }));
    EXPECT_NE(readText(log).find(picture.string()), std::string::npos) << readText(log);
}

INSTANTIATE_TEST_SUITE_P(Devices, HeadlessRunTest,
                         ::testing::Values(HeadlessCase{"", 640, 1136}, HeadlessCase{"--tablet", 1536, 2048}),
                         [](const auto& info) {
                             return std::string(info.param.device).empty() ? "Phone" : "Tablet";
                         });

} // namespace
} // namespace headless_run_test
