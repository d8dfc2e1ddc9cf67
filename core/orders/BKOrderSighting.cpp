#include "core/orders/BKOrderSighting.h"

#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

std::shared_ptr<platform::ViewController> mainWindowRoot() {
    const auto window = platform::Application::shared().mainWindow();
    return window ? window->rootViewController() : nullptr;
}

// The screen on top of the main window: the top of its navigation stack, or its root.
std::shared_ptr<platform::ViewController> topScreen() {
    const auto root = mainWindowRoot();
    if (const auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(root))
        return navigation->topViewController();
    return root;
}

// Whether `screen` is still among the main window's screens.
bool isAmongTheScreens(const platform::ViewController& screen) {
    const auto root = mainWindowRoot();
    if (const auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(root)) {
        const auto& stack = navigation->viewControllers();
        return std::any_of(stack.begin(), stack.end(),
                           [&](const auto& onIt) { return onIt.get() == &screen; });
    }
    return root.get() == &screen;
}

} // namespace

// One watch: kept alive by the observers and the timer it sets, until it ends.
class BKOrderSighting::Watch : public std::enable_shared_from_this<Watch> {
public:
    Watch(std::vector<std::int64_t> notes, std::uint64_t mark)
        : notes_(std::move(notes)), root_(mainWindowRoot()), hadRoot_(!root_.expired()) {
        for (const auto& panel : platform::AlertQueue::shared().panelsQueuedAfter(mark))
            panels_.push_back(panel);
        if (panels_.empty())
            screen_ = topScreen();
    }

    void start() {
        auto& center = platform::NotificationCenter::defaultCenter();
        const auto lookAgain = [weak = weak_from_this()](const platform::Notification&) {
            if (const auto self = weak.lock())
                self->look();
        };
        observers_ = {
            center.addObserver(platform::AlertQueueDidChangeNotification, nullptr, lookAgain),
            center.addObserver(platform::ApplicationDidEnterBackgroundNotification, nullptr, lookAgain),
            center.addObserver(platform::ApplicationWillEnterForegroundNotification, nullptr, lookAgain),
            center.addObserver(platform::AlertPanelButtonTappedNotification, nullptr,
                               [self = shared_from_this()](const platform::Notification& tapped) {
                                   // Her own tap on what tells her: she has read it.
                                   if (self->isOneOfThePanels(tapped.object))
                                       self->finish(true);
                               }),
        };
        look();
    }

private:
    enum class Teller { InFront, Behind, Gone };

    bool isOneOfThePanels(const void* object) const {
        return std::any_of(panels_.begin(), panels_.end(),
                           [object](const auto& panel) { return panel.lock().get() == object; });
    }

    bool rootChanged() const {
        const auto root = mainWindowRoot();
        return hadRoot_ ? root != root_.lock() : root != nullptr;
    }

    Teller teller() const {
        const auto& queue = platform::AlertQueue::shared();
        if (!panels_.empty()) {
            bool waiting = false;
            for (const auto& weakPanel : panels_) {
                const auto panel = weakPanel.lock();
                if (!panel)
                    continue;
                const auto phase = panel->phase();
                if (panel == queue.visiblePanel() && (phase == platform::AlertPanel::Phase::Presenting ||
                                                      phase == platform::AlertPanel::Phase::Shown))
                    return Teller::InFront;
                waiting = waiting || phase == platform::AlertPanel::Phase::Queued;
            }
            return waiting ? Teller::Behind : Teller::Gone;
        }
        const auto screen = screen_.lock();
        if (!screen || !isAmongTheScreens(*screen))
            return Teller::Gone;
        return queue.visiblePanel() == nullptr && topScreen() == screen ? Teller::InFront : Teller::Behind;
    }

    void look() {
        if (done_)
            return;
        if (rootChanged()) {
            finish(false);
            return;
        }
        const auto& application = platform::Application::shared();
        if (application.state() == platform::Application::State::Background) {
            frontSince_.reset();
            return;
        }
        switch (teller()) {
        case Teller::Gone:
            finish(false);
            return;
        case Teller::Behind:
            frontSince_.reset();
            return;
        case Teller::InFront:
            break;
        }
        const auto now = platform::RunLoop::main().now();
        // Left for the background and back meanwhile: the second starts again.
        if (!frontSince_ || backgroundEntries_ != application.backgroundEntries()) {
            frontSince_ = now;
            backgroundEntries_ = application.backgroundEntries();
            timer_ = platform::performAfterDelay(platform::seconds(kBKOutcomeSeenAfterSeconds),
                                                 [self = shared_from_this()] { self->look(); });
            return;
        }
        if (now - *frontSince_ >= platform::seconds(kBKOutcomeSeenAfterSeconds))
            finish(true);
    }

    void finish(bool seen) {
        if (done_)
            return;
        done_ = true;
        observers_.clear();
        if (const auto timer = timer_.lock())
            timer->invalidate();
        if (seen)
            BKOrderSighting::seen(notes_);
        else
            BKOrderSighting::unseen(notes_);
    }

    std::vector<std::int64_t> notes_;
    std::weak_ptr<platform::ViewController> root_;
    bool hadRoot_;
    // What tells her: the alerts put up after the mark, or else the screen that was on top.
    std::vector<std::weak_ptr<platform::AlertPanel>> panels_;
    std::weak_ptr<platform::ViewController> screen_;
    // Since when it has stood in front of her, and how often the application had been away by then.
    std::optional<platform::TimePoint> frontSince_;
    std::uint64_t backgroundEntries_ = 0;
    std::vector<platform::NotificationCenter::Token> observers_;
    // Held weakly: the timer holds this watch until it fires.
    std::weak_ptr<platform::Timer> timer_;
    bool done_ = false;
};

std::uint64_t BKOrderSighting::mark() {
    return platform::AlertQueue::shared().queuedCount();
}

void BKOrderSighting::watch(std::vector<std::int64_t> notes, std::uint64_t mark) {
    if (notes.empty())
        return;
    std::make_shared<Watch>(std::move(notes), mark)->start();
}

void BKOrderSighting::seen(const std::vector<std::int64_t>& notes) {
    BKOrderNotes::shared().markSeen(notes);
}

void BKOrderSighting::unseen(const std::vector<std::int64_t>& notes) {
    BKOrderNotes::shared().release(notes);
}
