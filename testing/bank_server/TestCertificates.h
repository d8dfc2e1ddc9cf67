#pragma once

#include <filesystem>
#include <optional>

namespace test_bank {

// The files that scripts/make-test-certificates writes: a test CA that clients trust, and the bank's
// certificate for 127.0.0.1 and localhost signed by it.
struct TestCertificates {
    std::filesystem::path caCertificate;
    std::filesystem::path caKey;
    std::filesystem::path serverCertificate;
    std::filesystem::path serverKey;
};

// Runs the project's scripts/make-test-certificates into `folder` (kept files are reused) and returns
// the four files, or nullopt when the script failed or a file is missing. Needs the openssl command.
std::optional<TestCertificates> makeTestCertificates(const std::filesystem::path& folder);

} // namespace test_bank
