#pragma once

#include "platform/services/ActivityItem.h"
#include "platform/view/ViewController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// How a share sheet ended.
struct ActivityOutcome {
    // The activity the user chose (UIActivityTypeSaveToSharedFolder); empty when cancelled.
    std::string activityType;
    // True when the activity was carried out in full.
    bool completed = false;
    // The files Save wrote, one an item, in the items' order.
    std::vector<std::filesystem::path> savedFiles;
    // Why Save failed; empty otherwise.
    std::string error;
};

// The share sheet: a screen presents it (modally, or in a popover on a tablet) with the items to
// share. It shows the first item (the picture, or the text) with "Save", which writes every item to
// its own new 0600 file under the data folder's "Shared/" (see SharedItemFiles.h), and "Cancel". Either
// button dismisses the sheet (from its presenter or its popover) and then tells the completion
// handler; a sheet that is not shown tells it at once. A sheet finishes once; later taps do nothing.
//
// Presented over the full screen by default (the screen behind stays in sight and is not told it
// disappears). Excluded activity types are kept as the screen gave them; excluding
// UIActivityTypeSaveToSharedFolder hides Save. Every sheet made is reported to the creation observer
// (tests record them with testing/RecordingShareSheets). Main thread only.
class ActivityViewController : public ViewController {
public:
    using CompletionHandler = std::function<void(const ActivityOutcome&)>;
    using CreationObserver = std::function<void(const std::shared_ptr<ActivityViewController>&)>;

    static std::shared_ptr<ActivityViewController> create(std::vector<ActivityItem> items);
    // Made through create() or ViewController::make<ActivityViewController>(items).
    explicit ActivityViewController(std::vector<ActivityItem> items);
    std::string className() const override { return "ActivityViewController"; }

    const std::vector<ActivityItem>& activityItems() const { return items_; }
    const std::vector<std::string>& excludedActivityTypes() const { return excluded_; }
    void setExcludedActivityTypes(std::vector<std::string> types);
    void setCompletionHandler(CompletionHandler handler) { completion_ = std::move(handler); }

    // What the two buttons do.
    void save();
    void cancel();
    bool isFinished() const { return finished_; }

    void loadView() override;

    // Told of every sheet made from now on; an empty function stops it.
    static void setCreationObserver(CreationObserver observer);

protected:
    void didMake() override;

private:
    void finish(ActivityOutcome outcome);
    bool isExcluded(const std::string& type) const;
    void showOrHideSave();

    std::vector<ActivityItem> items_;
    std::vector<std::string> excluded_;
    CompletionHandler completion_;
    bool finished_ = false;
};

} // namespace platform
