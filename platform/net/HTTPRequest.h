#pragma once

#include "platform/net/HTTPHeaderFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One HTTP request as a value: the URL text, the method, the header fields and the body bytes.
// The transport that sends it decides the framing: it writes the one "Content-Length" that matches
// the body, whatever the fields say.
class HTTPRequest {
public:
    HTTPRequest() = default;
    explicit HTTPRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    void setURL(std::string url) { url_ = std::move(url); }

    // "GET" until set.
    const std::string& httpMethod() const { return method_; }
    // A method must be an HTTP token ("POST", "GET", ...); anything else is refused (false) and
    // the method stays as it was.
    bool setHTTPMethod(std::string_view method);

    const HTTPHeaderFields& allHTTPHeaderFields() const { return fields_; }
    std::optional<std::string> valueForHTTPHeaderField(std::string_view name) const {
        return fields_.value(name);
    }
    // Replaces the field's value. False when the name or value is refused.
    bool setValueForHTTPHeaderField(std::string_view value, std::string_view name) {
        return fields_.set(name, value);
    }
    // Adds a value to the field (joined with "," when it exists). False when refused.
    bool addValueForHTTPHeaderField(std::string_view value, std::string_view name) {
        return fields_.add(name, value);
    }

    const std::vector<std::uint8_t>& httpBody() const { return body_; }
    void setHTTPBody(std::vector<std::uint8_t> body) { body_ = std::move(body); }

    // Whether the request may reach the server twice without harm (true until set). A request that
    // may not (a payment) goes on a connection of its own: a transport that repeats a request by
    // itself when a reused connection turns out closed must never do it to this one.
    bool isIdempotent() const { return idempotent_; }
    void setIdempotent(bool idempotent) { idempotent_ = idempotent; }

private:
    std::string url_;
    std::string method_ = "GET";
    HTTPHeaderFields fields_;
    std::vector<std::uint8_t> body_;
    bool idempotent_ = true;
};

} // namespace platform
