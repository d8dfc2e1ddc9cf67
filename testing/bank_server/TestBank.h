#pragma once

#include "testing/bank_server/BankData.h"
#include "testing/bank_server/ScriptedReply.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// The TLS versions the bank serves.
enum class BankTLS {
    // What the TLS library lets a server speak by default.
    Current,
    // TLS 1.1 alone, at the library's lowest security level so that the bank itself does not refuse
    // the old version: a client that will not speak it is seen to refuse it.
    OnlyTLS11,
};

// The local test bank: an HTTPS server on 127.0.0.1 that answers the bank's text protocol at POST /ios
// from its data set, and lets tests shape its next replies and read every request it received.
//
// Besides /ios it serves, on the same port:
//   POST /__control  a control text (see parseControl): "reset", one order for the next reply to /ios
//                    (orders queue up and each request to /ios takes the oldest), or an after-booking
//                    mode for the next money order booked ("afterbooking=drop", "afterbooking=silent",
//                    queued apart). 200 "ok", or 400 and the reason.
//   GET /__requests  every body received at /ios since the start or the last reset, oldest first, one a
//                    line, with "\" written "\\", line feeds "\n" and carriage returns "\r".
//   GET /__bookings  every money order booked since the start or the last reset, oldest first, one a line:
//                    "WORD ACCOUNT CARD AMOUNT", "-" for no account or no card (see bookings()).
// Request bodies carry passcodes: they are kept in memory only and never written to any log.
//
// The object owns its server and its threads. start() and stop() belong to its owner's thread; the rest
// may be called from any thread, also while requests are served. Destroying it stops it.
class TestBank {
public:
    // A bank with the data set of defaultDataFile(), read when it starts.
    TestBank();
    // A bank with this data set.
    explicit TestBank(BankData data);
    ~TestBank();
    TestBank(const TestBank&) = delete;
    TestBank& operator=(const TestBank&) = delete;

    // Listens on 127.0.0.1:port (0: a free port) with this certificate and key (PEM files) and serves
    // from a thread of its own. Returns the port, or nullopt with the reason in lastError() (data set
    // unreadable, certificate or key unusable, TLS versions not available, port taken, already running).
    std::optional<int> start(const std::filesystem::path& certificateFile,
                             const std::filesystem::path& keyFile, int port = 0,
                             BankTLS tls = BankTLS::Current);

    // Stops serving: releases stalled and trickling replies, closes the port and waits for its threads.
    // Nothing happens when it is not running.
    void stop();

    bool isRunning() const;
    // The port it listens on, 0 when it is not running.
    int port() const;
    const std::string& lastError() const;

    // Every body received at /ios, oldest first (at most the latest 10,000).
    std::vector<std::string> requests() const;

    // Every money order (kMoneyOrderWords) booked since the start or the last reset, oldest first: the
    // request's word, the account that paid, the card that funded it and the amount (see Booking).
    std::vector<Booking> bookings() const;
    // How many of them this account or card funded: a test's way to see that an order was booked once.
    // An order by card counts for the card and for its account.
    std::size_t bookingsOf(std::string_view accountOrCardNumber) const;

    // Queues an order for how to answer the next request to /ios that no earlier order is waiting for.
    void setNextReply(ScriptedReply reply);

    // Applies a control text as POST /__control does: "" when applied, otherwise the reason.
    std::string control(std::string_view text);

    // Back to the starting state: orders and after-booking modes dropped, stalled replies released
    // (answered 503; a silent booked order closed without a reply), the request record emptied and the
    // data set as it was when the bank started (its bookings with it).
    void reset();

    // A copy of the data set as it is now.
    BankData data() const;

    // The last verification code the bank sent to this mobile number ("register", "cm1" to the new
    // number, "reset+"), or nothing. The bank has no SMS: this is how a test reads the code.
    std::optional<std::string> lastVerificationCode(std::string_view mobile) const;

    // From now on (and after a reset) every verification code the bank sends is `code`; for scripted
    // tours, which cannot read the codes. Any thread.
    void setFixedVerificationCode(std::string code);

    // Called with the mobile number and the code each time the bank sends a verification code, on the
    // thread that served the request and outside the bank's lock (so it may call back into the bank). An
    // empty function (the default) is not called.
    using VerificationCodeListener = std::function<void(const std::string& mobile, const std::string& code)>;
    void setVerificationCodeListener(VerificationCodeListener listener);

    // bank-data.txt beside the bank's sources.
    static std::filesystem::path defaultDataFile();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace test_bank
