#include "platform/net/CurlTransport.h"

#include "platform/foundation/Log.h"
#include "platform/net/CurlEngine.h"
#include "platform/net/CurlTransfer.h"

#include <cstdlib>

namespace platform {

CurlTransport::CurlTransport() : engine_(std::make_shared<CurlEngine>()) {
    if (const char* file = std::getenv("ROVANTA_CA_FILE"); file && *file)
        caFile_ = file;
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::setCAFile(std::filesystem::path path) {
    caFile_ = std::move(path);
    trust_.reset();
}

const CurlTrust& CurlTransport::trust() {
    if (trust_)
        return *trust_;
    CurlTrust trust;
    trust.store = TrustStore::load(caFile_);
    if (trust.store)
        trust.share = std::make_shared<CurlShare>();
    else
        log("URL transport: the CA file " + caFile_.string() + " cannot be read; HTTPS transfers will fail");
    trust_ = std::move(trust);
    return *trust_;
}

std::shared_ptr<URLTransfer> CurlTransport::start(HTTPRequest request, URLTransferCallbacks callbacks) {
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(callbacks), trust(),
                                                   std::weak_ptr<CurlEngine>(engine_));
    engine_->add(transfer);
    return transfer;
}

} // namespace platform
