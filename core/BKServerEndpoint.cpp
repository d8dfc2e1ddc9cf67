/*
 * Chooses the bank's endpoint, from $ROVANTA_SERVER_URL or the build constant, lower-cased in
 * ASCII only, and cuts the host out of such a URL.
 */
#include "core/BKServerEndpoint.h"

#include <algorithm>
#include <cstdlib>

#ifndef ROVANTA_SERVER_URL_DEFAULT
#define ROVANTA_SERVER_URL_DEFAULT "https://mobilebank.rovanta.example/ios"
#endif

std::string BKServerEndpointURL() {
    const char* configured = std::getenv("ROVANTA_SERVER_URL");
    std::string url = configured != nullptr && *configured != '\0' ? configured : ROVANTA_SERVER_URL_DEFAULT;
    std::transform(url.begin(), url.end(), url.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return url;
}

std::string BKServerHostName(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = url.substr(scheme + 3);
    return std::string(rest.substr(0, rest.find_first_of(":/")));
}
