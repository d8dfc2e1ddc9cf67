#pragma once

#include "platform/shell/DeviceTouch.h"
#include "platform/view/Geometry.h"

#include <string>
#include <string_view>

namespace platform {

// What a person does to the device, as platform calls. The window shell turns mouse and keyboard
// events into these; they work the same without a window. Main thread only.

// A tap at a point of the screen (points): through hit testing into the front-most window that has
// something there. Returns whether a view received it.
bool deviceTap(Point point);

// The pointer as a finger: its button going down, the pointer moving with it held, and the button
// coming up (screen points), one press at a time (DeviceTouch.h).
// - A press is a touch of the view under it. Let go before it has moved
//   DeviceTouch::kDragStartDistance points, on the view it began on, it is a tap there (deviceTap): a
//   plain click. Let go anywhere else it taps nothing, neither the view it began on nor the one under
//   the release.
// - Moved that far it is a drag, which never taps. Up or down from inside a scroll view (a table, a
//   tile grid, a form) it moves the content with the pointer, as the finger moves it on the phone
//   (dragging up shows what lies below), stopping at the content's ends as the wheel does: the row,
//   tile or button it began on hears nothing. Sideways, or where nothing scrolls, it is a swipe for
//   the recognisers under its start when it is let go (deviceSwipe): a table row's delete button.
// - A press on a slider is the slider's: its thumb follows the moves and the release, wherever they go.
// devicePress returns whether a view is under the press; deviceDrag returns false when no press is
// down; deviceRelease says how the press ended (TouchEnd::Nothing when none was down).
bool devicePress(Point point);
bool deviceDrag(Point point);
TouchEnd deviceRelease(Point point);

// A swipe from one point to another for the gesture recognisers under its start, as a drag let go
// `kSwipeMinimumDistance` points or more from where it went down ends (a table's row shows its delete
// button for a swipe to the left). Returns whether one took it; a shorter move is no swipe.
inline constexpr double kSwipeMinimumDistance = 20;
bool deviceSwipe(Point from, Point to);

// Typed text (UTF-8, one or more characters from the keys or an input method) into the text input
// that has the focus, as the keys it presses on the keyboard on screen (onScreenKeysFor): a desktop
// with a Persian layout types into a field of the ASCII-capable number pad, whose keys are ASCII
// digits only, the ASCII digits of its Persian ones. Keys the input's keyboard type lacks are refused
// there (a plain number pad takes ASCII, Persian and Arabic-Indic digits). Returns whether the input
// took it, as typed or in a shape of its own: a field that formats what is typed (grouped digits) sets
// its text itself and refuses the raw keys. Nothing happens when no input has the focus.
bool deviceTypeText(std::string_view text);
// Pasted text (the desktop's clipboard) into the focused input, as one change that its delegate
// judges whatever the input's keyboard type: a paste of "1,234,000" reaches an amount field's form.
// Returns what deviceTypeText returns.
bool devicePasteText(std::string_view text);
// The backspace key and the return key of the focused input; false when none has the focus.
bool deviceBackspace();
bool deviceReturn();

// A scroll wheel turned over a point: the scroll view a drag there would move (scrollViewUnder) is
// dragged by `dy` points of content (positive shows what is further down). Returns whether a scroll
// view took it.
bool deviceScroll(Point point, double dy);

// Walking and turning the simulated device (SimulatedLocation, the shared location source): one step
// of kSimulatedStepMetres towards `bearingDegrees` (0 north, 90 east), or a turn by `degrees`
// (positive: clockwise). False when the shared source is not the simulated device.
bool deviceWalk(double bearingDegrees);
bool deviceTurn(double degrees);

// The view trees of every visible window, back to front, each headed by its level.
std::string deviceScreenDump();

} // namespace platform
