#include "core/BKNewNumberKeeping.h"

#include "core/BKLocalization.h"
#include "core/BKNewNumberAlerts.h"
#include "core/BKSettings.h"
#include "core/BKSharedInstance.h"
#include "core/BKStoreContext.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/Front.h"

#include <cstdint>
#include <utility>

namespace {

// The alert the presenter put up after `mark`, while the queue holds it (none from a presenter that
// records alerts rather than show them).
std::weak_ptr<platform::AlertPanel> newNumberAlertPutUpAfter(std::uint64_t mark) {
    const auto panels = platform::AlertQueue::shared().panelsPutUpAfter(mark);
    return panels.empty() ? std::weak_ptr<platform::AlertPanel>() : panels.front();
}

// Whether the alert is on screen or waiting its turn: not read, and not withdrawn.
bool newNumberAlertStands(const std::weak_ptr<platform::AlertPanel>& alert) {
    const auto panel = alert.lock();
    return panel && panel->phase() != platform::AlertPanel::Phase::Idle;
}

} // namespace

BKNewNumberKeeping& BKNewNumberKeeping::shared() {
    return BKSharedInstance<BKNewNumberKeeping>::get();
}

void BKNewNumberKeeping::resetShared() {
    BKSharedInstance<BKNewNumberKeeping>::reset();
}

BKNewNumberKeeping::BKNewNumberKeeping() = default;
BKNewNumberKeeping::~BKNewNumberKeeping() = default;

void BKNewNumberKeeping::notKept(std::string number, platform::Error failure) {
    number_ = std::move(number);
    failure_ = std::move(failure);
    keptNoteDue_ = false;
    const auto& context = BKStoreContext::shared().managedObjectContext();
    if (!context) {
        watchingSaves_.reset(); // a run without its store never keeps it
        return;
    }
    watchingSaves_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::ManagedObjectContextDidSaveNotification, context.get(),
        [](const platform::Notification&) { BKNewNumberKeeping::shared().keptByASave(); });
}

std::string BKNewNumberKeeping::notKeptText() const {
    return BKLocalizedString(BKStoreFailureKey(failure_, kBKNewNumberNotKeptKeys));
}

void BKNewNumberKeeping::tellNotKept() {
    if (number_.empty() || newNumberAlertStands(notKeptAlert_))
        return;
    const auto mark = platform::AlertQueue::shared().alertsPutUp();
    BKPresentNewNumberNotKept(notKeptText(), [] {
        auto& keeping = BKNewNumberKeeping::shared();
        if (!keeping.number_.empty() && !keeping.saveAgain())
            keeping.tellNotKept();
    });
    notKeptAlert_ = newNumberAlertPutUpAfter(mark);
}

void BKNewNumberKeeping::atLogin(const std::shared_ptr<platform::ViewController>& root) {
    if (!root || herRoot_.lock() == root)
        return;
    herRoot_ = root;
    retry();
}

void BKNewNumberKeeping::atForeground() {
    retry();
}

void BKNewNumberKeeping::forget() {
    number_.clear();
    failure_ = {};
    watchingSaves_.reset();
    keptNoteDue_ = false;
}

void BKNewNumberKeeping::keptByASave() {
    // A save commits only what was pending; the row says whether her number was among it (a run that
    // never read the row leaves nothing of it pending).
    if (number_.empty() || BKSettings::shared().mobileNumberInTheRow() != number_)
        return;
    number_.clear();
    failure_ = {};
    watchingSaves_.reset();
    keptNoteDue_ = true;
    // Told once the save that kept it, and whatever it was part of, has run its course.
    platform::RunLoop::main().post([] { BKNewNumberKeeping::shared().tellKeptWhenIn(); });
}

bool BKNewNumberKeeping::saveAgain() {
    platform::Error failure;
    if (BKSettings::shared().saveManageObject(&failure)) {
        keptByASave(); // a save with nothing left to write posts nothing
        return true;
    }
    failure_ = std::move(failure);
    return false;
}

void BKNewNumberKeeping::retry() {
    if (number_.empty()) {
        tellKeptWhenIn();
        return;
    }
    // A save that keeps it has her note told already (keptByASave).
    if (!saveAgain() && sheIsIn())
        tellNotKept();
}

void BKNewNumberKeeping::tellKeptWhenIn() {
    if (!keptNoteDue_ || !sheIsIn() || newNumberAlertStands(keptAlert_))
        return;
    const auto mark = platform::AlertQueue::shared().alertsPutUp();
    BKPresentNewNumberKept([] { BKNewNumberKeeping::shared().forgetKeptNote(); });
    keptAlert_ = newNumberAlertPutUpAfter(mark);
}

bool BKNewNumberKeeping::sheIsIn() const {
    const auto root = herRoot_.lock();
    return root && platform::Application::shared().state() != platform::Application::State::Background &&
           platform::Front::shared().root() == root;
}
