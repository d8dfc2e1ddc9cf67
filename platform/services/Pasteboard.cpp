/*
 * Keeps one process-wide general pasteboard; resetting it only clears its stored string.
 */
#include "platform/services/Pasteboard.h"

namespace platform {

Pasteboard& Pasteboard::generalPasteboard() {
    static Pasteboard pasteboard;
    return pasteboard;
}

void Pasteboard::resetGeneralPasteboard() {
    generalPasteboard().string_.reset();
}

} // namespace platform
