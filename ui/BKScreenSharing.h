#pragma once

#include "platform/services/MessageComposeResult.h"
#include "platform/view/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class MessageComposeViewController;
class MessageComposeViewControllerDelegate;
class PopoverController;
class View;
class ViewController;
} // namespace platform

// What a screen does to hand itself on: a picture of it to the share sheet, or a prepared text to
// the message composer. A screen that offers these keeps one BKScreenSharing as a member; it holds
// the popover that shows the sheet or composer on a tablet until the popover goes, so that the
// popover is not lost while on screen. Main thread only.
class BKScreenSharing {
public:
    // `screen` owns this object and outlives it.
    explicit BKScreenSharing(platform::ViewController& screen) : screen_(screen) {}

    // The tap sound (unless silent), then a picture of the screen's view at the device's scale as
    // the only item of the share sheet, JPEG at the smallest quality; posting to the two social
    // networks is excluded. A `sheetTint` colours the sheet's bar of buttons; without one the sheet
    // keeps the platform's tint.
    void sharePicture(platform::ColorRef sheetTint = nullptr);
    // The same for a picture made by the screen (a part of it), already encoded as JPEG.
    void shareJpeg(std::vector<std::uint8_t> jpeg, platform::ColorRef sheetTint = nullptr);
    // The tap sound (unless silent), then the message composer with no recipients and `body`;
    // `delegate` (usually the screen) is told how it ended and should close it with
    // BKCloseFinishedComposer.
    void sendText(std::string body,
                  const std::shared_ptr<platform::MessageComposeViewControllerDelegate>& delegate);

    // The popover showing the last sheet or composer on a tablet; null on a phone.
    const std::shared_ptr<platform::PopoverController>& popover() const { return popover_; }

private:
    // On a tablet in a popover pointing, with any arrow, at half the view's width and a quarter of
    // its height; otherwise modally. Both animated.
    void present(const std::shared_ptr<platform::ViewController>& content);

    platform::ViewController& screen_;
    std::shared_ptr<platform::PopoverController> popover_;
};

// The JPEG of a picture of `view` at `scale` pixels a point, at `quality` 0 to 1; empty for a view of
// no size.
std::vector<std::uint8_t> BKJpegPictureOfView(platform::View& view, double scale, double quality);
// The same for the upper part of `view` that is `height` points high.
std::vector<std::uint8_t> BKJpegPictureOfViewTop(platform::View& view, double height, double scale,
                                                 double quality);

// What a screen's composer delegate does: the composer goes away when it reports cancelled, sent or
// failed (any other result leaves it). Returns whether it was dismissed.
bool BKCloseFinishedComposer(platform::MessageComposeViewController& composer,
                             platform::MessageComposeResult result);
