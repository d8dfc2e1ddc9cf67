#include "testing/bank_server/TestBank.h"

#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/BankProtocol.h"
#include "testing/bank_server/CommandTable.h"
#include "testing/bank_server/MoneyOrders.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>

namespace test_bank {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kReplyContentType = "application/text; charset=utf-8";
constexpr std::size_t kLongestRecord = 10000;
constexpr std::size_t kLargestBody = 64 * 1024;
constexpr int kWorkerThreads = 16;
constexpr std::size_t kRequestsPerConnection = 1000;
// An idle connection holds one of the worker threads; it is closed after this many seconds.
constexpr time_t kIdleConnectionSeconds = 5;
// The size of each piece of a filled reply.
constexpr std::size_t kStreamPiece = 64 * 1024;
// A stalled reply is released at the latest after this long, so that a client that went away does not
// hold a worker thread for ever.
constexpr std::chrono::minutes kLongestStall{10};
constexpr std::chrono::seconds kLongestStartWait{5};

std::string escapedLine(std::string_view body) {
    std::string line;
    line.reserve(body.size() + 1);
    for (char c : body) {
        switch (c) {
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line.push_back(c);
        }
    }
    line.push_back('\n');
    return line;
}

// The reply cut into at most `count` pieces of nearly equal size, none empty.
std::vector<std::string> piecesOf(const std::string& body, int count) {
    const std::size_t pieces =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 1)), body.size());
    std::vector<std::string> result;
    std::size_t at = 0;
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t length = (body.size() - at) / (pieces - i);
        result.push_back(body.substr(at, length));
        at += length;
    }
    return result;
}

// One line of GET /__bookings: the word, the account, the card ("-" for none) and the amount.
std::string bookingLine(const Booking& booking) {
    const auto orDash = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
    return booking.word + " " + orDash(booking.accountNumber) + " " + orDash(booking.cardNumber) + " " +
           std::to_string(booking.amount) + "\n";
}

// Ends the connection that carried `request` without a byte of a reply. The socket is shut down both
// ways, so the client reads the end of the connection at once (no HTTP status, no TLS close alert), and
// the TLS session then writes into a sink that keeps nothing: the reply the library still writes for the
// request goes nowhere (and never meets the closed socket, which would raise SIGPIPE), and the library
// ends the connection when its next read finds it closed.
void closeWithoutReply(const httplib::Request& request, httplib::Response& response) {
    // The library hands every request its connection's TLS session; the bank serves TLS only.
    if (SSL* tls = const_cast<SSL*>(request.ssl)) {
        shutdown(SSL_get_fd(tls), SHUT_RDWR);
        SSL_set0_wbio(tls, BIO_new(BIO_s_null()));
    }
    response.status = 503;
    response.set_header("Connection", "close");
}

// Restricts the server's TLS to version 1.1. The library refuses that version's signatures at its
// default security level, so the level goes down to 0 ("@SECLEVEL=0") for this server alone.
bool serveOnlyTLS11(SSL_CTX* context) {
    return SSL_CTX_set_min_proto_version(context, TLS1_1_VERSION) == 1 &&
           SSL_CTX_set_max_proto_version(context, TLS1_1_VERSION) == 1 &&
           SSL_CTX_set_cipher_list(context, "DEFAULT:@SECLEVEL=0") == 1;
}

} // namespace

struct TestBank::Impl {
    const CommandTable commands = standardCommands();
    std::optional<BankData> givenData;

    mutable std::mutex mutex;
    // Woken when stalled and trickling replies should look again whether they are released.
    std::condition_variable wake;
    BankData initialData;
    BankData data;
    std::deque<ScriptedReply> orders;
    // The after-booking modes waiting for the next booked money orders, oldest first.
    std::deque<AfterBooking> afterBookingModes;
    std::deque<std::string> record;
    bool stopping = false;
    std::uint64_t releases = 0;

    VerificationCodeListener codeListener;
    std::optional<std::string> fixedVerificationCode;

    std::unique_ptr<httplib::SSLServer> server;
    std::thread listener;
    int port = 0;
    std::string error;

    void serveBankRequest(const httplib::Request& request, httplib::Response& response);
    void serveControl(const httplib::Request& request, httplib::Response& response);
    void serveRecord(httplib::Response& response) const;
    void serveBookings(httplib::Response& response) const;
    // "" when the control text was applied, otherwise the reason it was refused.
    std::string applyControl(std::string_view text);
    void trickle(httplib::Response& response, const std::string& body, const ScriptedReply& order);
    void streamFilled(httplib::Response& response, std::string body, std::size_t size);
    void resetLocked();
};

void TestBank::Impl::serveBankRequest(const httplib::Request& request, httplib::Response& response) {
    ScriptedReply order;
    BankReply reply;
    std::vector<SentCode> codesSent;
    VerificationCodeListener listener;
    std::optional<AfterBooking> afterBooking;
    std::uint64_t releasesAtBooking = 0;
    {
        std::unique_lock lock(mutex);
        record.push_back(request.body);
        if (record.size() > kLongestRecord) {
            record.pop_front();
        }
        if (!orders.empty()) {
            order = std::move(orders.front());
            orders.pop_front();
        }
        if (order.delivery == Delivery::Stall) {
            const std::uint64_t released = releases;
            wake.wait_for(lock, kLongestStall, [&] { return stopping || releases != released; });
            response.status = 503;
            response.set_header("Connection", "close");
            return;
        }
        if (order.body) {
            reply = {order.status.value_or(200), *order.body};
        } else if (order.status && *order.status != 200) {
            reply = {*order.status, {}};
        } else {
            const std::size_t codesBefore = data.sentCodes.size();
            const std::size_t bookingsBefore = data.bookings.size();
            reply = answerRequest(commands, data, request.body);
            codesSent.assign(data.sentCodes.begin() + static_cast<std::ptrdiff_t>(codesBefore),
                             data.sentCodes.end());
            listener = codeListener;
            // A mode waits for a money order that its handler booked; anything else leaves it waiting.
            const bool booked =
                data.bookings.size() > bookingsBefore && isMoneyOrder(data.bookings.back().word);
            if (booked && !afterBookingModes.empty()) {
                afterBooking = afterBookingModes.front();
                afterBookingModes.pop_front();
                releasesAtBooking = releases;
            }
        }
    }
    if (listener) {
        for (const SentCode& sent : codesSent) {
            listener(sent.mobile, sent.code);
        }
    }
    if (afterBooking) {
        if (*afterBooking == AfterBooking::Silent) {
            // As a stall, but after the booking: released by a reset or the bank's stop, at the latest
            // after kLongestStall, and then closed without a reply all the same.
            std::unique_lock lock(mutex);
            wake.wait_for(lock, kLongestStall, [&] { return stopping || releases != releasesAtBooking; });
        }
        closeWithoutReply(request, response);
        return;
    }
    response.status = reply.status;
    if (order.fillTo) {
        streamFilled(response, std::move(reply.body), *order.fillTo);
    } else if (order.delivery == Delivery::Trickle && !reply.body.empty()) {
        trickle(response, reply.body, order);
    } else {
        response.set_content(reply.body, kReplyContentType);
    }
}

void TestBank::Impl::trickle(httplib::Response& response, const std::string& body,
                             const ScriptedReply& order) {
    auto pieces = std::make_shared<const std::vector<std::string>>(piecesOf(body, order.trickleChunks));
    const auto interval = order.trickleInterval;
    // Called by the server for each piece, at the offset where the previous one ended; returning false
    // drops the connection, which is what a bank that stops does.
    auto provider = [this, pieces, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            const std::string& piece = (*pieces)[i];
            if (start == offset) {
                if (i > 0) {
                    std::unique_lock lock(mutex);
                    if (wake.wait_for(lock, interval, [&] { return stopping; })) {
                        return false;
                    }
                }
                return sink.write(piece.data(), piece.size());
            }
            start += piece.size();
        }
        return false;
    };
    response.set_content_provider(body.size(), kReplyContentType, provider);
}

void TestBank::Impl::streamFilled(httplib::Response& response, std::string body, std::size_t size) {
    auto reply = std::make_shared<const std::string>(std::move(body));
    const std::size_t total = std::max(size, reply->size());
    // Made piece by piece as the client takes them, so that a large fill costs the bank no memory;
    // each call continues at `offset`, the bytes sent so far. Chunked, so no length is announced.
    auto provider = [this, reply, total](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= total) {
            sink.done();
            return true;
        }
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                return false;
            }
        }
        std::string piece = offset < reply->size() ? reply->substr(offset, kStreamPiece) : std::string();
        piece.resize(std::min(kStreamPiece, total - offset), ' ');
        return sink.write(piece.data(), piece.size());
    };
    response.set_chunked_content_provider(kReplyContentType, provider);
}

void TestBank::Impl::serveControl(const httplib::Request& request, httplib::Response& response) {
    const std::string error = applyControl(request.body);
    if (!error.empty()) {
        response.status = 400;
        response.set_content(error + "\n", "text/plain; charset=utf-8");
        return;
    }
    response.set_content("ok\n", "text/plain; charset=utf-8");
}

std::string TestBank::Impl::applyControl(std::string_view text) {
    const ControlCommand command = parseControl(text);
    if (!command.error.empty()) {
        return command.error;
    }
    {
        std::lock_guard lock(mutex);
        if (command.reset) {
            resetLocked();
        } else if (command.afterBooking) {
            afterBookingModes.push_back(*command.afterBooking);
        } else if (command.reply) {
            orders.push_back(*command.reply);
        }
    }
    wake.notify_all();
    return {};
}

void TestBank::Impl::serveRecord(httplib::Response& response) const {
    std::string lines;
    {
        std::lock_guard lock(mutex);
        for (const std::string& body : record) {
            lines += escapedLine(body);
        }
    }
    response.set_content(lines, "application/octet-stream");
}

void TestBank::Impl::serveBookings(httplib::Response& response) const {
    std::string lines;
    {
        std::lock_guard lock(mutex);
        for (const Booking& booking : data.bookings) {
            lines += bookingLine(booking);
        }
    }
    response.set_content(lines, "text/plain; charset=utf-8");
}

void TestBank::Impl::resetLocked() {
    orders.clear();
    afterBookingModes.clear();
    record.clear();
    data = initialData;
    ++releases;
}

TestBank::TestBank() : impl_(std::make_unique<Impl>()) {}

TestBank::TestBank(BankData data) : impl_(std::make_unique<Impl>()) {
    impl_->givenData = std::move(data);
}

TestBank::~TestBank() {
    stop();
}

std::optional<int> TestBank::start(const std::filesystem::path& certificateFile,
                                   const std::filesystem::path& keyFile, int port, BankTLS tls) {
    Impl& impl = *impl_;
    if (impl.server) {
        impl.error = "the bank is already running";
        return std::nullopt;
    }
    BankData data;
    if (impl.givenData) {
        data = *impl.givenData;
    } else {
        BankDataLoad load = loadBankDataFile(defaultDataFile());
        if (!load.ok()) {
            impl.error = "data set: " + load.error;
            return std::nullopt;
        }
        data = std::move(load.data);
    }

    auto server = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
    if (!server->is_valid()) {
        impl.error =
            "cannot use the certificate " + certificateFile.string() + " with the key " + keyFile.string();
        return std::nullopt;
    }
    if (tls == BankTLS::OnlyTLS11 && !serveOnlyTLS11(server->ssl_context())) {
        impl.error = "the TLS library cannot serve TLS 1.1 alone";
        return std::nullopt;
    }
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // Address reuse lets a bank restart at once on the port it just left; port sharing, which the
    // library's default also turns on, would let two banks split one port's connections.
    // No delay: the library writes a reply's head and body apart, and with Nagle's algorithm the body
    // would wait for the client's delayed acknowledgement of the head (tens of milliseconds). Set on
    // the listening socket, it is inherited by every connection accepted from it.
    server->set_socket_options([](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    });
    // A client keeps its connection for many requests, as the real bank lets it.
    server->set_keep_alive_max_count(kRequestsPerConnection);
    server->set_keep_alive_timeout(kIdleConnectionSeconds);
    server->set_read_timeout(5);
    server->set_write_timeout(5);
    server->set_payload_max_length(kLargestBody);
    server->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content("internal error\n", "text/plain; charset=utf-8");
        });
    server->Post("/ios", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.serveBankRequest(request, response);
    });
    server->Post("/__control", [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.serveControl(request, response);
    });
    server->Get("/__requests", [&impl](const httplib::Request&, httplib::Response& response) {
        impl.serveRecord(response);
    });
    server->Get("/__bookings", [&impl](const httplib::Request&, httplib::Response& response) {
        impl.serveBookings(response);
    });

    const int boundPort =
        port == 0 ? server->bind_to_any_port(kHost) : (server->bind_to_port(kHost, port) ? port : -1);
    if (boundPort <= 0) {
        impl.error = "cannot listen on " + std::string(kHost) + ":" + std::to_string(port);
        return std::nullopt;
    }
    {
        std::lock_guard lock(impl.mutex);
        if (impl.fixedVerificationCode) {
            data.fixedVerificationCode = impl.fixedVerificationCode;
        }
        impl.initialData = data;
        impl.data = std::move(data);
        impl.orders.clear();
        impl.afterBookingModes.clear();
        impl.record.clear();
        impl.stopping = false;
    }
    impl.server = std::move(server);
    impl.listener = std::thread([server = impl.server.get()] { server->listen_after_bind(); });
    // stop() can only end a server whose accept loop has begun.
    const auto deadline = std::chrono::steady_clock::now() + kLongestStartWait;
    while (!impl.server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!impl.server->is_running()) {
        impl.error = "the server did not start";
        stop();
        return std::nullopt;
    }
    impl.port = boundPort;
    impl.error.clear();
    return boundPort;
}

void TestBank::stop() {
    Impl& impl = *impl_;
    if (!impl.server) {
        return;
    }
    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.wake.notify_all();
    impl.server->stop();
    if (impl.listener.joinable()) {
        impl.listener.join();
    }
    impl.server.reset();
    impl.port = 0;
}

bool TestBank::isRunning() const {
    return impl_->server != nullptr;
}

int TestBank::port() const {
    return impl_->port;
}

const std::string& TestBank::lastError() const {
    return impl_->error;
}

std::vector<std::string> TestBank::requests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->record.begin(), impl_->record.end()};
}

void TestBank::setNextReply(ScriptedReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->orders.push_back(std::move(reply));
}

std::string TestBank::control(std::string_view text) {
    return impl_->applyControl(text);
}

void TestBank::reset() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->resetLocked();
    }
    impl_->wake.notify_all();
}

std::vector<Booking> TestBank::bookings() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->data.bookings;
}

std::size_t TestBank::bookingsOf(std::string_view accountOrCardNumber) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->data.bookingsOf(accountOrCardNumber);
}

BankData TestBank::data() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->data;
}

std::optional<std::string> TestBank::lastVerificationCode(std::string_view mobile) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->data.lastCodeSentTo(mobile);
}

void TestBank::setFixedVerificationCode(std::string code) {
    std::lock_guard lock(impl_->mutex);
    impl_->fixedVerificationCode = code;
    impl_->initialData.fixedVerificationCode = code;
    impl_->data.fixedVerificationCode = std::move(code);
}

void TestBank::setVerificationCodeListener(VerificationCodeListener listener) {
    std::lock_guard lock(impl_->mutex);
    impl_->codeListener = std::move(listener);
}

std::filesystem::path TestBank::defaultDataFile() {
    return ROVANTA_TEST_BANK_DATA_FILE;
}

} // namespace test_bank
