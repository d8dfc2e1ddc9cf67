#pragma once

#include "core/VXConnectionDelegate.h"
#include "platform/net/HTTPRequest.h"
#include "platform/net/HTTPResponse.h"
#include "platform/net/URLTransport.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Timer;
}

// Carries one request of one server command over the shared URL transport and reports every
// outcome to its delegate on the main thread. Main thread only.
//
// Life: created with a URL, given headers and a body, started once with sendData(), then exactly
// one of finished, failed or timed out, or cancelled by invalidate(). While it runs, the transfer
// and the idle timer keep the connection and the delegate it had at start alive; at the end they
// let both go. The delegate property itself is weak: a delegate that is gone receives nothing.
//
// Idle time-out: a repeating one-second timer counts the seconds since data last arrived; when the
// count reaches `timeout` the delegate hears connectionTimeOut once and the transfer is cancelled,
// so neither finish nor failure follows. A reply that keeps trickling in never times out.
//
// Trust: the transport verifies the server's certificate and host name for every request; a
// certificate that does not verify is a failure of the URLErrorDomain -1200 family.
class VXConnection : public std::enable_shared_from_this<VXConnection> {
public:
    // The idle time-out of a new connection, in seconds.
    static constexpr double kDefaultTimeout = 150.0;

    // A connection whose request posts to `url` (text; a URL that is not valid fails when sent).
    static std::shared_ptr<VXConnection> initWithURL(const std::string& url);
    static std::shared_ptr<VXConnection> initWithURLAndHTTPMethod(const std::string& url,
                                                                  const std::string& method);

    void setHTTPMethod(const std::string& method);
    // Whether the request may reach the server twice without harm (platform::HTTPRequest).
    void setIdempotent(bool idempotent) { request_.setIdempotent(idempotent); }
    // Sets the body to the text's UTF-8 bytes, the "Content-Type" field to contentType() (when not
    // empty) and the "Content-Length" field to the number of bytes. A second body replaces the
    // first and its fields; neither field is ever sent twice.
    void setHTTPBody(const std::string& text);
    // Adds the value to the header field named by the key. A key or value that would break the
    // header (a CR or LF, say) is refused and logged.
    void addParameterWithKeyAndValue(const std::string& key, const std::string& value);

    // Starts the transfer: connectionStart to the delegate, then the idle timer. A connection
    // serves one request: a second call does nothing.
    void sendData();

    // Starts (or restarts) the repeating one-second idle timer.
    void initializeTimeOut();
    // One tick of the idle timer.
    void targetMethod(platform::Timer& timer);
    void invalidateTimer();
    // Cancels the request: the timer stops, the transfer stops, and the delegate hears nothing more.
    void invalidate();
    // From sendData until it finished, failed, timed out or was cancelled.
    bool isRunning() const { return state_ == State::Running; }

    std::shared_ptr<VXConnectionDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VXConnectionDelegate> delegate) { delegate_ = std::move(delegate); }

    // The response head received last, or nothing yet.
    const std::optional<platform::HTTPResponse>& response() const { return response_; }

    // The host of the bank's server, as the commands set it. Verification always uses the URL's
    // own host; this name is kept for the commands.
    const std::string& hostName() const { return hostName_; }
    void setHostName(std::string hostName) { hostName_ = std::move(hostName); }

    const std::string& contentType() const { return contentType_; }
    void setContentType(std::string contentType) { contentType_ = std::move(contentType); }

    // Seconds of silence before the request is abandoned; zero or less never abandons it.
    double timeout() const { return timeout_; }
    void setTimeout(double seconds) { timeout_ = seconds; }

    const platform::HTTPRequest& request() const { return request_; }
    // The running transfer, or null before sendData().
    const std::shared_ptr<platform::URLTransfer>& connection() const { return connection_; }

    // Use initWithURL: the connection hands itself to its transfer and timer as a shared object.
    explicit VXConnection(platform::HTTPRequest request);
    ~VXConnection();
    VXConnection(const VXConnection&) = delete;
    VXConnection& operator=(const VXConnection&) = delete;

private:
    enum class State { Prepared, Running, Ended };

    platform::URLTransferCallbacks transferCallbacks();
    void didReceiveResponse(const platform::HTTPResponse& response);
    void didReceiveData(const std::vector<std::uint8_t>& bytes);
    void didSendBodyData(std::int64_t written, std::int64_t totalWritten, std::int64_t totalExpected);
    void didFinish();
    void didFail(const platform::Error& error);

    platform::HTTPRequest request_;
    std::weak_ptr<VXConnectionDelegate> delegate_;
    std::shared_ptr<platform::URLTransfer> connection_;
    std::optional<platform::HTTPResponse> response_;
    std::string hostName_;
    std::string contentType_;
    double timeout_ = kDefaultTimeout;

    std::vector<std::uint8_t> responseData_;
    // Held weakly: the run loop keeps a scheduled timer, and its block keeps this connection.
    std::weak_ptr<platform::Timer> timer_;
    std::int32_t lefttime_ = 0;
    State state_ = State::Prepared;
};
