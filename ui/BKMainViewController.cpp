/*
 * The home menu: a fixed table of seven tiles feeds the grid base, and a tag table maps each tag
 * to a screen made from the catalog by class name or from the language storyboard. screenForTag
 * and reachableScreens both walk that tag table. On load the menu registers with the shared order
 * notes and starts a background account refresh unless that is suppressed. Each appearance saves a
 * new number once per login and tells pending order outcomes.
 */
#include "ui/BKMainViewController.h"

#include "core/BKNewNumberKeeping.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/view/Application.h"
#include "platform/view/Front.h"
#include "platform/view/NavigationController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTheme.h"
#include "ui/orders/BKOrderTelling.h"

#include <string_view>

namespace {

// Tile numbers 0 to 6 match tags in kDestinations; tags 8 and 9 have screens but no tile.
constexpr BKTileSpec kTiles[] = {
    {0, "APPLICATION_UI_ACCOUNTSERVICE", "accountservice%@.png"},
    {1, "APPLICATION_UI_CARDSERVICE", "cardservice%@.png"},
    {2, "APPLICATION_UI_CHEQUESERVICE", "chequeservice%@.png"},
    {3, "APPLICATION_UI_OTHERSERVICE", "otherservice%@.png"},
    {4, "APPLICATION_UI_INBOXSERVICE", "inbox%@.png"},
    {5, "APPLICATION_UI_ACCOUNTMANAGEMENTSERVICE", "accountmanagement%@.png"},
    {6, "APPLICATION_UI_SETTINGSERVICE", "setting%@.png"},
};

// Where a tag leads: a screen made in code by class name, or a screen of the language's storyboard.
struct TagDestination {
    std::int64_t tag;
    enum class Source { Catalog, Storyboard } source;
    std::string_view name;
};

// Searched in order and the first matching tag wins; a tag that is not listed, such as 7, has no
// screen.
constexpr TagDestination kDestinations[] = {
    {0, TagDestination::Source::Catalog, "BKAccountServicesViewController"},
    {1, TagDestination::Source::Catalog, "BKCardServicesViewController"},
    {2, TagDestination::Source::Catalog, "BKChequeServiceViewController"},
    {3, TagDestination::Source::Catalog, "BKOtherServiceViewController"},
    {4, TagDestination::Source::Storyboard, "messageViewController"},
    {5, TagDestination::Source::Catalog, "BKAccountViewController"},
    {6, TagDestination::Source::Storyboard, "settingViewController"},
    {8, TagDestination::Source::Catalog, "BKChargeServiceViewController"},
    {9, TagDestination::Source::Catalog, "BKBillServiceViewController"},
};

} // namespace

void BKMainViewController::viewDidLoad() {
    BKTileMenuViewController::viewDidLoad();
    // The weak capture keeps the shared notes from holding the menu alive; once the menu is gone,
    // the callback does nothing.
    BKOrderNotes::shared().setWhenOutcomeToTell(
        [weakSelf = std::weak_ptr<BKMainViewController>(
             std::static_pointer_cast<BKMainViewController>(shared_from_this()))] {
            if (const auto self = weakSelf.lock())
                self->tellOrderOutcomesWhenIn();
        });
    // Returning here leaves updateAccountInfoService_ null and sets no delegate.
    if (doNotUpdateAccInBackground_)
        return;
    updateAccountInfoService_ = BKUpdateAccountInfoService::create();
    // The menu must already be owned by a shared_ptr, because shared_from_this is used both here
    // and in the callback above.
    const std::shared_ptr<BKUpdateAccountInfoServiceDelegate> self =
        std::static_pointer_cast<BKMainViewController>(shared_from_this());
    updateAccountInfoService_->setDelegate(self);
    // A request the builder refuses is dropped silently; a refresh has nothing to tell the user.
    (void)updateAccountInfoService_->sendDataInBackground();
}

void BKMainViewController::viewDidAppear(bool animated) {
    BKTileMenuViewController::viewDidAppear(animated);
    // The new number is saved before the outcomes are told.
    BKNewNumberKeeping::shared().atLogin(navigationController());
    BKTellOrderOutcomes();
}

// Each call stores the handle from whenInForeground in waitingForForeground_, replacing the one
// kept by the call before.
void BKMainViewController::tellOrderOutcomesWhenIn() {
    // An alert put up in the background would stand over the lock, should it come; behind the passcode
    // lock the menu is no longer in the window, and the next menu tells it.
    waitingForForeground_ = platform::Application::shared().whenInForeground(
        [weakSelf = std::weak_ptr<BKMainViewController>(
             std::static_pointer_cast<BKMainViewController>(shared_from_this()))] {
            const auto self = weakSelf.lock();
            if (!self)
                return;
            const auto navigation = self->navigationController();
            // Nothing is told unless this menu's stack is the window's root, for example while a
            // lock screen holds the root; the next appearance tells it instead.
            if (navigation && platform::Front::shared().root() == navigation)
                BKTellOrderOutcomes();
        });
}

// Screens that the catalog or storyboard does not make are skipped, so fewer than nine may come
// back, in table order.
std::vector<std::shared_ptr<platform::ViewController>> BKMainViewController::reachableScreens() const {
    std::vector<std::shared_ptr<platform::ViewController>> screens;
    for (const auto& destination : kDestinations) {
        if (auto screen = screenForTag(destination.tag))
            screens.push_back(std::move(screen));
    }
    return screens;
}

// Each call copies all seven specs.
std::vector<BKTileSpec> BKMainViewController::tileSpecs() const {
    return {std::begin(kTiles), std::end(kTiles)};
}

std::shared_ptr<platform::ViewController> BKMainViewController::screenForTag(std::int64_t tag) {
    for (const auto& destination : kDestinations) {
        if (destination.tag != tag)
            continue;
        if (destination.source == TagDestination::Source::Catalog)
            return BKScreenCatalog::make(destination.name);
        // Every destination that is not Catalog is a storyboard screen.
        return BKInstantiateLanguageScreen(destination.name);
    }
    return nullptr;
}
