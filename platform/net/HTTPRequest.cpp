#include "platform/net/HTTPRequest.h"

namespace platform {

bool HTTPRequest::setHTTPMethod(std::string_view method) {
    // A method has the shape of a header name: an HTTP token.
    if (!HTTPHeaderFields::isValidName(method))
        return false;
    method_ = std::string(method);
    return true;
}

} // namespace platform
