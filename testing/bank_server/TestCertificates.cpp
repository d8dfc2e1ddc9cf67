/*
 * Creates the test TLS files by running the certificate script under bash with both arguments
 * shell-quoted, then checks that all six expected files exist as regular files before returning
 * their paths. A shell that cannot start, a nonzero or abnormal script exit, or any missing file
 * gives nullopt.
 */
#include "testing/bank_server/TestCertificates.h"

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace test_bank {

namespace {

// The text in single quotes for the shell, whatever it holds.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A quote cannot appear inside single quotes, so it closes the quote, adds an escaped
        // quote and reopens: it's becomes 'it'\''s'.
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted.push_back(c);
        }
    }
    return quoted + "'";
}

} // namespace

std::optional<TestCertificates> makeTestCertificates(const std::filesystem::path& folder) {
    // Run through bash so that a checkout that lost the script's executable bit still works.
    const std::string command =
        "bash " + shellQuoted(ROVANTA_MAKE_TEST_CERTIFICATES) + " " + shellQuoted(folder.string());
    const int status = std::system(command.c_str());
    // -1 means no shell ran; otherwise the wait status is decoded, so a script killed by a signal
    // also counts as failure.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    TestCertificates files{folder / "ca.pem",
                           folder / "ca.key",
                           folder / "server.pem",
                           folder / "server.key",
                           folder / "common-name-only.pem",
                           folder / "common-name-only.key"};
    for (const auto& file : {files.caCertificate, files.caKey, files.serverCertificate, files.serverKey,
                             files.commonNameOnlyCertificate, files.commonNameOnlyKey}) {
        // The error_code overload makes an unreadable path count as missing instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            return std::nullopt;
        }
    }
    return files;
}

} // namespace test_bank
