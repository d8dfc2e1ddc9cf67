/*
 * Starts HTTPS transfers on one shared CurlEngine and builds the trust each transfer carries. A CA
 * file comes from the constructor's environment variable or from setCAFile. It is read on the
 * first transfer after it is named and appended to the system bundle. The result is cached until
 * setCAFile names another path. With no CA file a transfer carries an empty trust.
 */
#include "platform/net/CurlTransport.h"

#include "platform/foundation/Log.h"
#include "platform/net/CurlEngine.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/CurlTransfer.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform {

namespace {

// Gives the whole file as bytes, or nothing when it cannot be opened or a read error occurs; an
// empty file gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(text).str();
}

// The bundle curl reads the system's certificates from when it is given no anchors of its own.
std::filesystem::path systemBundlePath() {
    // Only version info of age seven or later has the cainfo field, so older curl falls back to
    // the fixed path.
    const curl_version_info_data* info = curl().curl_version_info(CURLVERSION_NOW);
    if (info && info->age >= CURLVERSION_SEVENTH && info->cainfo)
        return info->cainfo;
    return "/etc/ssl/certs/ca-certificates.crt";
}

} // namespace

CurlTransport::CurlTransport() : engine_(std::make_shared<CurlEngine>()) {
    if (const char* file = std::getenv("ROVANTA_CA_FILE"); file && *file)
        caFile_ = file;
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::setCAFile(std::filesystem::path path) {
    caFile_ = std::move(path);
    trustAnchors_.reset();
    trustAnchorsLoaded_ = false;
}

std::shared_ptr<const std::string> CurlTransport::trustAnchors() {
    if (trustAnchorsLoaded_)
        return trustAnchors_;
    // The flag is set before reading, so a failed read is cached too: later transfers get no
    // anchors, without retrying, until setCAFile clears the flag.
    trustAnchorsLoaded_ = true;
    auto extra = readFile(caFile_);
    if (!extra) {
        log("URL transport: the CA file " + caFile_.string() + " cannot be read; HTTPS transfers will fail");
        trustAnchors_.reset();
        return trustAnchors_;
    }
    // Handing curl anchors of our own replaces its system store, so the system's bundle goes first.
    std::string anchors = readFile(systemBundlePath()).value_or(std::string());
    anchors += '\n';
    anchors += *extra;
    trustAnchors_ = std::make_shared<const std::string>(std::move(anchors));
    return trustAnchors_;
}

std::shared_ptr<URLTransfer> CurlTransport::start(HTTPRequest request, URLTransferCallbacks callbacks) {
    CurlTrust trust;
    if (!caFile_.empty()) {
        trust.anchors = trustAnchors();
        // A CA file that could not be read leaves the trust unusable rather than falling back to
        // the system store alone.
        trust.usable = trust.anchors != nullptr;
    }
    auto transfer = std::make_shared<CurlTransfer>(std::move(request), std::move(callbacks), std::move(trust),
                                                   std::weak_ptr<CurlEngine>(engine_));
    engine_->add(transfer);
    return transfer;
}

} // namespace platform
