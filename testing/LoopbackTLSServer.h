#pragma once

#include "testing/TestCertificateAuthority.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ssl_st;

namespace testing_support {

// A tiny HTTPS server on 127.0.0.1 for transport tests (not the test bank): one thread, one
// connection at a time, every request answered with the same reply. By default it closes each
// connection after its reply; kept open, a connection ends when the client closes it or another
// client connects. It records each request as
// received (head and body) and can hold a reply part-way until the test releases it.
//
// Every wait is bounded: a socket read gives up after a few seconds and the waits below take a
// limit, so a broken client fails its test rather than hang it. The destructor stops the thread.
class LoopbackTLSServer {
public:
    struct Reply {
        int statusCode = 200;
        std::string body;
        // Bytes of the body sent before the server holds the rest until release(); all by default.
        std::size_t holdAfter = std::string::npos;
        // Whether the head gives the body's length; without it the closed connection ends the body.
        bool announceLength = true;
        // Whether the connection stays open for further requests (needs the length announced).
        bool keepAlive = false;
        // The request, counted from 1 over the server's life, that is read whole and then has its
        // connection closed without a byte of reply (0: none), as a server that acted on a request and
        // fell over before answering.
        std::size_t unansweredRequest = 0;
    };

    // On a free port, or on `port` when it is not 0.
    LoopbackTLSServer(const TLSIdentity& identity, Reply reply, int port = 0);
    ~LoopbackTLSServer();
    LoopbackTLSServer(const LoopbackTLSServer&) = delete;
    LoopbackTLSServer& operator=(const LoopbackTLSServer&) = delete;

    // False when the server could not start (no port, a bad identity); the reason is logged.
    bool isRunning() const { return listener_ >= 0; }
    int port() const { return port_; }
    // "https://<host>:<port><path>".
    std::string url(std::string_view host = "127.0.0.1", std::string_view path = "/ios") const;

    // Every request received so far, head and body as sent.
    std::vector<std::string> requests() const;
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // The lowest protocol version the last client offered in its hello (TLS1_2_VERSION is 0x0303),
    // whatever was agreed; 0 before any hello.
    int lowestOfferedTLSVersion() const;

    // Connections accepted so far, and how many of their TLS handshakes resumed an earlier session.
    int acceptedConnections() const;
    int resumedSessions() const;

    // Lets a held reply go on.
    void release();
    // True once the client closed a connection while its reply was held.
    bool waitForClientToHangUp(std::chrono::milliseconds limit) const;

private:
    void serve();
    void answer(int socket);
    // False when the connection ended or failed before a whole request came.
    bool readRequest(ssl_st* tls);
    // Whether the request just read is the one left without a reply.
    bool isUnanswered() const;
    bool sendReply(ssl_st* tls, int socket);
    // Whether another request comes on the connection before the server stops or another client
    // connects.
    bool awaitNextRequest(ssl_st* tls, int socket) const;
    // OpenSSL's client hello callback: notes the versions offered.
    static int readClientHello(ssl_st* tls, int* alert, void* self);

    Reply reply_;
    void* context_ = nullptr; // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> requests_;
    bool released_ = false;
    bool clientHungUp_ = false;
    bool stopping_ = false;
    int lowestOfferedTLSVersion_ = 0;
    int acceptedConnections_ = 0;
    int resumedSessions_ = 0;
};

} // namespace testing_support
