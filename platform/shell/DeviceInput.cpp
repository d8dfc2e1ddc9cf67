#include "platform/shell/DeviceInput.h"

#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScrollView.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"

#include <memory>

namespace platform {

namespace {

// The front-most window with something at `point`, and the view hit there (window coordinates).
std::shared_ptr<View> viewAt(Point point) {
    const auto ordered = Application::shared().windows();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        const auto& window = *it;
        if (window->isHidden())
            continue;
        const Point local{point.x - window->frame().origin.x, point.y - window->frame().origin.y};
        if (auto hit = window->hitTest(local))
            return hit;
    }
    return nullptr;
}

} // namespace

bool deviceTap(Point point) {
    return Application::shared().sendTap(point) != nullptr;
}

bool deviceTypeText(std::string_view text) {
    auto input = Keyboard::shared().activeInput();
    return input && !text.empty() && input->insertText(text);
}

bool deviceBackspace() {
    auto input = Keyboard::shared().activeInput();
    return input && input->deleteBackward();
}

bool deviceReturn() {
    auto input = Keyboard::shared().activeInput();
    if (!input)
        return false;
    input->pressReturnKey();
    return true;
}

bool deviceScroll(Point point, double dy) {
    for (auto view = viewAt(point); view; view = view->superview()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(view.get()); scroll && scroll->isScrollEnabled()) {
            scroll->dragBy(0, dy);
            return true;
        }
    }
    return false;
}

std::string deviceScreenDump() {
    std::string text;
    for (const auto& window : Application::shared().windows()) {
        text += "window level " + std::to_string(static_cast<int>(window->windowLevel()));
        text += window->isKeyWindow() ? " (key)\n" : "\n";
        text += dumpViewTree(*window);
    }
    return text;
}

} // namespace platform
