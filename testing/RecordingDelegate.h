#pragma once

#include "core/BKService.h"
#include "core/BKServiceDelegate.h"
#include "testing/TestEnvironment.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A delegate for any command that writes down, in order, every message it is told: the shared ones
// as a word ("start", "timeout", "failed CODE", "expired", "no network") and the messages of each
// protocol it takes as "message: argument | argument" (or the bare name without arguments).
//
//     auto screen = std::make_shared<RecordingDelegateOf<BKLoginServiceDelegate>>();
//     command->setDelegate(screen);
//     ... ;
//     EXPECT_EQ(screen->events, (std::vector<std::string>{"start", "loginServiceSeccess"}));
class RecordingDelegate : public virtual BKServiceDelegate {
public:
    void serviceStart(BKService& service) override {
        events.push_back("start");
        bodyAtStart = service.requestBody();
    }
    void serviceTimeOut(BKService&) override { events.push_back("timeout"); }
    void serviceFailedWithError(BKService&, const platform::Error& error) override {
        events.push_back("failed " + std::to_string(error.code));
        lastError = error;
    }
    void serviceSessionExpire(BKService&) override { events.push_back("expired"); }
    void serviceNetworkUnavailable(BKService&) override { events.push_back("no network"); }
    void serviceHeard(std::string_view message, const std::vector<std::string>& arguments) override {
        std::string line(message);
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            line.append(i == 0 ? ": " : " | ").append(arguments[i]);
        }
        events.push_back(std::move(line));
    }

    // Whether anything but the start has been heard since the events were last cleared: the command
    // has reported its outcome.
    bool heardOutcome() const { return !events.empty() && events.back() != "start"; }

    // The last event, or "nothing"; forgets every event.
    std::string takeLast() {
        std::string last = events.empty() ? "nothing" : events.back();
        events.clear();
        return last;
    }

    std::vector<std::string> events;
    // The request body when serviceStart was told.
    std::string bodyAtStart;
    // The error of the last serviceFailedWithError, whole.
    platform::Error lastError;
};

// A recording delegate that takes the messages of the given command protocols.
template <class... Protocols>
class RecordingDelegateOf final : public RecordingDelegate, public Protocols... {};

// Sends `command`, whose delegate is `receiver`, and runs the loop until the receiver hears the outcome
// (real threads carry transfers to the local bank); the outcome, or a text saying none came in time.
inline std::string sendAndAwaitOutcome(TestEnvironment& env, BKService& command,
                                       RecordingDelegate& receiver) {
    receiver.events.clear();
    command.sendData();
    env.runUntil([&] { return receiver.heardOutcome(); });
    return receiver.heardOutcome() ? receiver.takeLast() : "no answer within 20 s";
}

} // namespace testing_support
