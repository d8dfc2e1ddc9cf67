#pragma once

#include "testing/bank_server/TestBank.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class CurlTransport;
}

namespace test_bank {

// The local bank started in this process on a free port with the test certificates, and the
// client pointed at it: the server address in ROVANTA_SERVER_URL, the real transport trusting the
// test CA, and reachability forced on. Everything is undone when the session ends. Use it inside a
// test environment (the run loop must outlive the transport).
class LocalBankSession {
public:
    // The certificate the bank presents: its own for 127.0.0.1 and localhost, or one of the same CA
    // that names 127.0.0.1 only as its common name.
    enum class Certificate { Standard, CommonNameOnly };

    explicit LocalBankSession(Certificate certificate = Certificate::Standard,
                              BankTLS tls = BankTLS::Current);
    ~LocalBankSession();
    LocalBankSession(const LocalBankSession&) = delete;
    LocalBankSession& operator=(const LocalBankSession&) = delete;

    // Whether the bank runs; otherwise why not.
    bool isRunning() const { return port_.has_value(); }
    const std::string& failure() const { return failure_; }
    const std::string& url() const { return url_; }
    std::string caFile() const;
    TestBank& bank() { return bank_; }

private:
    TestBank bank_;
    std::optional<int> port_;
    std::string url_;
    std::string failure_;
    std::string caFile_;
    std::shared_ptr<platform::CurlTransport> transport_;
};

} // namespace test_bank
