/*
 * Runs a small HTTPS server for tests on one background thread that accepts a loopback connection,
 * completes the TLS handshake, reads each whole request and answers it with the fixed reply, one
 * connection at a time. Requests, counters, the offered TLS version and the hold and hang-up flags
 * are shared with the test thread under mutex_, and changed_ wakes any test waiting on them. Every
 * loop polls in short steps so it can see stopping_, which the destructor sets before it joins the
 * thread.
 */
#include "testing/LoopbackTLSServer.h"

#include "platform/foundation/Log.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <memory>

namespace testing_support {

namespace {

// Applied to each accepted socket as its read and write timeout, so a stalled SSL_read or
// SSL_write fails after five seconds instead of blocking the server thread.
constexpr int kSocketTimeLimitSeconds = 5;
constexpr int kPollMilliseconds = 20;
// Caps both the bytes kept for one request and any Content-Length parsed from it.
constexpr std::size_t kMaximumRequest = 1 << 20;

// Builds a server context from PEM text held in memory, or returns null when the certificate or
// key does not parse or load. The BIOs and parsed objects are freed on every path, and the caller
// owns and frees the context.
SSL_CTX* contextFor(const TLSIdentity& identity) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return nullptr;
    std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(
        BIO_new_mem_buf(identity.certificatePEM.data(), static_cast<int>(identity.certificatePEM.size())),
        &BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyText(
        BIO_new_mem_buf(identity.privateKeyPEM.data(), static_cast<int>(identity.privateKeyPEM.size())),
        &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr), &X509_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!certificate || !key || SSL_CTX_use_certificate(context, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context, key.get()) != 1) {
        SSL_CTX_free(context);
        return nullptr;
    }
    return context;
}

// Codes without a case get the generic phrase "Status"; only the status code itself carries
// meaning.
const char* reasonFor(int statusCode) {
    switch (statusCode) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The value of Content-Length in a request head, 0 when absent or not a number.
std::size_t contentLengthOf(std::string_view head) {
    // The header name is matched case-insensitively, and the leading "\r\n" keeps the request line
    // from ever matching.
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos)
        return 0;
    std::size_t length = 0;
    // Starts 17 characters past the match, the length of "\r\ncontent-length:". Characters other
    // than digits are skipped, so " 42" gives 42. The clamp stops overflow: "99999999999" gives
    // 1048576.
    for (std::size_t i = at + 17; i < lower.size() && lower[i] != '\r'; ++i) {
        if (lower[i] >= '0' && lower[i] <= '9')
            length = std::min(kMaximumRequest, length * 10 + static_cast<std::size_t>(lower[i] - '0'));
    }
    return length;
}

// Repeats SSL_write until every byte is out. Any result of zero or less, including a send timeout,
// returns false.
bool writeAll(SSL* tls, std::string_view bytes) {
    while (!bytes.empty()) {
        const int written = SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

LoopbackTLSServer::LoopbackTLSServer(const TLSIdentity& identity, Reply reply, int port)
    : reply_(std::move(reply)) {
    // A client that hangs up while the server writes must fail the write, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = contextFor(identity);
    if (!context) {
        platform::log("loopback TLS server: the identity cannot be used");
        return;
    }
    context_ = context;
    // Registered before any connection, with this server as the callback argument, so each
    // handshake records the offered versions on this object.
    SSL_CTX_set_client_hello_cb(context, &LoopbackTLSServer::readClientHello, this);
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Passed to getsockname below, which reads back the port the kernel chose when `port` is 0.
    socklen_t length = sizeof address;
    // A port a server just left is taken again at once.
    const int yes = 1;
    if (listener >= 0)
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        platform::log("loopback TLS server: no port on 127.0.0.1");
        if (listener >= 0)
            close(listener);
        return;
    }
    // listener_ is set only after every step succeeds, so isRunning() is false on any failure. The
    // thread starts last so that serve() sees listener_ and port_ already set.
    listener_ = listener;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

// Sets stopping_, which serve(), sendReply() and awaitNextRequest() each recheck within one poll
// step. The thread is joined before the listener is closed and the context freed, because both are
// still in use until it ends. A context that was never made is null, and SSL_CTX_free ignores
// null.
LoopbackTLSServer::~LoopbackTLSServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string LoopbackTLSServer::url(std::string_view host, std::string_view path) const {
    return "https://" + std::string(host) + ":" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LoopbackTLSServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Returns false when the limit passes with fewer than `count` requests recorded.
bool LoopbackTLSServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

int LoopbackTLSServer::lowestOfferedTLSVersion() const {
    std::lock_guard lock(mutex_);
    return lowestOfferedTLSVersion_;
}

// Runs on the server thread during each handshake and returns success, so the handshake goes on
// unchanged. For example, extension bytes 06 03 04 03 03 0a 0a give 0x0304, 0x0303 and a reserved
// 0x0a0a, so the lowest is 0x0303.
int LoopbackTLSServer::readClientHello(SSL* ssl, int*, void* self) {
    // The versions extension lists every version offered (two bytes each, after a length byte);
    // a hello without it offers its legacy version and older ones.
    int lowest = static_cast<int>(SSL_client_hello_get0_legacy_version(ssl));
    const unsigned char* versions = nullptr;
    std::size_t length = 0;
    if (SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_supported_versions, &versions, &length) == 1 &&
        length >= 1) {
        // If every listed value is reserved, the result stays 0.
        lowest = 0;
        for (std::size_t i = 1; i + 1 < length; i += 2) {
            const int version = versions[i] << 8 | versions[i + 1];
            // Reserved values (0x?A?A) only test the server's tolerance.
            if ((version & 0x0f0f) != 0x0a0a && (lowest == 0 || version < lowest))
                lowest = version;
        }
    }
    auto* server = static_cast<LoopbackTLSServer*>(self);
    std::lock_guard lock(server->mutex_);
    server->lowestOfferedTLSVersion_ = lowest;
    return SSL_CLIENT_HELLO_SUCCESS;
}

int LoopbackTLSServer::acceptedConnections() const {
    std::lock_guard lock(mutex_);
    return acceptedConnections_;
}

int LoopbackTLSServer::resumedSessions() const {
    std::lock_guard lock(mutex_);
    return resumedSessions_;
}

void LoopbackTLSServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool LoopbackTLSServer::waitForClientToHangUp(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return clientHungUp_; });
}

// Only one connection is served at a time; other clients wait in the listen backlog until answer()
// returns and the socket is closed.
void LoopbackTLSServer::serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
        }
        pollfd wait{listener_, POLLIN, 0};
        if (poll(&wait, 1, kPollMilliseconds) <= 0)
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        {
            std::lock_guard lock(mutex_);
            ++acceptedConnections_;
        }
        timeval limit{kSocketTimeLimitSeconds, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        answer(connection);
        close(connection);
    }
}

void LoopbackTLSServer::answer(int socket) {
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(static_cast<SSL_CTX*>(context_)), &SSL_free);
    if (!tls || SSL_set_fd(tls.get(), socket) != 1)
        return;
    if (SSL_accept(tls.get()) != 1) {
        // OpenSSL's error queue is per thread, so clearing it keeps this failure from showing up
        // in a later call on the server thread.
        ERR_clear_error(); // the client refused the certificate, as some tests mean it to
        return;
    }
    if (SSL_session_reused(tls.get()) == 1) {
        std::lock_guard lock(mutex_);
        ++resumedSessions_;
    }
    // An early return skips SSL_shutdown, and serve() just closes the socket, which is how an
    // unanswered request reaches the client. The reply repeats only for keep-alive connections
    // that get another request.
    do {
        if (!readRequest(tls.get()) || isUnanswered() || !sendReply(tls.get(), socket))
            return;
    } while (reply_.keepAlive && awaitNextRequest(tls.get(), socket));
    SSL_shutdown(tls.get());
}

bool LoopbackTLSServer::isUnanswered() const {
    std::lock_guard lock(mutex_);
    // readRequest() has already appended the request, so the count equals its number from 1. With
    // unansweredRequest 2, the second request ever read gets no reply.
    return reply_.unansweredRequest != 0 && requests_.size() == reply_.unansweredRequest;
}

// Keeps reading until the head's blank line is found and the body's declared length has arrived.
// For example, a 120-byte head with Content-Length 30 stops at 150 bytes or more. A request that
// reaches kMaximumRequest is recorded as read so far.
bool LoopbackTLSServer::readRequest(SSL* tls) {
    std::string received;
    std::size_t headEnd = std::string::npos;
    char buffer[4096];
    while (received.size() < kMaximumRequest) {
        if (headEnd == std::string::npos) {
            headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos)
                headEnd += 4;
        }
        if (headEnd != std::string::npos &&
            received.size() >= headEnd + contentLengthOf(std::string_view(received).substr(0, headEnd)))
            break;
        const int count = SSL_read(tls, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(received);
    }
    changed_.notify_all();
    return true;
}

bool LoopbackTLSServer::sendReply(SSL* tls, int socket) {
    const std::string& body = reply_.body;
    const std::string head =
        "HTTP/1.1 " + std::to_string(reply_.statusCode) + " " + reasonFor(reply_.statusCode) +
        "\r\nContent-Type: text/plain\r\nX-Test: one\r\nX-Test: two\r\n" +
        (reply_.announceLength ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : std::string()) +
        (reply_.keepAlive ? "" : "Connection: close\r\n") + "\r\n";
    // The default holdAfter of npos is clamped to the body size, so the whole body goes out at
    // once. With holdAfter 5 and a 12-byte body, 5 bytes are sent, then 7 after release().
    const std::size_t first = std::min(reply_.holdAfter, body.size());
    if (!writeAll(tls, head + body.substr(0, first)))
        return false;
    if (first == body.size())
        return true;
    // Hold the rest until released, watching for the client to go.
    char buffer[4096];
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // Stopping also ends the hold, and the rest of the body is then written before the
            // thread can exit.
            if (released_ || stopping_)
                break;
        }
        pollfd wait{socket, POLLIN, 0};
        // While the reply is held, a readable socket that reads zero or fails means the client
        // closed. Any data it does send is discarded.
        if (poll(&wait, 1, kPollMilliseconds) > 0 && SSL_read(tls, buffer, sizeof buffer) <= 0) {
            {
                std::lock_guard lock(mutex_);
                clientHungUp_ = true;
            }
            changed_.notify_all();
            return false;
        }
    }
    return writeAll(tls, std::string_view(body).substr(first));
}

bool LoopbackTLSServer::awaitNextRequest(SSL* tls, int socket) const {
    // Bytes already decrypted inside OpenSSL do not make the socket readable, so poll alone could
    // miss a request that came in with the previous one.
    if (SSL_pending(tls) > 0)
        return true;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return false;
        }
        pollfd waits[2] = {{socket, POLLIN, 0}, {listener_, POLLIN, 0}};
        if (poll(waits, 2, kPollMilliseconds) <= 0)
            continue;
        // Data, or the client's close, which the next read sees; else another client is waiting.
        return waits[0].revents != 0;
    }
}

} // namespace testing_support
