#pragma once

#include "platform/view/Geometry.h"
#include "platform/view/IndexPath.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class TableView;
class TableViewCell;
class View;
class ViewController;

// What a person sees on the screen and where a tap would land, read from the application's windows.
// The test driver and the headless tour both find their way through the screens with these. Main
// thread only.

// Whether the view and every view above it are shown: none hidden, none (nearly) transparent.
bool isShownOnScreen(const View& view);

// The first shown view, depth first, front-most window first, that satisfies `match`.
std::shared_ptr<View> findShownView(const std::function<bool(const View&)>& match);

// The shown view that shows exactly `text` (a label, a button's title, a field's text).
std::shared_ptr<View> findViewShowingText(std::string_view text);

// The view that takes a tap meant for `view`: the nearest of it and the views above it that takes
// touches and is not a plain label (a label inside a control gives the control).
std::shared_ptr<View> tapTargetFor(const std::shared_ptr<View>& view);

// The centre of the view in screen coordinates.
Point screenCentreOf(const View& view);

// The view a tap at this screen point reaches: the hit test of the front-most shown window that has
// something there. Null when no window takes it.
std::shared_ptr<View> viewReceivingTapAt(Point point);

// The shown back button of a navigation bar, front-most window first, once the windows are laid
// out. After a screen pops itself the bar can still hold the back button it showed under the new
// one: the button that counts is the one a tap on it reaches.
std::shared_ptr<View> shownBackButton();

// The root screen of the main window (Application::mainWindow), the one the customer sees: the front's
// root (Front::root).
std::shared_ptr<ViewController> frontRootScreen();

// The screen on top, what stands in front once the alerts have gone (Front::screenInFront): the content
// of the popover shown last in the main window, else the top of the root's navigation stack, and what
// either presents, and so on. An alert on screen leaves it the screen on top.
std::shared_ptr<ViewController> visibleScreen();

// Scrolls the table so that the row is wholly in view, lays the table out and returns its cell; null
// when the table has no such row.
std::shared_ptr<TableViewCell> bringRowIntoView(TableView& table, IndexPath indexPath);

} // namespace platform
