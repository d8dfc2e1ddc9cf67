/*
 * Checks DISPLAY, then WAYLAND_DISPLAY; the first one that is set and non-empty makes the answer
 * true.
 */
#include "platform/shell/DisplayAvailability.h"

#include <cstdlib>
#include <initializer_list>

namespace platform {

bool environmentNamesADisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace platform
