#include "testing/LocalBankSession.h"

#include "platform/net/CurlTransport.h"
#include "platform/net/ReachabilityProvider.h"
#include "platform/net/URLTransport.h"
#include "testing/TemporaryFolder.h"
#include "testing/bank_server/TestCertificates.h"

#include <cstdlib>

namespace test_bank {
namespace {

// Every session of a test program presents the same certificates, made once into a folder that lives
// as long as the program: making them runs openssl eight times, which hundreds of sessions a test run
// would otherwise repeat.
const std::optional<TestCertificates>& certificatesOfThisProgram() {
    static const testing_support::TemporaryFolder folder;
    static const std::optional<TestCertificates> files = makeTestCertificates(folder.path());
    return files;
}

} // namespace

LocalBankSession::LocalBankSession(Certificate certificate, BankTLS tls) {
    const auto& files = certificatesOfThisProgram();
    if (!files) {
        failure_ = "could not make the test certificates";
        return;
    }
    const bool standard = certificate == Certificate::Standard;
    port_ = bank_.start(standard ? files->serverCertificate : files->commonNameOnlyCertificate,
                        standard ? files->serverKey : files->commonNameOnlyKey, 0, tls);
    if (!port_) {
        failure_ = bank_.lastError();
        return;
    }
    caFile_ = files->caCertificate.string();
    url_ = "https://127.0.0.1:" + std::to_string(*port_) + "/ios";
    setenv("ROVANTA_SERVER_URL", url_.c_str(), 1);
    transport_ = std::make_shared<platform::CurlTransport>();
    transport_->setCAFile(files->caCertificate);
    platform::URLTransport::setShared(transport_);
    platform::ReachabilityProvider::setShared(platform::ReachabilityProvider::forcedBySetting("wifi"));
}

LocalBankSession::~LocalBankSession() {
    platform::URLTransport::setShared(nullptr);
    platform::ReachabilityProvider::setShared(nullptr);
    transport_.reset();
    bank_.stop();
    unsetenv("ROVANTA_SERVER_URL");
}

std::string LocalBankSession::caFile() const {
    return caFile_;
}

} // namespace test_bank
