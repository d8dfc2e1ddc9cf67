/*
 * Sends one HTTP request through the shared URL transport and turns the transport's callbacks and
 * an idle timer into delegate messages. A three-step state (Prepared, Running, Ended) gates every
 * method: sendData moves Prepared to Running once, and each callback or timer tick acts only while
 * Running. So whichever of finish, failure, time-out or invalidate comes first ends the request,
 * and later reports are dropped. The transfer callbacks and the timer block hold shared pointers
 * to the connection and its start-time delegate, while the connection holds the timer only weakly.
 */
#include "core/VXConnection.h"

#include "platform/foundation/Log.h"
#include "platform/runloop/Timer.h"

#include <limits>

VXConnection::VXConnection(platform::HTTPRequest request) : request_(std::move(request)) {}

VXConnection::~VXConnection() {
    // Only reached while running when the transport and the run loop dropped it (a test tearing
    // down); make sure neither reports again.
    invalidateTimer();
    if (connection_)
        connection_->cancel();
}

std::shared_ptr<VXConnection> VXConnection::initWithURL(const std::string& url) {
    // make_shared is needed because sendData, transferCallbacks and initializeTimeOut call
    // shared_from_this, which requires the object to be owned by a shared_ptr.
    return std::make_shared<VXConnection>(platform::HTTPRequest(url));
}

std::shared_ptr<VXConnection> VXConnection::initWithURLAndHTTPMethod(const std::string& url,
                                                                     const std::string& method) {
    auto connection = initWithURL(url);
    connection->setHTTPMethod(method);
    return connection;
}

void VXConnection::setHTTPMethod(const std::string& method) {
    // A refused method is only logged; the caller gets no result to check.
    if (!request_.setHTTPMethod(method))
        platform::log("VXConnection: refused an HTTP method that is not a token");
}

void VXConnection::setHTTPBody(const std::string& text) {
    // The string's chars are copied byte for byte, with no conversion of encoding.
    std::vector<std::uint8_t> body(text.begin(), text.end());
    // contentType_ is read only here, so setContentType must come before setHTTPBody; a content
    // type set afterwards never reaches the header.
    if (!contentType_.empty() && !request_.setValueForHTTPHeaderField(contentType_, "Content-Type"))
        platform::log("VXConnection: refused a content type that would break the header");
    // The length counts bytes, not characters: "héllo" in UTF-8 is 6 bytes, so the field reads
    // "6".
    request_.setValueForHTTPHeaderField(std::to_string(body.size()), "Content-Length");
    request_.setHTTPBody(std::move(body));
}

void VXConnection::addParameterWithKeyAndValue(const std::string& key, const std::string& value) {
    // This adds a value rather than setting one, unlike the two body fields above.
    if (!request_.addValueForHTTPHeaderField(value, key))
        platform::log("VXConnection: refused a header field that would break the header");
}

void VXConnection::sendData() {
    // A connection in Running or Ended state ignores the call, so a started or ended connection is
    // never restarted.
    if (state_ != State::Prepared) {
        platform::log("VXConnection: a connection serves one request; sendData ignored");
        return;
    }
    state_ = State::Running;
    // Data and the idle count are reset before the transfer starts, so the first callback always
    // finds them empty.
    responseData_.clear();
    lefttime_ = 0;
    // connection_ is assigned before the delegate hears connectionStart, so an invalidate from
    // inside connectionStart has a transfer to cancel.
    connection_ = platform::URLTransport::shared().start(request_, transferCallbacks());
    // Kept for the rest of this call: a delegate that invalidates the connection in connectionStart
    // may also drop the last other reference to it.
    auto self = shared_from_this();
    if (auto delegate = delegate_.lock())
        delegate->connectionStart(*this);
    // The delegate may have invalidated the connection already.
    if (state_ == State::Running)
        initializeTimeOut();
}

platform::URLTransferCallbacks VXConnection::transferCallbacks() {
    // The transfer keeps this connection and the delegate it starts with alive until it ends.
    auto self = shared_from_this();
    auto delegate = delegate_.lock();
    platform::URLTransferCallbacks callbacks;
    callbacks.didReceiveResponse = [self, delegate](const platform::HTTPResponse& response) {
        self->didReceiveResponse(response);
    };
    callbacks.didReceiveData = [self, delegate](const std::vector<std::uint8_t>& bytes) {
        self->didReceiveData(bytes);
    };
    callbacks.didSendBodyData = [self, delegate](std::int64_t written, std::int64_t total,
                                                 std::int64_t expected) {
        self->didSendBodyData(written, total, expected);
    };
    callbacks.didFinish = [self, delegate] { self->didFinish(); };
    callbacks.didFail = [self, delegate](const platform::Error& error) { self->didFail(error); };
    return callbacks;
}

void VXConnection::initializeTimeOut() {
    // Any earlier timer is stopped first, so a restart never leaves two timers counting.
    invalidateTimer();
    auto self = shared_from_this();
    auto delegate = delegate_.lock();
    timer_ =
        platform::Timer::scheduled(platform::seconds(1.0), platform::Timer::Repeats::Yes,
                                   [self, delegate](platform::Timer& timer) { self->targetMethod(timer); });
}

void VXConnection::targetMethod(platform::Timer& timer) {
    if (state_ != State::Running) {
        // A tick after the request ended stops its own timer, which also releases the connection
        // and delegate its block holds.
        timer.invalidate();
        return;
    }
    // The count stops at the int32 maximum, so it never overflows when timeout_ is zero or less
    // and ticks go on for as long as the transfer lasts.
    if (lefttime_ < std::numeric_limits<std::int32_t>::max())
        ++lefttime_;
    // With the default 150, the 150th tick without data ends the request; a fractional timeout
    // such as 2.5 fires on the third tick, since 3 is the first count not below it.
    if (timeout_ <= 0 || lefttime_ < timeout_)
        return;
    // Ended is set before the delegate runs, so a callback arriving during connectionTimeOut or
    // the cancel below is dropped; invalidate then stops the timer and the transfer.
    state_ = State::Ended;
    if (auto delegate = delegate_.lock())
        delegate->connectionTimeOut(*this);
    invalidate();
}

void VXConnection::invalidateTimer() {
    // The timer may already be gone if the run loop has released it; lock then yields null and
    // only the reference is cleared.
    if (auto timer = timer_.lock())
        timer->invalidate();
    timer_.reset();
}

void VXConnection::invalidate() {
    // Ended comes first, so a callback that cancel delivers at once finds the state ended and
    // reports nothing.
    state_ = State::Ended;
    invalidateTimer();
    if (connection_)
        connection_->cancel();
}

void VXConnection::didReceiveResponse(const platform::HTTPResponse& response) {
    // A later response head replaces an earlier one; once the request has ended, a new head is not
    // kept.
    if (state_ == State::Running)
        response_ = response;
}

void VXConnection::didReceiveData(const std::vector<std::uint8_t>& bytes) {
    if (state_ != State::Running)
        return;
    // Only arriving data resets the idle count; upload progress and response heads do not.
    lefttime_ = 0;
    responseData_.insert(responseData_.end(), bytes.begin(), bytes.end());
    if (auto delegate = delegate_.lock())
        delegate->connectionProgressChanged(*this, static_cast<std::int64_t>(responseData_.size()));
}

void VXConnection::didSendBodyData(std::int64_t written, std::int64_t totalWritten,
                                   std::int64_t totalExpected) {
    if (state_ != State::Running)
        return;
    if (auto delegate = delegate_.lock())
        delegate->connectionDidSendBodyDataTotalBytesWrittenTotalBytesExpectedToWrite(
            *this, written, totalWritten, totalExpected);
}

void VXConnection::didFinish() {
    if (state_ != State::Running)
        return;
    // The state moves to Ended and the timer stops before the delegate is told, so a delegate that
    // calls sendData or invalidate from the message cannot start a second report.
    state_ = State::Ended;
    invalidateTimer();
    if (auto delegate = delegate_.lock())
        delegate->connectionFinishedWithData(*this, responseData_);
}

void VXConnection::didFail(const platform::Error& error) {
    // A failure after a time-out, invalidate or finish is dropped, so the delegate hears at most
    // one ending.
    if (state_ != State::Running)
        return;
    state_ = State::Ended;
    invalidateTimer();
    if (auto delegate = delegate_.lock())
        delegate->connectionFailedWithError(*this, error);
}
