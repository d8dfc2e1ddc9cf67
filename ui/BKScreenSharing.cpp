/*
 * Shares what a screen shows: a JPEG snapshot of the screen's view goes into the platform's
 * activity sheet, and a text body goes into a message composer with no recipients. Both paths play
 * the utility sound and reach the user through present, which picks a popover on a pad and a modal
 * presentation otherwise. The free functions encode a whole view, or only its top strip, as JPEG,
 * and close a composer once it reports a final result.
 */
#include "ui/BKScreenSharing.h"

#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/render/JpegCodec.h"
#include "platform/render/Snapshot.h"
#include "platform/services/ActivityTypes.h"
#include "platform/services/ActivityViewController.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/MessageComposeViewController.h"
#include "platform/view/PopoverArrowDirection.h"
#include "platform/view/PopoverController.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"

namespace {

// The smallest file: the picture is for reading the receipt's texts, not for print.
constexpr double kSharedPictureQuality = 0.0;

} // namespace

void BKScreenSharing::sharePicture(platform::ColorRef sheetTint) {
    auto view = screen_.view();
    // With no view there is nothing to picture: the sound still plays, but no sheet is shown.
    if (!view) {
        BKUtility::sharedUtility().playSound();
        return;
    }
    shareJpeg(
        BKJpegPictureOfView(*view, platform::DeviceProfile::current().screenScale, kSharedPictureQuality),
        std::move(sheetTint));
}

void BKScreenSharing::shareJpeg(std::vector<std::uint8_t> jpeg, platform::ColorRef sheetTint) {
    BKUtility::sharedUtility().playSound();
    std::vector<platform::ActivityItem> items;
    items.push_back(platform::ActivityItem::jpegImage(std::move(jpeg)));
    auto sheet = platform::ActivityViewController::create(std::move(items));
    // Posting to Facebook and Twitter is left out of the sheet's choices.
    sheet->setExcludedActivityTypes(
        {platform::UIActivityTypePostToFacebook, platform::UIActivityTypePostToTwitter});
    // A null tint leaves the sheet's own tint colour unchanged.
    if (sheetTint)
        sheet->view()->setTintColor(std::move(sheetTint));
    present(sheet);
}

void BKScreenSharing::sendText(
    std::string body, const std::shared_ptr<platform::MessageComposeViewControllerDelegate>& delegate) {
    BKUtility::sharedUtility().playSound();
    // This platform's composer can always send (to the outbox), so nothing is asked first.
    auto composer = platform::MessageComposeViewController::create();
    composer->setMessageComposeDelegate(delegate);
    composer->setRecipients({});
    composer->setBody(std::move(body));
    present(composer);
}

void BKScreenSharing::present(const std::shared_ptr<platform::ViewController>& content) {
    auto view = screen_.view();
    // A pad with a view anchors a popover at a zero-size point, half the width across and a
    // quarter of the height down; for bounds of 768 × 1024 that point is (384, 256). The popover
    // is kept in popover_, replacing any earlier one.
    if (platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad && view) {
        popover_ = platform::PopoverController::create(content);
        const platform::Rect bounds = view->bounds();
        popover_->presentPopoverFromRect(platform::Rect(bounds.width() / 2, bounds.height() / 4, 0, 0), view,
                                         platform::PopoverArrowDirectionAny, true);
        return;
    }
    screen_.presentViewController(content, true);
}

std::vector<std::uint8_t> BKJpegPictureOfView(platform::View& view, double scale, double quality) {
    const auto picture = platform::snapshotView(view, scale);
    // A failed snapshot, or one without pixels, gives an empty byte vector rather than a JPEG.
    if (!picture || !picture->pixels())
        return {};
    return platform::encodeJPEG(*picture->pixels(), quality);
}

std::vector<std::uint8_t> BKJpegPictureOfViewTop(platform::View& view, double height, double scale,
                                                 double quality) {
    // The snapshot covers the view's full width but only the first `height` points from its top.
    const auto picture = platform::snapshotView(view, scale, platform::Size{view.bounds().width(), height});
    if (!picture || !picture->pixels())
        return {};
    return platform::encodeJPEG(*picture->pixels(), quality);
}

bool BKCloseFinishedComposer(platform::MessageComposeViewController& composer,
                             platform::MessageComposeResult result) {
    // Cancelled, Sent and Failed dismiss the composer and answer true; any other result leaves it
    // open and answers false.
    switch (result) {
    case platform::MessageComposeResult::Cancelled:
    case platform::MessageComposeResult::Sent:
    case platform::MessageComposeResult::Failed:
        composer.dismissViewControllerAnimated(true);
        return true;
    }
    return false;
}
