#include "platform/net/CurlTransfer.h"

#include "platform/foundation/Log.h"
#include "platform/net/CurlEngine.h"
#include "platform/net/CurlErrorMapping.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/CurlTLSPolicy.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/URLError.h"
#include "platform/runloop/RunLoop.h"

#include <string_view>
#include <utility>

namespace platform {

namespace {

// An empty body still needs a pointer: without one curl would read the body from standard input.
constexpr char kEmptyBody[] = "";

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

CurlTransfer::CurlTransfer(HTTPRequest request, URLTransferCallbacks callbacks, CurlTrust trust,
                           std::weak_ptr<CurlEngine> engine)
    : reporter_(std::move(callbacks)), engine_(std::move(engine)), request_(std::move(request)),
      trust_(std::move(trust)) {}

CurlTransfer::~CurlTransfer() {
    if (easy_)
        curl().curl_easy_cleanup(easy_);
    curl().curl_slist_free_all(headerList_);
}

void CurlTransfer::cancel() {
    if (!reporter_.cancel())
        return;
    inFlight_.end();
    if (auto engine = engine_.lock())
        engine->cancel(shared_from_this());
}

void CurlTransfer::post(std::function<void(URLTransferReporter&)> report) {
    RunLoop::main().post(
        [self = shared_from_this(), report = std::move(report)] { report(self->reporter_); });
}

void CurlTransfer::failBeforeStart(const Error& error) {
    post([error](URLTransferReporter& reporter) { reporter.failure(error); });
    inFlight_.end();
}

CURL* CurlTransfer::prepare() {
    if (!trust_.store) {
        failBeforeStart(makeURLError(URLErrorSecureConnectionFailed));
        return nullptr;
    }
    easy_ = curl().curl_easy_init();
    if (!easy_ || !configure()) {
        log("URL transfer could not be set up");
        failBeforeStart(makeURLError(URLErrorUnknown));
        return nullptr;
    }
    return easy_;
}

bool CurlTransfer::configure() {
    bool ok = true;
    const auto check = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };

    check(curl().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L));
    check(curl().curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_));
    check(curl().curl_easy_setopt(easy_, CURLOPT_URL, request_.url().c_str()));
    check(curl().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https"));
    check(curl().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https"));
    check(curl().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L));

    ok = ok && applyTLSPolicy(easy_, trust_.store->store());
    // Connections are kept and TLS sessions resumed, but only among transfers of the same trust:
    // without the share, nothing this transfer uses or leaves may serve another.
    if (trust_.share && trust_.share->handle()) {
        check(curl().curl_easy_setopt(easy_, CURLOPT_SHARE, trust_.share->handle()));
        // curl sends a request again, unasked, when a reused connection proves closed before any
        // answer; the server may have acted on the first one. A fresh connection is never retried.
        if (!request_.isIdempotent())
            check(curl().curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L));
    } else {
        check(curl().curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L));
        check(curl().curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L));
    }

    // No limit on the whole transfer and none on a slow one: idle time is the owner's to judge.
    check(curl().curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, 0L));
    check(curl().curl_easy_setopt(
        easy_, CURLOPT_CONNECTTIMEOUT_MS,
        static_cast<long>(std::chrono::milliseconds(CurlTransport::kConnectTimeLimit).count())));

    // A reply that says it is too long is refused before its body is read; one that does not say is
    // cut by the write callback.
    check(curl().curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                                  static_cast<curl_off_t>(CurlTransport::kLargestReply)));

    check(curl().curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
    check(curl().curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::headerCallback));
    check(curl().curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this));
    check(curl().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::writeCallback));
    check(curl().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this));
    check(curl().curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::progressCallback));
    check(curl().curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this));
    check(curl().curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L));

    const std::string& method = request_.httpMethod();
    const auto& body = request_.httpBody();
    const char* bodyBytes = body.empty() ? kEmptyBody : reinterpret_cast<const char*>(body.data());
    const bool sendsBody = method == "POST" || !body.empty();
    if (method == "POST") {
        check(curl().curl_easy_setopt(easy_, CURLOPT_POST, 1L));
    } else if (method == "HEAD") {
        check(curl().curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L));
    } else if (method != "GET" || !body.empty()) {
        check(curl().curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str()));
    }
    if (sendsBody) {
        // curl writes the one Content-Length, from this size; the request's own is never sent.
        check(curl().curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                                      static_cast<curl_off_t>(body.size())));
        check(curl().curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, bodyBytes));
    }

    bool hasContentType = false;
    for (const auto& field : request_.allHTTPHeaderFields().all()) {
        if (headerNamesEqual(field.name, "Content-Length") || headerNamesEqual(field.name, "Expect"))
            continue;
        hasContentType = hasContentType || headerNamesEqual(field.name, "Content-Type");
        // "Name;" is curl's way of sending a field with an empty value.
        const std::string line = field.value.empty() ? field.name + ";" : field.name + ": " + field.value;
        curl_slist* extended = curl().curl_slist_append(headerList_, line.c_str());
        if (!extended)
            return false;
        headerList_ = extended;
    }
    // "Name:" removes a field curl would add by itself: no "Expect: 100-continue" pause, and no
    // form content type the request did not ask for.
    std::vector<const char*> removals{"Expect:"};
    if (sendsBody && !hasContentType)
        removals.push_back("Content-Type:");
    for (const char* removal : removals) {
        curl_slist* extended = curl().curl_slist_append(headerList_, removal);
        if (!extended)
            return false;
        headerList_ = extended;
    }
    check(curl().curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_));
    return ok;
}

size_t CurlTransfer::headerCallback(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    static_cast<CurlTransfer*>(self)->onHeaderLine(std::string_view(data, length));
    return length;
}

void CurlTransfer::onHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // A new response head begins (after an interim 1xx one, say): forget the last one's fields.
        receivedFields_ = HTTPHeaderFields{};
        return;
    }
    const std::string_view content = trimmed(line);
    if (content.empty()) {
        long status = 0;
        curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Interim responses (1xx) are not reported; trailers after the body end with an empty line
        // too, but the response has been reported by then.
        if (status >= 200 && !responsePosted_)
            postResponse(status);
        return;
    }
    const size_t colon = content.find(':');
    if (colon == std::string_view::npos)
        return;
    // Fields a server sends with a bad name or control characters are dropped.
    receivedFields_.add(trimmed(content.substr(0, colon)), trimmed(content.substr(colon + 1)));
}

void CurlTransfer::postResponse(long status) {
    responsePosted_ = true;
    HTTPResponse response(request_.url(), static_cast<int>(status), std::exchange(receivedFields_, {}));
    post([response = std::move(response)](URLTransferReporter& reporter) { reporter.response(response); });
}

size_t CurlTransfer::writeCallback(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (length > CurlTransport::kLargestReply - transfer->replyBytes_) {
        // Anything but `length` makes curl abandon the transfer and close the connection.
        transfer->replyTooLong_ = true;
        return 0;
    }
    transfer->replyBytes_ += length;
    std::vector<std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data),
                                    reinterpret_cast<const std::uint8_t*>(data) + length);
    transfer->post([bytes = std::move(bytes)](URLTransferReporter& reporter) { reporter.data(bytes); });
    return length;
}

int CurlTransfer::progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (uploaded > transfer->uploadedSoFar_) {
        const std::int64_t written = uploaded - transfer->uploadedSoFar_;
        const std::int64_t expected = static_cast<std::int64_t>(transfer->request_.httpBody().size());
        transfer->uploadedSoFar_ = uploaded;
        transfer->post([written, uploaded = static_cast<std::int64_t>(uploaded),
                        expected](URLTransferReporter& reporter) {
            reporter.sentBodyData(written, uploaded, expected);
        });
    }
    return 0;
}

void CurlTransfer::reportBodySentBeforeFailure() {
    // The progress callback runs between curl's steps, so a connection that breaks right after the
    // body left may end the transfer before it reported that body: the owner must still learn that
    // the server may have the request.
    curl_off_t uploaded = 0;
    if (curl().curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK)
        progressCallback(this, 0, 0, 0, uploaded);
}

void CurlTransfer::completed(CURLcode result) {
    if (result == CURLE_OK) {
        if (!responsePosted_) {
            long status = 0;
            curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            postResponse(status);
        }
        post([](URLTransferReporter& reporter) { reporter.finish(); });
        inFlight_.end();
        return;
    }
    reportBodySentBeforeFailure();
    CurlFailure failure{result};
    curl().curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &failure.osErrno);
    curl().curl_easy_getinfo(easy_, CURLINFO_SSL_VERIFYRESULT, &failure.verifyResult);
    const Error error =
        replyTooLong_ ? makeURLError(URLErrorDataLengthExceedsMaximum) : urlErrorForCurlFailure(failure);
    log("URL transfer failed: curl " + std::to_string(static_cast<int>(result)) + " (" +
        (errorText_[0] ? std::string(errorText_) : std::string(curl().curl_easy_strerror(result))) +
        "), reported as " + std::to_string(error.code));
    post([error](URLTransferReporter& reporter) { reporter.failure(error); });
    inFlight_.end();
}

} // namespace platform
