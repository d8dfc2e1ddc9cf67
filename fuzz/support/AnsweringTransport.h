#pragma once

#include "platform/net/URLTransport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fuzz_support {

// A network that answers every request with the reply set last: its status, then the whole body, then
// the end, each reported from the main run loop as a real transfer would. Nothing leaves the process.
// Main thread only.
class AnsweringTransport final : public platform::URLTransport {
public:
    void setReply(int statusCode, std::vector<std::uint8_t> body) {
        statusCode_ = statusCode;
        body_ = std::move(body);
    }

    std::shared_ptr<platform::URLTransfer> start(platform::HTTPRequest request,
                                                 platform::URLTransferCallbacks callbacks) override;

private:
    int statusCode_ = 200;
    std::vector<std::uint8_t> body_;
};

} // namespace fuzz_support
