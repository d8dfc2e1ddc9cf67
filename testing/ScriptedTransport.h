#pragma once

#include "platform/foundation/Error.h"
#include "platform/net/HTTPHeaderFields.h"
#include "platform/net/URLTransferReporter.h"
#include "platform/net/URLTransport.h"
#include "platform/runloop/Clock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Timer;
}

namespace testing_support {

// One thing a scripted server does, `at` a virtual time after the request was sent.
struct ScriptedStep {
    enum class Kind { BodySent, Response, Data, Finish, Failure };
    Kind kind = Kind::Finish;
    platform::Duration at{};
    int statusCode = 0;
    platform::HTTPHeaderFields fields;
    std::vector<std::uint8_t> bytes;
    platform::Error error;
};

// What a scripted server does with one request: a list of steps at virtual times counted from the
// request's start. Steps due at the same time happen in the order they were added.
class ScriptedReply {
public:
    // The request's body leaves, then a whole reply with this status and body, as soon as the run
    // loop runs.
    static ScriptedReply ok(std::string_view body) { return status(200, body); }
    static ScriptedReply status(int statusCode, std::string_view body);
    // A transport failure before any byte of the request left (no route, refused, TLS refused), as
    // soon as the run loop runs.
    static ScriptedReply failure(platform::Error error);
    // The body leaves, then the transport fails: the server may have the request.
    static ScriptedReply failureAfterSending(platform::Error error);
    // The body leaves and nothing more happens: the request hangs until its owner gives up.
    static ScriptedReply silence();

    // The whole body is reported written.
    ScriptedReply& bodySentAt(platform::Duration at);
    ScriptedReply& respondAt(platform::Duration at, int statusCode, platform::HTTPHeaderFields fields = {});
    ScriptedReply& dataAt(platform::Duration at, std::string_view chunk);
    ScriptedReply& finishAt(platform::Duration at);
    ScriptedReply& failAt(platform::Duration at, platform::Error error);

    const std::vector<ScriptedStep>& steps() const { return steps_; }

private:
    std::vector<ScriptedStep> steps_;
};

// One request a ScriptedTransport received. Its reply's steps come from run-loop timers; a test may
// also drive it by hand, and those reports arrive when the run loop next runs.
class ScriptedTransfer final : public platform::URLTransfer,
                               public std::enable_shared_from_this<ScriptedTransfer> {
public:
    ScriptedTransfer(platform::HTTPRequest request, platform::URLTransferCallbacks callbacks)
        : request_(std::move(request)), reporter_(std::move(callbacks)) {}

    const platform::HTTPRequest& request() const { return request_; }
    std::string body() const { return std::string(request_.httpBody().begin(), request_.httpBody().end()); }
    bool isCancelled() const { return reporter_.isCancelled(); }
    // Finished, failed or cancelled.
    bool hasEnded() const { return reporter_.hasEnded(); }

    void respond(int statusCode, platform::HTTPHeaderFields fields = {});
    void send(std::string_view chunk);
    void finish();
    void fail(platform::Error error);

    // Stops the scripted steps still to come and reports nothing more.
    void cancel() override;

    // Schedules the reply's steps from now. Called by the transport when the request starts.
    void play(const ScriptedReply& reply);

private:
    void perform(const ScriptedStep& step);
    void stopSteps();

    platform::HTTPRequest request_;
    platform::URLTransferReporter reporter_;
    std::vector<std::weak_ptr<platform::Timer>> steps_;
};

// The network of a test: answers the requests a test declares, records every request, and fails
// the test on a request it did not expect (naming its body) and, when it goes, on an expected
// request that never came. Main thread only.
class ScriptedTransport final : public platform::URLTransport {
public:
    ScriptedTransport() = default;
    // Ends the transfers still running without a report, so that what their callbacks hold goes.
    ~ScriptedTransport() override;
    ScriptedTransport(const ScriptedTransport&) = delete;
    ScriptedTransport& operator=(const ScriptedTransport&) = delete;

    // Expects one request whose body is exactly `body`, answered with `reply`. Expectations with
    // the same body are met in the order they were declared.
    void expect(std::string body, ScriptedReply reply);
    // Withdraws the first expectation of `body` that no request has met yet: a request the test allowed
    // for that was rightly never made. False when there is none.
    bool withdraw(const std::string& body);

    std::shared_ptr<platform::URLTransfer> start(platform::HTTPRequest request,
                                                 platform::URLTransferCallbacks callbacks) override;

    // Every request received, in order.
    std::vector<platform::HTTPRequest> requests() const;
    std::vector<std::string> requestBodies() const;
    std::size_t transferCount() const { return transfers_.size(); }
    // The transfer of the request at `index`, or null past the end.
    std::shared_ptr<ScriptedTransfer> transfer(std::size_t index) const;
    std::shared_ptr<ScriptedTransfer> lastTransfer() const;
    std::size_t unmetExpectationCount() const { return expectations_.size(); }

private:
    struct Expectation {
        std::string body;
        ScriptedReply reply;
    };
    std::vector<Expectation> expectations_;
    std::vector<std::shared_ptr<ScriptedTransfer>> transfers_;
};

// Installs a fresh ScriptedTransport as the shared transport while it lives, and the real one back
// afterwards.
class InstalledScriptedTransport {
public:
    InstalledScriptedTransport();
    ~InstalledScriptedTransport();
    InstalledScriptedTransport(const InstalledScriptedTransport&) = delete;
    InstalledScriptedTransport& operator=(const InstalledScriptedTransport&) = delete;

    ScriptedTransport& operator*() const { return *transport_; }
    ScriptedTransport* operator->() const { return transport_.get(); }

private:
    std::shared_ptr<ScriptedTransport> transport_;
};

} // namespace testing_support
