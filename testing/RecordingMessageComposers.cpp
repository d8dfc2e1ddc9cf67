/*
 * Records message composers through the platform's creation observer while the object lives. The
 * vector sits behind a shared pointer that the observer lambda captures, so the lambda and the
 * object append to and read the same list. finish goes through last, so with no composer made it
 * only fails the test.
 */
#include "testing/RecordingMessageComposers.h"

#include <gtest/gtest.h>

namespace testing_support {

RecordingMessageComposers::RecordingMessageComposers()
    : composers_(std::make_shared<std::vector<std::shared_ptr<platform::MessageComposeViewController>>>()) {
    platform::MessageComposeViewController::setCreationObserver(
        [composers = composers_](const std::shared_ptr<platform::MessageComposeViewController>& composer) {
            composers->push_back(composer);
        });
}

RecordingMessageComposers::~RecordingMessageComposers() {
    // Hands the observer an empty function, so composers made later no longer land in this list.
    platform::MessageComposeViewController::setCreationObserver({});
}

std::shared_ptr<platform::MessageComposeViewController> RecordingMessageComposers::last() const {
    if (composers_->empty()) {
        ADD_FAILURE() << "no message composer was made";
        return nullptr;
    }
    return composers_->back();
}

void RecordingMessageComposers::finish(platform::MessageComposeResult result) {
    if (auto composer = last())
        composer->finishWithResult(result);
}

} // namespace testing_support
