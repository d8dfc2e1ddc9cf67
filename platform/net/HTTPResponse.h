#pragma once

#include "platform/net/HTTPHeaderFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The head of an HTTP response as received: the URL it answers, the status and the header fields
// (fields the server repeated are joined with ",").
class HTTPResponse {
public:
    HTTPResponse() = default;
    HTTPResponse(std::string url, int statusCode, HTTPHeaderFields fields)
        : url_(std::move(url)), statusCode_(statusCode), fields_(std::move(fields)) {}

    const std::string& url() const { return url_; }
    int statusCode() const { return statusCode_; }
    const HTTPHeaderFields& allHeaderFields() const { return fields_; }
    std::optional<std::string> valueForHTTPHeaderField(std::string_view name) const {
        return fields_.value(name);
    }

    bool operator==(const HTTPResponse&) const = default;

private:
    std::string url_;
    int statusCode_ = 0;
    HTTPHeaderFields fields_;
};

} // namespace platform
