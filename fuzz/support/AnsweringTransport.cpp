/*
 * Answers each transfer from the reply set when start is called: one task posted to the main run
 * loop reports the status, then the body unless it is empty, then the end, while start returns the
 * transfer at once so its caller holds it, and may cancel it, before any report arrives.
 */
#include "fuzz/support/AnsweringTransport.h"

#include "platform/net/URLTransferReporter.h"
#include "platform/runloop/RunLoop.h"

namespace fuzz_support {

namespace {

class AnsweredTransfer final : public platform::URLTransfer {
public:
    explicit AnsweredTransfer(platform::URLTransferCallbacks callbacks) : reporter(std::move(callbacks)) {}
    void cancel() override { reporter.cancel(); }

    platform::URLTransferReporter reporter;
};

} // namespace

std::shared_ptr<platform::URLTransfer> AnsweringTransport::start(platform::HTTPRequest request,
                                                                 platform::URLTransferCallbacks callbacks) {
    auto transfer = std::make_shared<AnsweredTransfer>(std::move(callbacks));
    platform::RunLoop::main().post(
        [transfer, response = platform::HTTPResponse(request.url(), statusCode_, {}), body = body_] {
            transfer->reporter.response(response);
            if (!body.empty()) {
                transfer->reporter.data(body);
            }
            transfer->reporter.finish();
        });
    return transfer;
}

} // namespace fuzz_support
