#pragma once

#include "platform/services/ActivityViewController.h"

#include <memory>
#include <vector>

namespace testing_support {

// Keeps every share sheet made while it lives (alive, in order), so that a test sees what a screen handed
// over (items, excluded activity types) and ends the sheet as it chooses. One at a time: it takes the
// sheets' creation observer and gives it up when it goes.
class RecordingShareSheets {
public:
    RecordingShareSheets();
    ~RecordingShareSheets();
    RecordingShareSheets(const RecordingShareSheets&) = delete;
    RecordingShareSheets& operator=(const RecordingShareSheets&) = delete;

    const std::vector<std::shared_ptr<platform::ActivityViewController>>& sheets() const { return *sheets_; }
    // The last sheet made; fails the test and gives null when none was.
    std::shared_ptr<platform::ActivityViewController> last() const;

    // End the last sheet as its Save or Cancel button does (it dismisses itself, then tells its
    // completion handler once the dismissal has run its course).
    void save();
    void cancel();

private:
    std::shared_ptr<std::vector<std::shared_ptr<platform::ActivityViewController>>> sheets_;
};

} // namespace testing_support
