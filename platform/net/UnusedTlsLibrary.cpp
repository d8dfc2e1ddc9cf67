/*
 * Sets the variable only when it is unset; setenv's zero argument keeps an existing value.
 */
#include "platform/net/UnusedTlsLibrary.h"

#include <cstdlib>

namespace platform {

void leaveUnusedTlsLibraryUninitialised() {
    setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0);
}

} // namespace platform
