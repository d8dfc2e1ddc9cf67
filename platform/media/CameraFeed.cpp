/*
 * Decides which scenes the camera sees and tells observers when one is handed in. Every show
 * method funnels into show(), which stores the scene as the one handed in and calls each observer.
 * scenes() and hasCamera() prefer that scene and otherwise scan the camera folder afresh on each
 * call, so files added or removed there count at the next call, though no observer hears of them.
 * The feed lives in a lazily created static slot that resetShared() empties.
 */
#include "platform/media/CameraFeed.h"

#include "platform/foundation/DataFolder.h"
#include "platform/render/ImageLoader.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <system_error>

namespace platform {

namespace {

std::unique_ptr<CameraFeed>& sharedFeed() {
    static std::unique_ptr<CameraFeed> feed;
    return feed;
}

// The extension is compared without regard to case, so "A.PNG" and "b.Jpeg" both count.
bool isImageFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::vector<std::filesystem::path> imagesOfFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> images;
    std::error_code error;
    // A missing or unreadable folder, or an error partway through, ends the listing with whatever
    // was found so far instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && isImageFileName(it->path()))
            images.push_back(it->path());
    // Sorting by full path gives the name order in which the folder's scenes are seen.
    std::sort(images.begin(), images.end());
    return images;
}

} // namespace

CameraFeed& CameraFeed::shared() {
    auto& feed = sharedFeed();
    if (!feed)
        feed = std::make_unique<CameraFeed>();
    return *feed;
}

void CameraFeed::resetShared() {
    sharedFeed().reset();
}

std::filesystem::path CameraFeed::cameraFolder() {
    return DataFolder::root() / "camera";
}

bool CameraFeed::showImageFile(const std::filesystem::path& path) {
    auto pixels = readImageFile(path);
    // An unreadable or empty image leaves the handed-in scene untouched and calls no observer.
    if (!pixels || pixels->isEmpty())
        return false;
    showPixels(*pixels);
    return true;
}

void CameraFeed::showPixels(const PixelBuffer& pixels) {
    showFrame(greyFrameOf(pixels));
}

void CameraFeed::showFrame(GreyFrame frame) {
    show(CameraScene{std::move(frame), std::nullopt});
}

void CameraFeed::showMetadataObjects(std::vector<MetadataObject> objects) {
    // Codes handed in come with an empty frame, so sessions leave previews alone and take these
    // objects instead of reading a frame.
    show(CameraScene{GreyFrame{}, std::move(objects)});
}

void CameraFeed::show(CameraScene scene) {
    // Only the latest scene is kept; it replaces any earlier one.
    handedIn_ = std::move(scene);
    // A copy: an observer may add or remove observers.
    const auto observers = observers_;
    for (const auto& [token, observer] : observers)
        observer();
}

std::vector<CameraScene> CameraFeed::scenes() const {
    // A handed-in scene hides the folder images entirely.
    if (handedIn_)
        return {*handedIn_};
    std::vector<CameraScene> scenes;
    for (const auto& path : imagesOfFolder(cameraFolder()))
        if (auto pixels = readImageFile(path); pixels && !pixels->isEmpty())
            scenes.push_back(CameraScene{greyFrameOf(*pixels), std::nullopt});
    return scenes;
}

bool CameraFeed::hasCamera() const {
    return handedIn_.has_value() || !imagesOfFolder(cameraFolder()).empty();
}

std::size_t CameraFeed::addSceneObserver(std::function<void()> observer) {
    observers_.emplace_back(nextToken_, std::move(observer));
    // Tokens start at 1 and only grow, so 0 is never handed out; CaptureSession relies on 0 to
    // mean it holds no observer.
    return nextToken_++;
}

void CameraFeed::removeSceneObserver(std::size_t token) {
    // Removing an unknown or already removed token does nothing.
    std::erase_if(observers_, [token](const auto& entry) { return entry.first == token; });
}

} // namespace platform
