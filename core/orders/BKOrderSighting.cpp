#include "core/orders/BKOrderSighting.h"

#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

#include <memory>

namespace {

std::shared_ptr<platform::ViewController> mainWindowRoot() {
    const auto window = platform::Application::shared().mainWindow();
    return window ? window->rootViewController() : nullptr;
}

// One watch of what is on screen: kept alive by its timer or, while the application is in the
// background, by its wait for the foreground.
class OrderOutcomeSighting : public std::enable_shared_from_this<OrderOutcomeSighting> {
public:
    explicit OrderOutcomeSighting(std::vector<std::int64_t> notes)
        : notes_(std::move(notes)), root_(mainWindowRoot()), hadRoot_(!root_.expired()),
          backgroundEntries_(platform::Application::shared().backgroundEntries()) {}

    void startOver() {
        backgroundEntries_ = platform::Application::shared().backgroundEntries();
        platform::performAfterDelay(platform::seconds(kBKOutcomeSeenAfterSeconds),
                                    [self = shared_from_this()] { self->look(); });
    }

private:
    bool rootChanged() const {
        const auto root = mainWindowRoot();
        return hadRoot_ ? root != root_.lock() : root != nullptr;
    }

    void look() {
        if (rootChanged()) {
            BKOrderNotes::shared().release(notes_);
            return;
        }
        const auto& application = platform::Application::shared();
        if (application.state() == platform::Application::State::Background) {
            waitForTheForeground();
            return;
        }
        // Left and back again meanwhile, or an alert waits behind another: not seen for long enough yet.
        if (application.backgroundEntries() != backgroundEntries_ ||
            !platform::AlertQueue::shared().pending().empty()) {
            startOver();
            return;
        }
        BKOrderNotes::shared().markSeen(notes_);
    }

    void waitForTheForeground() {
        foreground_ = platform::NotificationCenter::defaultCenter().addObserver(
            platform::ApplicationWillEnterForegroundNotification, nullptr,
            [self = shared_from_this()](const platform::Notification&) {
                self->foreground_.reset();
                // The lock, when it comes, has taken the root by now.
                if (self->rootChanged())
                    BKOrderNotes::shared().release(self->notes_);
                else
                    self->startOver();
            });
    }

    std::vector<std::int64_t> notes_;
    std::weak_ptr<platform::ViewController> root_;
    bool hadRoot_;
    std::uint64_t backgroundEntries_;
    platform::NotificationCenter::Token foreground_;
};

} // namespace

void BKWatchOutcomesShown(std::vector<std::int64_t> notes) {
    if (notes.empty())
        return;
    std::make_shared<OrderOutcomeSighting>(std::move(notes))->startOver();
}
