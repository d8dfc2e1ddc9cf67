// rovanta-test-bank: runs the local test bank until it is sent SIGINT or SIGTERM.
//
//   rovanta-test-bank --cert FILE --key FILE [--port N] [--data FILE] [--verification-code CODE]
//                     [--tls 1.1-only]
//
// Once it listens, the first line on standard output is "listening 127.0.0.1:PORT" (with --port 0, the
// default, PORT is a free port it picked). Request bodies are never printed. The bank has no SMS: each
// verification code it sends is printed as a line "verification code for MOBILE: CODE".

#include "testing/bank_server/BankDataFile.h"
#include "testing/bank_server/TestBank.h"

#include <charconv>
#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::string certificate;
    std::string key;
    std::string data;
    std::string verificationCode;
    int port = 0;
    test_bank::BankTLS tls = test_bank::BankTLS::Current;
};

void printUsage() {
    std::cerr
        << "usage: rovanta-test-bank --cert FILE --key FILE [--port N] [--data FILE] [--verification-code "
           "CODE] [--tls 1.1-only]\n"
           "  --cert, --key  the server certificate and its key (PEM), as scripts/make-test-certificates\n"
           "                 writes them\n"
           "  --port N       the port on 127.0.0.1; 0 (the default) picks a free one\n"
           "  --data FILE    the data set (default: "
        << test_bank::TestBank::defaultDataFile().string()
        << ")\n"
           "  --verification-code CODE  every verification code sent is CODE (five digits), for\n"
           "                 scripted tours that cannot read the codes this bank prints\n"
           "  --tls 1.1-only serve TLS 1.1 alone (to see a client refuse it); the default is\n"
           "                 what the TLS library serves\n";
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (name == "--cert") {
            options.certificate = value;
        } else if (name == "--key") {
            options.key = value;
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--verification-code") {
            // Five digits, like the codes the bank makes.
            if (value.size() != 5 || value.find_first_not_of("0123456789") != std::string_view::npos) {
                return std::nullopt;
            }
            options.verificationCode = value;
        } else if (name == "--tls") {
            if (value != "1.1-only") {
                return std::nullopt;
            }
            options.tls = test_bank::BankTLS::OnlyTLS11;
        } else if (name == "--port") {
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (error != std::errc() || end != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (options.certificate.empty() || options.key.empty()) {
        return std::nullopt;
    }
    return options;
}

int run(const Options& options) {
    // The signals are taken by sigwait below, so every thread the bank starts must have them blocked. A
    // shell that starts the bank in the background ignores SIGINT for it, and an ignored signal never
    // reaches sigwait.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that hangs up while its reply is written must not end the bank.
    std::signal(SIGPIPE, SIG_IGN);

    std::optional<test_bank::TestBank> bank;
    if (options.data.empty()) {
        bank.emplace();
    } else {
        test_bank::BankDataLoad load = test_bank::loadBankDataFile(options.data);
        if (!load.ok()) {
            std::cerr << "rovanta-test-bank: data set " << options.data << ": " << load.error << "\n";
            return 1;
        }
        bank.emplace(std::move(load.data));
    }
    if (!options.verificationCode.empty()) {
        bank->setFixedVerificationCode(options.verificationCode);
    }
    bank->setVerificationCodeListener([](const std::string& mobile, const std::string& code) {
        std::cout << "verification code for " + mobile + ": " + code + "\n" << std::flush;
    });
    const auto port = bank->start(options.certificate, options.key, options.port, options.tls);
    if (!port) {
        std::cerr << "rovanta-test-bank: " << bank->lastError() << "\n";
        return 1;
    }
    std::cout << "listening 127.0.0.1:" << *port << std::endl;

    int signal = 0;
    sigwait(&signals, &signal);
    bank->stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        printUsage();
        return 2;
    }
    try {
        return run(*options);
    } catch (const std::exception& error) {
        std::cerr << "rovanta-test-bank: " << error.what() << "\n";
        return 1;
    }
}
