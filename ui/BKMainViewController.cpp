#include "ui/BKMainViewController.h"

#include "accounts/BKUpdateAccountInfoService.h"
#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"
#include "platform/view/Storyboard.h"
#include "ui/BKScreenCatalog.h"
#include "ui/BKTheme.h"
#include "ui/BKTileGrid.h"

#include <string_view>

namespace {

struct MainMenuTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
};

constexpr MainMenuTile kTiles[] = {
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

void BKMainViewController::didMake() {
    BKViewController::didMake();
    const std::weak_ptr<BKMainViewController> weakSelf =
        std::static_pointer_cast<BKMainViewController>(shared_from_this());
    tileGrid_ = BKTileGrid::create(
        weakSelf, &BKMainViewController::screenForTag,
        [weakSelf] {
            if (const auto self = weakSelf.lock())
                self->toggleMenu();
        },
        BKTileGrid::ShortScreenRule::Apply);
}

const std::shared_ptr<platform::ScrollView>& BKMainViewController::scrollView() const {
    return tileGrid_->scrollView();
}

const std::vector<std::shared_ptr<BKMenuItem>>& BKMainViewController::menuitems() const {
    return tileGrid_->menuitems();
}

bool BKMainViewController::isPushed() const {
    return tileGrid_->isPushed();
}

const std::shared_ptr<platform::SoundPlayer>& BKMainViewController::player() const {
    return tileGrid_->player();
}

void BKMainViewController::viewDidLoad() {
    BKViewController::viewDidLoad();
    if (doNotUpdateAccInBackground_)
        return;
    updateAccountInfoService_ = BKUpdateAccountInfoService::create();
    const std::shared_ptr<BKUpdateAccountInfoServiceDelegate> self =
        std::static_pointer_cast<BKMainViewController>(shared_from_this());
    updateAccountInfoService_->setDelegate(self);
    // A request the builder refuses is dropped silently; a refresh has nothing to tell the user.
    (void)updateAccountInfoService_->sendDataInBackground();
}

void BKMainViewController::viewWillAppear(bool animated) {
    BKViewController::viewWillAppear(animated);
    tileGrid_->setIsPushed(false);
    initIcon();
}

void BKMainViewController::initIcon() {
    std::vector<std::shared_ptr<BKMenuItem>> items;
    items.reserve(std::size(kTiles));
    for (const auto& tile : kTiles) {
        items.push_back(BKMenuItem::initWithTitleAndImageAndTag(
            BKLocalizedString(tile.titleKey),
            platform::Image::named(platform::formatTemplate(tile.imageNameFormat, {""})), tile.tag));
    }
    tileGrid_->build(std::move(items));
}

void BKMainViewController::btn_tap(platform::Control& sender) {
    tileGrid_->btn_tap(sender);
}

void BKMainViewController::pushView(std::int64_t tag) {
    tileGrid_->pushView(tag);
}

void BKMainViewController::menuAnimated(bool opening) {
    tileGrid_->menuAnimated(opening);
}

void BKMainViewController::overalView_tap(platform::GestureRecognizer& recognizer) {
    tileGrid_->overalView_tap(recognizer);
}

std::shared_ptr<platform::ViewController> BKMainViewController::screenForTag(std::int64_t tag) {
    for (const auto& destination : kDestinations) {
        if (destination.tag != tag)
            continue;
        if (destination.source == TagDestination::Source::Catalog)
            return BKScreenCatalog::make(destination.name);
        const auto storyboard = platform::Storyboard::named(BKLanguageStoryboardName());
        return storyboard ? storyboard->instantiateViewControllerWithIdentifier(std::string(destination.name))
                          : nullptr;
    }
    return nullptr;
}
