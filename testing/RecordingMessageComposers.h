#pragma once

#include "platform/services/MessageComposeViewController.h"

#include <memory>
#include <vector>

namespace testing_support {

// Keeps every message composer made while it lives (alive, in order), so that a test sees what a screen
// handed over (recipients, body) and ends the composer as it chooses. One at a time: it takes the
// composers' creation observer and gives it up when it goes.
class RecordingMessageComposers {
public:
    RecordingMessageComposers();
    ~RecordingMessageComposers();
    RecordingMessageComposers(const RecordingMessageComposers&) = delete;
    RecordingMessageComposers& operator=(const RecordingMessageComposers&) = delete;

    const std::vector<std::shared_ptr<platform::MessageComposeViewController>>& composers() const {
        return *composers_;
    }
    // The last composer made; fails the test and gives null when none was.
    std::shared_ptr<platform::MessageComposeViewController> last() const;

    // Ends the last composer with `result`, writing nothing; its delegate is told at once.
    void finish(platform::MessageComposeResult result);

private:
    std::shared_ptr<std::vector<std::shared_ptr<platform::MessageComposeViewController>>> composers_;
};

} // namespace testing_support
