/*
 * Plays scripted server replies to a test's HTTP requests. ScriptedTransport::start records each
 * request as a ScriptedTransfer, finds the first expectation with an equal body, and has the
 * transfer play that reply with one run-loop timer per step. Scripted steps and steps the test
 * drives by hand all pass through perform. perform forwards each step to the reporter and stops
 * the remaining timers once the reporter has ended. The transport keeps every transfer, fails the
 * test on unmatched or unmet requests, and cancels all transfers when destroyed.
 */
#include "testing/ScriptedTransport.h"

#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace testing_support {

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace

// Every step is due at zero, so the order they are added decides the order they run: body sent,
// response, data, finish. An empty body adds no data step, so status(204, "") yields three steps.
ScriptedReply ScriptedReply::status(int statusCode, std::string_view body) {
    ScriptedReply reply;
    reply.bodySentAt({});
    reply.respondAt({}, statusCode);
    if (!body.empty())
        reply.dataAt({}, body);
    reply.finishAt({});
    return reply;
}

ScriptedReply ScriptedReply::failure(platform::Error error) {
    ScriptedReply reply;
    reply.failAt({}, std::move(error));
    return reply;
}

ScriptedReply ScriptedReply::failureAfterSending(platform::Error error) {
    ScriptedReply reply;
    reply.bodySentAt({});
    reply.failAt({}, std::move(error));
    return reply;
}

// With no finish or failure step the reporter never ends, so the transfer stays open until it is
// cancelled, including by the transport's destructor.
ScriptedReply ScriptedReply::silence() {
    ScriptedReply reply;
    reply.bodySentAt({});
    return reply;
}

// Each builder appends one step and returns the reply for chaining. `at` is measured from when
// play runs, not from the previous step.
ScriptedReply& ScriptedReply::bodySentAt(platform::Duration at) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::BodySent;
    step.at = at;
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedReply& ScriptedReply::respondAt(platform::Duration at, int statusCode,
                                        platform::HTTPHeaderFields fields) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Response;
    step.at = at;
    step.statusCode = statusCode;
    step.fields = std::move(fields);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedReply& ScriptedReply::dataAt(platform::Duration at, std::string_view chunk) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Data;
    step.at = at;
    step.bytes = bytesOf(chunk);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedReply& ScriptedReply::finishAt(platform::Duration at) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Finish;
    step.at = at;
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedReply& ScriptedReply::failAt(platform::Duration at, platform::Error error) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Failure;
    step.at = at;
    step.error = std::move(error);
    steps_.push_back(std::move(step));
    return *this;
}

// The transfer must be owned by a shared_ptr, as shared_from_this requires. Timers capture only a
// weak pointer, so they do not keep the transfer alive, and a step that fires after it is gone
// does nothing. steps_ keeps weak handles so that stopSteps can invalidate the timers still
// pending.
void ScriptedTransfer::play(const ScriptedReply& reply) {
    std::weak_ptr<ScriptedTransfer> weakSelf = shared_from_this();
    for (const auto& step : reply.steps()) {
        steps_.push_back(platform::performAfterDelay(step.at, [weakSelf, step] {
            if (auto self = weakSelf.lock())
                self->perform(step);
        }));
    }
}

void ScriptedTransfer::perform(const ScriptedStep& step) {
    switch (step.kind) {
    case ScriptedStep::Kind::BodySent: {
        // The whole body is reported in one call: a 12-byte body gives sentBodyData(12, 12, 12).
        const auto size = static_cast<std::int64_t>(request_.httpBody().size());
        reporter_.sentBodyData(size, size, size);
        break;
    }
    case ScriptedStep::Kind::Response:
        reporter_.response(platform::HTTPResponse(request_.url(), step.statusCode, step.fields));
        break;
    case ScriptedStep::Kind::Data:
        reporter_.data(step.bytes);
        break;
    case ScriptedStep::Kind::Finish:
        reporter_.finish();
        break;
    case ScriptedStep::Kind::Failure:
        reporter_.failure(step.error);
        break;
    }
    // Once a step has ended the reporter, later scripted steps are cut off. With failAt(0)
    // followed by finishAt(1s), the finish timer is invalidated when the failure runs.
    if (reporter_.hasEnded())
        stopSteps();
}

// Posts instead of reporting at once, so the callbacks run on the next run-loop pass, and the
// strong capture keeps the transfer alive until then. These steps are not in steps_, so stopSteps
// does not withdraw them.
void ScriptedTransfer::respond(int statusCode, platform::HTTPHeaderFields fields) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Response;
    step.statusCode = statusCode;
    step.fields = std::move(fields);
    platform::RunLoop::main().post([self = shared_from_this(), step] { self->perform(step); });
}

void ScriptedTransfer::send(std::string_view chunk) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Data;
    step.bytes = bytesOf(chunk);
    platform::RunLoop::main().post([self = shared_from_this(), step] { self->perform(step); });
}

void ScriptedTransfer::finish() {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Finish;
    platform::RunLoop::main().post([self = shared_from_this(), step] { self->perform(step); });
}

void ScriptedTransfer::fail(platform::Error error) {
    ScriptedStep step;
    step.kind = ScriptedStep::Kind::Failure;
    step.error = std::move(error);
    platform::RunLoop::main().post([self = shared_from_this(), step] { self->perform(step); });
}

void ScriptedTransfer::cancel() {
    reporter_.cancel();
    stopSteps();
}

// Empties steps_ before invalidating. Handles whose timer is already gone lock to null and are
// skipped.
void ScriptedTransfer::stopSteps() {
    for (auto& step : std::exchange(steps_, {}))
        if (auto timer = step.lock())
            timer->invalidate();
}

// Each expectation still unmet becomes a non-fatal test failure. Then every transfer, ended or
// not, is cancelled.
ScriptedTransport::~ScriptedTransport() {
    for (const auto& expectation : expectations_)
        ADD_FAILURE() << "an expected request never came, with body \"" << expectation.body << "\"";
    for (auto& transfer : transfers_)
        transfer->cancel();
}

void ScriptedTransport::expect(std::string body, ScriptedReply reply) {
    expectations_.push_back({std::move(body), std::move(reply)});
}

// Only the first match is removed: with two expectations of one body, a single withdraw leaves the
// other.
bool ScriptedTransport::withdraw(const std::string& body) {
    const auto expected = std::find_if(expectations_.begin(), expectations_.end(),
                                       [&](const Expectation& e) { return e.body == body; });
    if (expected == expectations_.end())
        return false;
    expectations_.erase(expected);
    return true;
}

std::shared_ptr<platform::URLTransfer> ScriptedTransport::start(platform::HTTPRequest request,
                                                                platform::URLTransferCallbacks callbacks) {
    auto transfer = std::make_shared<ScriptedTransfer>(std::move(request), std::move(callbacks));
    // Recorded before matching, so an unexpected request still shows in requests(). Its transfer
    // gets no scripted steps and stays silent unless the test drives it by hand.
    transfers_.push_back(transfer);
    const std::string body = transfer->body();
    auto it = std::find_if(expectations_.begin(), expectations_.end(),
                           [&](const Expectation& e) { return e.body == body; });
    if (it == expectations_.end()) {
        ADD_FAILURE() << "unexpected request to " << transfer->request().url() << " with body \"" << body
                      << "\"";
        return transfer;
    }
    // The reply is moved out before erase destroys the expectation that holds it.
    const ScriptedReply reply = std::move(it->reply);
    expectations_.erase(it);
    transfer->play(reply);
    return transfer;
}

std::vector<platform::HTTPRequest> ScriptedTransport::requests() const {
    std::vector<platform::HTTPRequest> requests;
    for (const auto& transfer : transfers_)
        requests.push_back(transfer->request());
    return requests;
}

std::vector<std::string> ScriptedTransport::requestBodies() const {
    std::vector<std::string> bodies;
    for (const auto& transfer : transfers_)
        bodies.push_back(transfer->body());
    return bodies;
}

std::shared_ptr<ScriptedTransfer> ScriptedTransport::transfer(std::size_t index) const {
    return index < transfers_.size() ? transfers_[index] : nullptr;
}

std::shared_ptr<ScriptedTransfer> ScriptedTransport::lastTransfer() const {
    return transfers_.empty() ? nullptr : transfers_.back();
}

InstalledScriptedTransport::InstalledScriptedTransport() : transport_(std::make_shared<ScriptedTransport>()) {
    platform::URLTransport::setShared(transport_);
}

InstalledScriptedTransport::~InstalledScriptedTransport() {
    platform::URLTransport::setShared(nullptr);
}

} // namespace testing_support
