/*
 * Turns a person's actions into calls on the application, the keyboard's focused input, scroll
 * views and the shared location source. Taps and swipes go to Application, while the pointer's
 * press, drag and release share one DeviceTouch. Text goes to the active KeyInput, with a look at
 * its text before and after. Walking and turning go to the simulated location when it is the
 * shared source.
 */
#include "platform/shell/DeviceInput.h"

#include "platform/services/SimulatedLocation.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ScrollView.h"
#include "platform/view/SearchBar.h"
#include "platform/view/TextField.h"
#include "platform/view/TextView.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"

#include <cmath>
#include <memory>
#include <optional>

namespace platform {

namespace {

// The text the input holds, to tell whether typing changed it.
std::optional<std::string> heldText(const KeyInput& input) {
    // Only these three kinds report text. For any other input both looks give nothing, so only the
    // input's own answer counts.
    if (const auto* field = dynamic_cast<const TextField*>(&input))
        return field->text();
    if (const auto* bar = dynamic_cast<const SearchBar*>(&input))
        return bar->text();
    if (const auto* textView = dynamic_cast<const TextView*>(&input))
        return textView->text();
    return std::nullopt;
}

} // namespace

bool deviceTap(Point point) {
    return Application::shared().sendTap(point) != nullptr;
}

namespace {

// The one finger the pointer is.
DeviceTouch& pointerTouch() {
    // One static touch keeps a press's state between the separate press, drag and release calls.
    static DeviceTouch touch;
    return touch;
}

} // namespace

bool devicePress(Point point) {
    return pointerTouch().press(point);
}

bool deviceDrag(Point point) {
    return pointerTouch().move(point);
}

TouchEnd deviceRelease(Point point) {
    return pointerTouch().release(point);
}

bool deviceSwipe(Point from, Point to) {
    // Example: a move of 12 across and 16 down is exactly 20 points and is sent; a 19.9-point move
    // is not.
    if (std::hypot(to.x - from.x, to.y - from.y) < kSwipeMinimumDistance)
        return false;
    return Application::shared().sendSwipe(from, to);
}

// Hands `text` to the focused input through `put`; whether the input took it or changed its text.
bool deviceTextChange(std::string_view text, bool (KeyInput::*put)(std::string_view)) {
    auto input = Keyboard::shared().activeInput();
    // Empty text is refused before the input sees it.
    if (!input || text.empty())
        return false;
    const auto before = heldText(*input);
    // A formatting field refuses the raw text yet sets its own, so a change of text also counts as
    // taken.
    return ((*input).*put)(text) || heldText(*input) != before;
}

bool deviceTypeText(std::string_view text) {
    // Typing first maps the text to the keys of the current keyboard type; a paste skips that
    // mapping.
    return deviceTextChange(onScreenKeysFor(Keyboard::shared().keyboardType(), text), &KeyInput::insertText);
}

bool devicePasteText(std::string_view text) {
    return deviceTextChange(text, &KeyInput::pasteText);
}

bool deviceBackspace() {
    auto input = Keyboard::shared().activeInput();
    return input && input->deleteBackward();
}

bool deviceReturn() {
    auto input = Keyboard::shared().activeInput();
    if (!input)
        return false;
    // Returns true whenever an input has the focus, whatever the key did.
    input->pressReturnKey();
    return true;
}

bool deviceScroll(Point point, double dy) {
    const auto scroll = scrollViewUnder(point);
    if (!scroll)
        return false;
    scroll->dragBy(0, dy);
    return true;
}

bool deviceWalk(double bearingDegrees) {
    // The cast gives null when the shared source is another kind or absent, which makes this a
    // no-op.
    const auto device = std::dynamic_pointer_cast<SimulatedLocation>(LocationSource::shared());
    if (!device)
        return false;
    device->walk(bearingDegrees);
    return true;
}

bool deviceTurn(double degrees) {
    const auto device = std::dynamic_pointer_cast<SimulatedLocation>(LocationSource::shared());
    if (!device)
        return false;
    device->turn(degrees);
    return true;
}

std::string deviceScreenDump() {
    std::string text;
    for (const auto& window : Application::shared().windows()) {
        // The level is printed as its integer value.
        text += "window level " + std::to_string(static_cast<int>(window->windowLevel()));
        text += window->isKeyWindow() ? " (key)\n" : "\n";
        text += dumpViewTree(*window);
    }
    return text;
}

} // namespace platform
