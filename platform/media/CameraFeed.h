#pragma once

#include "platform/media/GreyFrame.h"
#include "platform/media/MetadataObject.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// What the camera sees, one scene at a time: a frame the reader looks at, or codes already found
// (tests hand in metadata objects directly). Frames keep their pixel size.
struct CameraScene {
    GreyFrame frame;
    std::optional<std::vector<MetadataObject>> metadataObjects;
};

// The parts of the camera that may be missing or may fail; a device has all of them by default.
struct CameraHardware {
    bool hasTorch = true;
    bool torchSupportsOn = true;
    bool refusesConfigurationLock = false;
    bool inputFails = false;
};

// Where the camera's pictures come from. The scene last handed in (an image dropped on the window,
// or pixels and codes from a test) is what the camera sees; without one it sees the images of
// camera/ in the user's data folder, one after another in the order of their names; with neither
// there is no camera device. Main thread only.
class CameraFeed {
public:
    static CameraFeed& shared();
    // Forgets what was handed in and puts back the default hardware (tests, between runs).
    static void resetShared();

    // Hands in a scene; sessions that are running see it at once. An image file that cannot be
    // read changes nothing and gives false.
    bool showImageFile(const std::filesystem::path& path);
    void showPixels(const PixelBuffer& pixels);
    void showFrame(GreyFrame frame);
    void showMetadataObjects(std::vector<MetadataObject> objects);

    // The scenes the camera sees now: the one handed in, else those of the data folder's images.
    std::vector<CameraScene> scenes() const;
    bool hasCamera() const;

    const CameraHardware& hardware() const { return hardware_; }
    void setHardware(CameraHardware hardware) { hardware_ = hardware; }

    // Called after each scene handed in, until removed with the number it returns.
    std::size_t addSceneObserver(std::function<void()> observer);
    void removeSceneObserver(std::size_t token);

    // <data folder>/camera
    static std::filesystem::path cameraFolder();

private:
    void show(CameraScene scene);

    std::optional<CameraScene> handedIn_;
    CameraHardware hardware_;
    std::vector<std::pair<std::size_t, std::function<void()>>> observers_;
    std::size_t nextToken_ = 1;
};

} // namespace platform
