/*
 * Decides whether the customer has seen what tells her of her orders' outcomes, then marks their
 * notes seen or releases them. The static entry points name the alerts, or the screen, to follow
 * and start a Watch. The Watch judges the front again on each front change and sets a one-shot
 * timer for when the required time in front will be up. Each watch ends only once, through finish,
 * which drops its observers and timer before calling seen or unseen.
 */
#include "core/orders/BKOrderSighting.h"

#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Front.h"
#include "platform/view/ViewController.h"

#include <algorithm>
#include <utility>

// One watch: kept alive by the observers and the timer it sets, until it ends.
class BKOrderSighting::Watch : public std::enable_shared_from_this<Watch> {
public:
    // The root and the start time are taken here, so a watch must be built while what it follows
    // is already up; with no alerts, the screen in front now is what it follows.
    Watch(std::vector<std::int64_t> notes, std::vector<std::weak_ptr<platform::AlertPanel>> panels)
        : notes_(std::move(notes)), panels_(std::move(panels)), root_(platform::Front::shared().root()),
          hadRoot_(!root_.expired()), began_(platform::RunLoop::main().now()) {
        if (panels_.empty())
            screen_ = platform::Front::shared().screenInFront();
    }

    // Call once, on a watch owned by a shared_ptr, since it uses shared_from_this; the tap
    // observer's strong capture keeps the watch alive while no timer is armed.
    void start() {
        auto& center = platform::NotificationCenter::defaultCenter();
        observers_ = {
            center.addObserver(platform::FrontDidChangeNotification, nullptr,
                               [weak = weak_from_this()](const platform::Notification&) {
                                   // Captured weakly, so the front-change observer alone never
                                   // extends the watch's life.
                                   if (const auto self = weak.lock())
                                       self->look();
                               }),
            center.addObserver(platform::AlertPanelButtonTappedNotification, nullptr,
                               [self = shared_from_this()](const platform::Notification& tapped) {
                                   // Her own tap on what tells her: she has read it.
                                   if (self->isOneOfThePanels(tapped.object))
                                       self->finish(true);
                               }),
        };
        // Judges the front at once, so an alert or screen already in front starts its count now.
        look();
    }

private:
    enum class Teller { InFront, Behind, Gone };

    bool isOneOfThePanels(const void* object) const {
        return std::any_of(panels_.begin(), panels_.end(),
                           [object](const auto& panel) { return panel.lock().get() == object; });
    }

    // With no root at the start, any root that appears counts as a change; otherwise any root
    // other than the one seen at the start does.
    bool rootChanged() const {
        const auto root = platform::Front::shared().root();
        return hadRoot_ ? root != root_.lock() : root != nullptr;
    }

    Teller teller() const {
        const auto& front = platform::Front::shared();
        const auto inFront = front.inFront();
        if (!panels_.empty()) {
            bool there = false;
            for (const auto& weakPanel : panels_) {
                const auto panel = weakPanel.lock();
                if (!panel)
                    continue;
                const auto phase = panel->phase();
                // Only an alert that is in front and presenting or shown counts as in front; one
                // waiting its turn or fading out counts as behind.
                if (inFront == panel && (phase == platform::AlertPanel::Phase::Presenting ||
                                         phase == platform::AlertPanel::Phase::Shown))
                    return Teller::InFront;
                // Waiting its turn, on screen with the application away, or on its way out.
                there = there || phase != platform::AlertPanel::Phase::Idle;
            }
            // Freed panels are skipped, so once each panel is freed or idle the teller is gone.
            return there ? Teller::Behind : Teller::Gone;
        }
        const auto screen = screen_.lock();
        // A screen that was freed, or that the front no longer holds, is gone; one still held but
        // covered is behind.
        if (!screen || !front.holds(*screen))
            return Teller::Gone;
        return inFront == screen ? Teller::InFront : Teller::Behind;
    }

    void look() {
        if (done_)
            return;
        // Checked before the teller, so a lock or login ends the watch unseen even with its alert
        // still in front.
        if (rootChanged()) {
            finish(false);
            return;
        }
        switch (teller()) {
        case Teller::Gone:
            finish(false);
            return;
        case Teller::Behind:
            disarm();
            return;
        case Teller::InFront:
            break;
        }
        // Counted from when it came to the front, and never from before it told her anything.
        const auto due = std::max(platform::Front::shared().since(), began_) +
                         platform::seconds(kBKOutcomeSeenAfterSeconds);
        // Example: the watch began at 10.0 and the teller has been in front since 8.0, so it is
        // due at 11.0; if it is covered at 10.4 and back at 12.0, it is due at 13.0.
        const auto now = platform::RunLoop::main().now();
        if (now >= due) {
            finish(true);
            return;
        }
        // Each front change runs look again; a live timer already set for the same due time is
        // left alone rather than rescheduled.
        if (const auto timer = timer_.lock(); timer && timer->isValid() && timer->fireDate() == due)
            return;
        disarm();
        // The timer's strong capture holds the watch until the timer fires and look runs again.
        timer_ = platform::performAfterDelay(due - now, [self = shared_from_this()] { self->look(); });
    }

    // Stops the count; the next look with the teller in front arms a timer for a fresh due time.
    void disarm() {
        if (const auto timer = timer_.lock())
            timer->invalidate();
        timer_.reset();
    }

    void finish(bool seen) {
        if (done_)
            return;
        // Set first, so a notification or timer that arrives during the teardown returns at once.
        done_ = true;
        observers_.clear();
        disarm();
        if (seen)
            BKOrderSighting::seen(notes_);
        else
            BKOrderSighting::unseen(notes_);
    }

    std::vector<std::int64_t> notes_;
    // What tells her: its own alerts, or else the screen that was in front.
    std::vector<std::weak_ptr<platform::AlertPanel>> panels_;
    std::weak_ptr<platform::ViewController> screen_;
    std::weak_ptr<platform::ViewController> root_;
    // Kept apart because an expired root_ alone cannot tell a root that was never there from one
    // that went.
    bool hadRoot_;
    platform::TimePoint began_;
    std::vector<platform::NotificationCenter::Token> observers_;
    // Held weakly: the timer holds this watch until it fires or is disarmed.
    std::weak_ptr<platform::Timer> timer_;
    bool done_ = false;
};

std::uint64_t BKOrderSighting::mark() {
    return platform::AlertQueue::shared().alertsPutUp();
}

void BKOrderSighting::watch(std::vector<std::int64_t> notes, std::uint64_t mark) {
    // With no notes there is nothing to mark or release, so no watch starts.
    if (notes.empty())
        return;
    std::vector<std::weak_ptr<platform::AlertPanel>> panels;
    for (const auto& panel : platform::AlertQueue::shared().panelsPutUpAfter(mark))
        panels.push_back(panel);
    // When no alert was put up after the mark, the list is empty and the watch follows the screen
    // in front instead.
    std::make_shared<Watch>(std::move(notes), std::move(panels))->start();
}

void BKOrderSighting::watchAlert(std::vector<std::int64_t> notes,
                                 const std::shared_ptr<platform::AlertPanel>& alert) {
    // A null alert starts no watch, so its notes are neither marked nor released here.
    if (notes.empty() || !alert)
        return;
    std::make_shared<Watch>(std::move(notes), std::vector<std::weak_ptr<platform::AlertPanel>>{alert})
        ->start();
}

void BKOrderSighting::seen(const std::vector<std::int64_t>& notes) {
    BKOrderNotes::shared().markSeen(notes);
}

void BKOrderSighting::unseen(const std::vector<std::int64_t>& notes) {
    BKOrderNotes::shared().release(notes);
}
