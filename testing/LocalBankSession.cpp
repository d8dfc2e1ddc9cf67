#include "testing/LocalBankSession.h"

#include "platform/net/CurlTransport.h"
#include "platform/net/ReachabilityProvider.h"
#include "platform/net/URLTransport.h"
#include "testing/bank_server/TestCertificates.h"

#include <cstdlib>

namespace test_bank {

LocalBankSession::LocalBankSession(Certificate certificate, BankTLS tls) {
    auto files = makeTestCertificates(folder_.path());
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
