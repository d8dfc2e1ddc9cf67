#pragma once

namespace platform {

// Whether the environment names a display to open a window on (DISPLAY or WAYLAND_DISPLAY set and
// not empty). Whether that display can really be opened shows only when the window is opened.
bool environmentNamesADisplay();

} // namespace platform
