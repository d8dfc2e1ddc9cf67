/*
 * Runs the share sheet. loadView builds a ServiceSheetView with a preview of the first item and
 * wires its two buttons to save and cancel. Both set finished_ and then go through finish, which
 * dismisses a presented sheet before calling the completion handler with the outcome. One
 * process-wide observer, kept in a function-local static, is told of each controller from didMake.
 */
#include "platform/services/ActivityViewController.h"

#include "platform/media/Image.h"
#include "platform/render/JpegCodec.h"
#include "platform/services/ActivityTypes.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/ServiceSheetView.h"
#include "platform/services/SharedItemFiles.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"

#include <algorithm>

namespace platform {

namespace {

// One slot shared by all sheets; setCreationObserver replaces what it holds.
ActivityViewController::CreationObserver& observerSlot() {
    static ActivityViewController::CreationObserver observer;
    return observer;
}

// The first item as the sheet shows it: the picture fitted to the room, or the text.
std::shared_ptr<View> previewOf(const std::vector<ActivityItem>& items) {
    // When the bytes do not decode, a label with their count is shown instead, such as "Picture
    // (2048 bytes)".
    if (!items.empty() && items.front().kind == ActivityItem::Kind::JpegImage) {
        const auto& data = items.front().jpegData;
        if (auto pixels = decodeJPEG(data)) {
            auto image = std::make_shared<Image>("shared picture",
                                                 std::make_shared<const PixelBuffer>(std::move(*pixels)));
            auto view = View::make<ImageView>(std::move(image));
            view->setContentMode(ContentMode::ScaleAspectFit);
            return view;
        }
        auto label = View::make<Label>();
        label->setText("Picture (" + std::to_string(data.size()) + " bytes)");
        return label;
    }
    auto label = View::make<Label>();
    label->setNumberOfLines(0);
    label->setTextAlignment(serviceSheetTextAlignment());
    // With no items the preview is an empty label.
    if (!items.empty())
        label->setText(items.front().text);
    return label;
}

} // namespace

std::shared_ptr<ActivityViewController> ActivityViewController::create(std::vector<ActivityItem> items) {
    return ViewController::make<ActivityViewController>(std::move(items));
}

ActivityViewController::ActivityViewController(std::vector<ActivityItem> items) : items_(std::move(items)) {
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ActivityViewController::didMake() {
    // An empty observer function is skipped, so clearing it stops the reports.
    if (const auto& observer = observerSlot())
        observer(std::static_pointer_cast<ActivityViewController>(shared_from_this()));
}

void ActivityViewController::setCreationObserver(CreationObserver observer) {
    observerSlot() = std::move(observer);
}

void ActivityViewController::setExcludedActivityTypes(std::vector<std::string> types) {
    excluded_ = std::move(types);
    showOrHideSave();
}

bool ActivityViewController::isExcluded(const std::string& type) const {
    return std::find(excluded_.begin(), excluded_.end(), type) != excluded_.end();
}

void ActivityViewController::showOrHideSave() {
    // Before the view exists there is no button to hide; loadView calls this again, so an
    // exclusion set earlier still takes effect.
    if (!isViewLoaded())
        return;
    // The cast fails when the view was replaced by something other than a sheet, and then nothing
    // is hidden.
    if (auto sheet = std::dynamic_pointer_cast<ServiceSheetView>(view()))
        sheet->actionButton()->setHidden(isExcluded(UIActivityTypeSaveToSharedFolder));
}

void ActivityViewController::loadView() {
    auto sheet = View::make<ServiceSheetView>(Rect(Point{}, DeviceProfile::current().screenSize),
                                              previewOf(items_), "Save", "Cancel");
    sheet->sendTapsTo(std::static_pointer_cast<ActivityViewController>(shared_from_this()),
                      &ActivityViewController::save, &ActivityViewController::cancel);
    setView(sheet);
    showOrHideSave();
}

void ActivityViewController::save() {
    // The exclusion is checked here too, so calling save() directly obeys it even though the
    // hidden button cannot be tapped.
    if (finished_ || isExcluded(UIActivityTypeSaveToSharedFolder))
        return;
    finished_ = true;
    ActivityOutcome outcome;
    outcome.activityType = UIActivityTypeSaveToSharedFolder;
    outcome.completed = true;
    // Stops at the first failure: with three items and the second failing, savedFiles holds one
    // path, completed is false and error says why.
    for (const auto& item : items_) {
        std::string reason;
        auto file = saveSharedItem(item, &reason);
        if (!file) {
            outcome.completed = false;
            outcome.error = reason;
            break;
        }
        outcome.savedFiles.push_back(std::move(*file));
    }
    finish(std::move(outcome));
}

void ActivityViewController::cancel() {
    if (finished_)
        return;
    finished_ = true;
    // A default outcome means cancelled: empty activityType and completed false.
    finish(ActivityOutcome{});
}

void ActivityViewController::finish(ActivityOutcome outcome) {
    // Holding self keeps the controller alive until the dismissal ends and the report runs.
    auto self = std::static_pointer_cast<ActivityViewController>(shared_from_this());
    auto report = [self, outcome = std::move(outcome)] {
        if (self->completion_)
            self->completion_(outcome);
    };
    // A sheet that is neither presented nor in a popover reports at once, with no dismissal.
    if (presentingViewController() || containingPopover())
        dismissViewControllerAnimated(true, std::move(report));
    else
        report();
}

} // namespace platform
