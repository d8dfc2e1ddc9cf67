#pragma once

#include <filesystem>
#include <optional>

namespace test_bank {

// The files that scripts/make-test-certificates writes: a test CA that clients trust, the bank's
// certificate for 127.0.0.1 and localhost signed by it, and one of that CA that names 127.0.0.1 only
// as its common name (no subject alternative names), which clients must refuse.
struct TestCertificates {
    std::filesystem::path caCertificate;
    std::filesystem::path caKey;
    std::filesystem::path serverCertificate;
    std::filesystem::path serverKey;
    std::filesystem::path commonNameOnlyCertificate;
    std::filesystem::path commonNameOnlyKey;
};

// Runs the project's scripts/make-test-certificates into `folder` (kept files are reused) and returns
// the files, or nullopt when the script failed or a file is missing. Needs the openssl command.
std::optional<TestCertificates> makeTestCertificates(const std::filesystem::path& folder);

} // namespace test_bank
