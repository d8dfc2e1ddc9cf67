#pragma once

#include "platform/foundation/Error.h"

// The failure the transport reports when the connection breaks: once the order's body has left, its
// outcome is unknown.
inline platform::Error connectionLost() {
    return platform::Error{"NSURLErrorDomain", -1005, "lost"};
}
