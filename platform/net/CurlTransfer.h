#pragma once

#include "platform/net/CurlTrust.h"
#include "platform/net/HTTPHeaderFields.h"
#include "platform/net/TransfersInFlight.h"
#include "platform/net/URLTransferReporter.h"
#include "platform/net/URLTransport.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class CurlEngine;

// One transfer of a CurlTransport. The main thread cancels it and receives its reports (posted to
// the main run loop); the engine's worker thread owns the curl handle, which the worker creates in
// prepare() and which lives until the transfer object goes, after the engine has let it go.
class CurlTransfer final : public URLTransfer, public std::enable_shared_from_this<CurlTransfer> {
public:
    CurlTransfer(HTTPRequest request, URLTransferCallbacks callbacks, CurlTrust trust,
                 std::weak_ptr<CurlEngine> engine);
    ~CurlTransfer() override;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void cancel() override;
    bool isCancelled() const { return reporter_.isCancelled(); }
    // Ends reporting without a report (the engine went away). Main thread.
    void abandon() {
        reporter_.cancel();
        inFlight_.end();
    }

    // Worker thread. Makes the curl handle for the request; nothing when it cannot, after posting
    // the failure.
    CURL* prepare();
    CURL* handle() const { return easy_; }
    // Worker thread: the engine took the handle out of its multi handle with this result.
    void completed(CURLcode result);
    // Posts a failure for a transfer that never reached curl.
    void failBeforeStart(const Error& error);

private:
    bool configure();
    void post(std::function<void(URLTransferReporter&)> report);
    void onHeaderLine(std::string_view line);
    void postResponse(long status);

    static size_t headerCallback(char* data, size_t size, size_t count, void* self);
    static size_t writeCallback(char* data, size_t size, size_t count, void* self);
    static int progressCallback(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                                curl_off_t uploadTotal, curl_off_t uploaded);
    // Reports, before a failure, body bytes that left since the last progress report.
    void reportBodySentBeforeFailure();

    // Both threads: reports are made on the main thread, cancel comes from there.
    URLTransferReporter reporter_;
    std::weak_ptr<CurlEngine> engine_;

    // Worker thread only after construction. The trust outlives the curl handle, which uses both.
    HTTPRequest request_;
    CurlTrust trust_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    HTTPHeaderFields receivedFields_;
    bool responsePosted_ = false;
    curl_off_t uploadedSoFar_ = 0;
    // Body bytes of the reply passed on so far, and whether the reply was cut at the limit.
    std::size_t replyBytes_ = 0;
    bool replyTooLong_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
    // Ended once the last report is posted, or when the transfer is cancelled or abandoned.
    TransferInFlight inFlight_;
};

} // namespace platform
